#pragma once

#include <memory>
#include <string>
#include <vector>

#include "frame/model/nullable.h"

namespace Rux2App::Lib::Model {

/// A companion pet as it is stored and sent to other phones. Field names and order are part of the object stream.
struct PetJson {
    int id = 0;
    NullableText name;
    NullableInts parts;     ///< Body, face.
    NullableInts palettes;  ///< The view uses the first.

    bool operator==(const PetJson&) const = default;
};

/// A character's companion pet.
class NuvPet {
public:
    explicit NuvPet(int id);

    int id() const { return mid_; }
    const std::string& pname() const { return mpname_; }

    /// Takes over the name (when there is one), parts and palettes. Throws `FormatError` for fewer than two parts or
    /// no palette number, which no view could draw.
    void init(const PetJson& data);
    PetJson toJson() const;
    /// For the debug console.
    std::string createLog() const;

    bool mhh = false;  ///< Read by nobody.
    bool mhb = false;  ///< Read by nobody.
    std::vector<int> parts;
    std::vector<int> colors;

private:
    int mid_;
    std::string mpname_ = "GEST PET";
};

using NuvPetPtr = std::shared_ptr<NuvPet>;

}  // namespace Rux2App::Lib::Model
