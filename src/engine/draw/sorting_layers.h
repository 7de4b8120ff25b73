#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The named bands that sprites are drawn in, bottom up. "Default" is always there; the app names the rest once at
/// start-up.
namespace SortingLayers {

/// Sets the bands above "Default", bottom up; "Default" itself may be placed among them.
void define(std::vector<std::string> names);
/// The band's place, lower drawn first; an unknown name is reported and counts as "Default".
int order(std::string_view name);
const std::string& name(int order);

}  // namespace SortingLayers
}  // namespace engine
