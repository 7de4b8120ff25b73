#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "content/builder/tone_image.h"

/// Companion pets (content/chara/pets.txt): a small body with a face marker, and faces that fit any body. Frames
/// 1 standing, 2 the other step, 3 glad.
namespace content {

struct PetBody {
    int id = 0;
    std::string name;
    /// "chick", "jelly", "batcat"
    std::string shape;
    int color = 1;
    /// The face drawn in the body's own package, for a pet whose face part is its body's id.
    int face = 1;
};

struct PetFace {
    int id = 0;
    /// "dots", "shine", "sleepy", "wink", "cat"
    std::string eyes;
};

struct Pets {
    std::vector<PetBody> bodies;
    std::vector<PetFace> faces;
};

Pets readPets(const std::filesystem::path& file);
ToneImage drawPetBody(const PetBody& body, int frame);
ToneImage drawPetFace(const PetFace& face, int frame);

}  // namespace content
