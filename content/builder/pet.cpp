/*
 * Reads the pet table and paints bodies and faces as separate tone images, so that a face can be
 * combined with any body. readPets checks shape and eye names up front, because the drawing code
 * treats a name it does not test for as its last case. drawPetBody marks where the face goes,
 * while drawPetFace draws around a fixed point of its own image.
 */
#include "content/builder/pet.h"
#include <algorithm>

#include "content/builder/source.h"

namespace content {
namespace {

constexpr int kSide = ToneImage::kSide;

Mask oval(float cx, float cy, float rx, float ry, float degrees = 0) {
    return ellipse(kSide, kSide, cx, cy, rx, ry, degrees);
}

}  // namespace

Pets readPets(const std::filesystem::path& file) {
    Pets pets;
    const auto blocks = readBlocks(file);
    for (const Block& block : blocks) {
        if (block.word(0) == "pet") {
            block.allowOnly({"shape", "color", "face"});
            PetBody body{block.wordNumber(1), block.word(2), block.text("shape"), block.number("color"),
                         block.number("face", 1)};
            if (body.shape != "chick" && body.shape != "jelly" && body.shape != "batcat")
                block.fail("unknown pet shape " + body.shape);
            pets.bodies.push_back(body);
        } else if (block.word(0) == "petface") {
            block.allowOnly({"eyes"});
            PetFace face{block.wordNumber(1), block.text("eyes")};
            if (face.eyes != "dots" && face.eyes != "shine" && face.eyes != "sleepy" && face.eyes != "wink" &&
                face.eyes != "cat") {
                block.fail("unknown pet eyes " + face.eyes);
            }
            pets.faces.push_back(face);
        } else {
            block.fail("expected 'pet ID NAME' or 'petface ID'");
        }
    }
    // A body's own face is one of the faces, which may come after it.
    for (const Block& block : blocks) {
        // This pass needs the complete face list, so it runs after the first loop. A pet without a
        // face field counts as face 1, so petface 1 must exist as soon as one such pet does.
        if (block.word(0) != "pet") continue;
        const int face = block.number("face", 1);
        if (std::none_of(pets.faces.begin(), pets.faces.end(), [&](const PetFace& f) { return f.id == face; }))
            block.fail("no petface " + std::to_string(face));
    }
    return pets;
}

ToneImage drawPetBody(const PetBody& body, int frame) {
    ToneImage img;
    // Raises the whole body by one pixel in frame 2 and two in frame 3. Body parts and the face
    // marker are placed relative to ground, so they rise together.
    const float lift = frame == 3 ? 2 : frame == 2 ? 1 : 0;
    const float cx = 22, ground = kSide - lift;
    const std::string& s = body.shape;
    int faceX = 21, faceY = 34;
    if (s == "chick") {
        // Painted from back to front: tail and feet come before the body, which covers their inner
        // parts, and the wing comes after it to lie on top.
        img.paint(oval(cx + 6, ground - 7, 3, 2.2f, -30), {.fill = kMain});  // tail feathers
        for (float dx : {-3.f, 2.f})
            img.paint(oval(cx + dx + (frame == 2 ? 1.f : 0.f), ground - 1.2f, 2, 1.3f),
                      {.fill = kTrim, .shade = false});
        img.paint(oval(cx, ground - 7.5f, 8, 7), {.fill = kMain, .shine = true});
        img.paint(oval(cx + 4, ground - 7, 3, 2.2f, frame == 3 ? -40.f : 10.f), {.fill = kLight});  // wing
        img.paint(oval(cx - 1, ground - 15.5f, 2, 1.5f), {.fill = kMain, .shade = false});          // tuft
        faceX = 20;
        faceY = int(ground - 9);
    } else if (s == "jelly") {
        // The outline is finished as one mask before painting: an oval, less a wide ellipse that
        // flattens its underside, plus two small feet. Painting the feet separately would treat
        // them as shapes of their own.
        Mask m = oval(cx, ground - 7, 8.5f, 7.5f);
        m -= ellipse(kSide, kSide, cx, ground + 2, 20, 2.5f);
        m |= ellipse(kSide, kSide, cx - 5, ground - 1.5f, 2.5f, 1.5f);
        m |= ellipse(kSide, kSide, cx + 5, ground - 1.5f, 2.5f, 1.5f);
        img.paint(m, {.fill = kMain, .shine = true});
        img.fillInside(oval(cx - 4, ground - 11, 1.5f, 1.5f), kWhite);
        faceX = 21;
        faceY = int(ground - 7);
    } else {
        // This branch is batcat, the one shape left after readPets' check. The sign mirrors
        // position and tilt, and in frame 3 the wings rise two pixels beyond the body's own lift.
        for (float sgn : {-1.f, 1.f}) {
            img.paint(oval(cx + sgn * 9, ground - 10 - (frame == 3 ? 2.f : 0.f), 3, 4.5f, sgn * 50),
                      {.fill = kShade});  // wings
        }
        img.paint(oval(cx, ground - 7.5f, 7.5f, 7), {.fill = kMain, .shine = true});
        for (float sgn : {-1.f, 1.f}) {
            img.paint(
                polygon(
                    kSide, kSide,
                    {{cx + sgn * 6.5f, ground - 12}, {cx + sgn * 2.5f, ground - 13.5f}, {cx + sgn * 6, ground - 18}}),
                {.fill = kMain, .shade = false});
        }
        for (float dx : {-3.f, 3.f}) img.set(int(cx + dx), int(ground - 1), kInk);
        faceX = 21;
        faceY = int(ground - 8);
    }
    img.mark(Marker::Face, faceX, faceY);
    img.setMarked(true);
    return img;
}

ToneImage drawPetFace(const PetFace& face, int frame) {
    ToneImage img;
    const int ax = 22, ay = 22;
    auto px = [&](int dx, int dy, Tone t) { img.set(ax + dx, ay + dy, t); };
    const bool glad = frame == 3;
    for (const int ex : {-3, 3}) {
        // Closed eyes are a three-pixel arch. Frame 3 gives them to every face, whatever its eyes;
        // a wink closes just the eye on the picture's right.
        if (glad || face.eyes == "sleepy" || (face.eyes == "wink" && ex > 0)) {
            px(ex - 1, 1, kInk);
            px(ex, 0, kInk);
            px(ex + 1, 1, kInk);
        } else if (face.eyes == "shine") {
            px(ex, 0, kWhite);
            px(ex + 1, 0, kInk);
            px(ex, 1, kInk);
            px(ex + 1, 1, kInk);
        } else if (face.eyes == "cat") {
            px(ex, -1, kInk);
            px(ex, 0, kInk);
            px(ex, 1, kInk);
        } else {
            px(ex, 0, kInk);
            px(ex, 1, kInk);
        }
        // The cheek sits one pixel outside its eye, at -4 and 4 from the centre.
        px(ex + (ex < 0 ? -1 : 1), 3, kAccent);
    }
    if (frame == 2) {
        px(0, 3, kInk);
    } else {
        px(-1, 3, kInk);
        px(0, 4, kInk);
        px(1, 3, kInk);
    }
    return img;
}

}  // namespace content
