#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "toy/data/toy_record_builder.h"

namespace standin::toy {

/// The moments of a transfer at which a toy can be told to go silent or to drop the link, in the order they come.
/// "first answer" and "second answer" drop halfway through the answer.
inline const std::vector<std::string>& stages() {
    static const std::vector<std::string> names{"connect",     "start packet", "first ack",    "first answer",
                                                "data packet", "second ack",   "second answer"};
    return names;
}

/// What a toy does when something goes wrong.
struct ToySettings {
    bool nearby = false;
    /// Its answers carry a wrong checksum.
    bool badChecksum = false;
    /// A stage from `stages()` at which it stops answering, or "".
    std::string silentAt;
    /// A stage at which it ends the link, or "".
    std::string dropsAt;
};

/// One simulated toy: its radio address, its settings, what it holds about its owner and characters, and what the
/// app has given it.
struct SimulatedToy {
    std::string address;
    std::string deviceName = "NVLT_plinks";
    ToySettings settings;
    Rux2App::ToyRecord record;
    int points = 0;
    /// The names of the items received, oldest first.
    std::vector<std::string> items;
    /// Generations born here by marriage.
    int children = 0;

    /// The toy user record it answers with.
    engine::Bytes recordBytes() const;
};

/// The phone's side of the radio.
struct PhoneSettings {
    bool bluetooth = true;
    bool locationPermission = true;
    /// Devices nearby that are no toys, as (name, address).
    std::vector<std::pair<std::string, std::string>> otherDevices{{"Living-room speaker", "5A:11:7E:00:00:01"}};
};

/// The four toys of a first start: an English toy (nearby), a Japanese one, twins with a pet, and a child of the
/// second generation.
std::vector<SimulatedToy> firstToys();

/// Reads a toy written by `writeToy`; nothing for a file that does not read as one.
std::optional<SimulatedToy> readToy(const std::string& text);
std::string writeToy(const SimulatedToy& toy);
std::optional<PhoneSettings> readPhone(const std::string& text);
std::string writePhone(const PhoneSettings& phone);

}  // namespace standin::toy
