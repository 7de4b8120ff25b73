/*
 * Keeps one table of layer names in which a name's index is its id and a separate number is its
 * drawing order. Names are only ever appended, so defining the layers anew rewrites the orders and
 * leaves the ids that callers hold valid.
 */
#include "engine/draw/sorting_layers.h"

#include <algorithm>

#include "engine/core/log.h"

namespace engine::SortingLayers {
namespace {

struct Bands {
    /// By id.
    std::vector<std::string> names{"Default"};
    std::vector<int> orders{0};
    std::vector<bool> defined{true};
};

Bands& bands() {
    static Bands all;
    return all;
}

int intern(std::string_view name) {
    Bands& all = bands();
    const auto found = std::find(all.names.begin(), all.names.end(), name);
    if (found != all.names.end()) return int(found - all.names.begin());
    all.names.emplace_back(name);
    // The -1 is never seen outside: both callers set the order before they return.
    all.orders.push_back(-1);
    all.defined.push_back(false);
    return int(all.names.size()) - 1;
}

}  // namespace

void define(const std::vector<std::string>& names) {
    Bands& all = bands();
    std::fill(all.defined.begin(), all.defined.end(), false);
    const bool placesDefault = std::find(names.begin(), names.end(), "Default") != names.end();
    int next = 0;
    if (!placesDefault) all.orders[0] = next++;
    all.defined[0] = true;
    // From a fresh table, the list Back, Default, Front gets ids 1, 0, 2 and orders 0, 1, 2. A
    // name listed twice keeps its later place.
    for (const std::string& name : names) {
        const int band = intern(name);
        all.orders[std::size_t(band)] = next++;
        all.defined[std::size_t(band)] = true;
    }
    // Bands left out of the list share Default's order, which is final only after the loop above.
    for (std::size_t band = 0; band < all.names.size(); ++band)
        if (!all.defined[band]) all.orders[band] = all.orders[0];
}

int id(std::string_view name) {
    const int band = intern(name);
    Bands& all = bands();
    if (!all.defined[std::size_t(band)]) {
        Log::warning("unknown sorting layer: {}", name);
        all.orders[std::size_t(band)] = all.orders[0];
    }
    return band;
}

int order(int id) {
    const Bands& all = bands();
    return id >= 0 && std::size_t(id) < all.orders.size() ? all.orders[std::size_t(id)] : all.orders[0];
}

// An id out of range gives "Default". Don't keep the reference across a call that may add a name,
// since growth can move the strings.
const std::string& name(int id) {
    const Bands& all = bands();
    return all.names.at(id >= 0 && std::size_t(id) < all.names.size() ? std::size_t(id) : 0);
}

}  // namespace engine::SortingLayers
