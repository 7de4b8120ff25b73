/*
 * Keeps a pet's name, parts and colours, and converts them from and to the stored record.
 */
#include "frame/model/pet.h"

#include <fmt/format.h>

#include "frame/model/format_error.h"

namespace Rux2App::Lib::Model {

NuvPet::NuvPet(int id) : parts{id, id}, colors{0, 0}, mid_(id) {}

void NuvPet::init(const PetJson& data) {
    // Tested before anything is assigned, so a refused record leaves the pet unchanged. The id of
    // `data` is not taken over.
    if (!data.parts || data.parts->size() < 2 || !data.palettes || data.palettes->empty())
        throw FormatError(fmt::format("pet {} has too few parts or palettes", mid_));
    if (data.name && !data.name->empty()) mpname_ = *data.name;
    parts = *data.parts;
    colors = *data.palettes;
}

PetJson NuvPet::toJson() const {
    return {.id = mid_, .name = mpname_, .parts = parts, .palettes = colors};
}

std::string NuvPet::createLog() const {
    // `init` guarantees the two parts and one colour read here.
    return fmt::format("id:{},name:{},parts:{},{},colors:{}\n", mid_, mpname_, parts.at(0), parts.at(1), colors.at(0));
}

}  // namespace Rux2App::Lib::Model
