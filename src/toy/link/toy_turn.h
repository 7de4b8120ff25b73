#pragma once

#include <optional>
#include <utility>

namespace Rux2App::Lib::BLE {

/// The right to work with the toy, which has one connection and one set of link fields: taken only while nobody holds
/// it, and given back when its holder ends, however it ends (a stopped routine too).
class ToyTurn {
public:
    /// The turn, or nothing while another holds it.
    static std::optional<ToyTurn> take(bool& held) {
        if (held) return std::nullopt;
        return ToyTurn(held);
    }

    ToyTurn(ToyTurn&& other) noexcept : held_(std::exchange(other.held_, nullptr)) {}
    ToyTurn& operator=(ToyTurn&&) = delete;
    ~ToyTurn() {
        if (held_) *held_ = false;
    }

private:
    explicit ToyTurn(bool& held) : held_(&held) { held = true; }

    bool* held_;
};

}  // namespace Rux2App::Lib::BLE
