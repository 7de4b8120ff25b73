#include "engine/draw/sorting_layers.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine::SortingLayers {
namespace {

std::vector<std::string>& layers() {
    static std::vector<std::string> names{"Default"};
    return names;
}

int defaultOrder() {
    const auto& names = layers();
    return int(std::find(names.begin(), names.end(), "Default") - names.begin());
}

}  // namespace

void define(std::vector<std::string> names) {
    if (std::find(names.begin(), names.end(), "Default") == names.end()) names.insert(names.begin(), "Default");
    layers() = std::move(names);
}

int order(std::string_view name) {
    const auto& names = layers();
    const auto found = std::find(names.begin(), names.end(), name);
    if (found != names.end()) return int(found - names.begin());
    Log::warning("unknown sorting layer: {}", name);
    return defaultOrder();
}

const std::string& name(int order) {
    const auto& names = layers();
    return names.at(std::size_t(std::clamp(order, 0, int(names.size()) - 1)));
}

}  // namespace engine::SortingLayers
