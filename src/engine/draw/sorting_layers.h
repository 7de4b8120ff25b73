#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// The named bands that sprites are drawn in, bottom up. "Default" is always there; the app names the rest once at
/// start-up. Renderers hold a band's id, which stays put when the bands are defined anew.
namespace SortingLayers {

/// Sets the bands bottom up; "Default" goes first unless it is placed among them.
void define(const std::vector<std::string>& names);
/// The id of a band by name; an undefined name is reported and drawn with "Default". "Default" is id 0.
int id(std::string_view name);
/// Where the band stands, lower drawn first.
int order(int id);
const std::string& name(int id);

}  // namespace SortingLayers
}  // namespace engine
