#pragma once

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

#include "content/builder/creature.h"

/// Accessories (content/chara/accessories.txt): small pictures in their own colours, worn on the head or at the
/// neck, and the anchor text that tells the app where they sit in each base frame.
namespace content {

struct Accessory {
    int id = 0;
    std::string name;
    /// "bow", "flower", "star", "crown", "leaf", "bell", "heart", "medal"
    std::string kind;
    /// Worn at the neck rather than on the head.
    bool onBody = false;
    QRgb colour = 0, second = 0;

    /// "nv16" up to 9999, else "nv18".
    std::string line() const { return id > 9999 ? "nv18" : "nv16"; }
    /// "nv18_ac16055"
    std::string key() const;
    /// The anchor text's asset name: "nv18e8_ac16055" or "nv16_ac00063".
    std::string anchorName() const;
};

std::vector<Accessory> readAccessories(const std::filesystem::path& file);
/// Frame 1 standing, 2 walking, 3 kissing, around the anchor (22, 22).
QImage drawAccessory(const Accessory& accessory, int frame);
/// Three sections of 83 lines after a title line; a frame's six lines hold the base's own anchors and the
/// accessory's, for a base of each size class.
std::string anchorText(const Accessory& accessory, const std::vector<Creature>& references);
/// The sections a creature's rows name: its torso's size class for body accessories, its head's for head ones.
int bodySection(const Creature& creature);
int headSection(const Creature& creature);

}  // namespace content
