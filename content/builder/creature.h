#pragma once

#include <string>
#include <vector>

#include "content/builder/source.h"
#include "content/builder/tone_image.h"

/// Our pet characters, drawn from a short description each (content/chara/creatures.txt). A creature is one
/// id; an adult lends its base (the body and its poses), face, head piece and clothes to any mix of parts, so every
/// part is drawn around the marker it hangs on: the head piece around the top of the head, the face around the
/// eye line, the clothes around the neck. Frames follow the motion tables: base poses 1 to 9, faces 1 to 15,
/// head pieces 1 to 7 and clothes 1 to 4.
namespace content {

struct Creature {
    int id = 0;
    std::string name;
    /// 0 male, 1 female, as the sheets store it.
    int sex = 0;
    /// 1 to 4, from the id.
    int stage = 4;
    /// Palette numbers of the base and of the clothes; the head takes the second when `headColor` is 1.
    int colorA = 1, colorB = 1, headColor = 0;
    int gene = 100;
    /// Drawn whole in every frame, in place of its four parts.
    bool whole = false;

    std::string head = "round";
    int headWidth = 26, headHeight = 21;
    int torsoWidth = 14, torsoHeight = 9;
    std::string marking = "none";
    std::string feet = "nubs";
    std::string arms = "nubs";
    std::string tail = "none";
    std::string eyes = "tall";
    std::string mouth = "smile";
    std::string cheeks = "dots";
    std::string piece = "none";
    std::string clothes = "none";
    std::string trim = "plain";
    /// The clothes hang behind the body (capes, wings, shells).
    bool clothesBehind = false;
    /// The accessory section that anchors a body accessory (0 to 2), and one that anchors a head accessory.
    int accessoryBase = 0, accessoryHead = 0;
};

/// The creatures of a description file; a bad description stops the build at its line.
std::vector<Creature> readCreatures(const std::filesystem::path& file);

/// The base in pose `frame` (1 to 9), with its three markers; below stage 4 the face is part of it.
ToneImage drawBase(const Creature& creature, int frame);
/// The face (1 to 15) around the anchor (22, 22).
ToneImage drawFace(const Creature& creature, int frame);
/// The head piece (1 to 7), hanging from the top of the head at (22, 22).
ToneImage drawHeadPiece(const Creature& creature, int frame);
/// The clothes (1 to 4), hanging from the neck at (22, 22).
ToneImage drawClothes(const Creature& creature, int frame);
/// Base, head piece, face and clothes in one picture, for a creature drawn whole.
ToneImage drawWhole(const Creature& creature, int frame);
/// Puts a part onto a base at the base's marker, as the app does.
void placePart(ToneImage& onto, const ToneImage& part, Marker marker, bool behind = false);

}  // namespace content
