#pragma once

#include <QImage>

#include <array>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/package.h"

/// Builds characters from the built packages the way the app's character view does: recolouring each part with
/// its palette, placing the parts at the base's markers, layering them in the app's order. The tests use it to
/// check that every frame can be drawn, and to compose pictures for people to look at.
namespace content::testing {

/// The built packages, opened once each, by key.
class Packages {
public:
    explicit Packages(std::filesystem::path root) : root_(std::move(root)) {}
    /// Null when the package is not built.
    engine::PackagePtr open(const std::string& key);

private:
    std::filesystem::path root_;
    std::map<std::string, engine::PackagePtr> opened_;
};

/// One part of one frame, or nothing.
struct Frame {
    std::string base, face, head, body;
    int accessoryFrame = 0;  // 1 to 3, 0 for none
};

/// The frames of each motion of a growth stage, as the motion tables give them ("b01", "a05" ...).
std::map<std::string, std::vector<Frame>> motionTable(int stage, bool whole);
const std::vector<std::string>& motionLabels();

struct Character {
    std::string line = "nv18";     // "nv16" or "nv18"
    std::array<int, 4> parts{};    // base, face, head, body
    std::array<int, 3> colours{};  // palettes of base, head, body
    int stage = 4;
    bool whole = false;
    bool bodyBehind = false;
    int accessory = 0;
    int accessoryKind = 1;                 // 1 head, 2 body
    std::array<int, 2> accessoryOffset{};  // from the anchor text
};

class Composer {
public:
    Composer(Packages& packages, std::vector<std::array<QRgb, 8>> palettes)
        : packages_(packages), palettes_(std::move(palettes)) {}

    /// The frame as a 44 x 44 picture, or a null picture when a part it needs is missing; `missing` names it.
    QImage draw(const Character& character, const Frame& frame, std::string* missing = nullptr);

private:
    Packages& packages_;
    std::vector<std::array<QRgb, 8>> palettes_;
};

/// The palette table from the built "chara/settings" package.
std::vector<std::array<QRgb, 8>> readPalettes(Packages& packages);

}  // namespace content::testing
