#pragma once

#include <map>
#include <string>

namespace standin {

/// A character that a pass code stands for, with its name as the toy writes it.
struct PassCharacter {
    int base, eye, head, body, palette1, palette2, sex, version;
    const char* name;
};

/// Pass code → character.
const std::map<std::string, PassCharacter>& passCodes();

}  // namespace standin
