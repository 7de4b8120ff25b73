/*
 * Stands in for the phone's radio plug-in: `call` receives the app's requests by method name, and
 * results come back as messages through `send`. A transfer runs over one `link_` in two steps, the
 * start packet and then the data packet, each with a begin mark, the packet, an end mark and a
 * request for the answer. What a data packet changes is held in the link's `pending` copy and
 * reaches the toy only after the whole second answer has gone out. Toys and phone settings live in
 * a folder of JSON files, or in memory alone when the folder name is empty.
 */
#include "standin/toy/toy_radio.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "standin/toy/toy_packets.h"
#include "toy/data/toy_layout.h"

namespace standin::toy {
namespace {

namespace fs = std::filesystem;

// No value means that the file could not be opened, which differs from an empty file; `load` needs
// this to tell the end of the list from a spoilt toy.
std::optional<std::string> readFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
}

// File numbers start at 1: index 0 with "json" is toy-1.json, and its log is toy-1.log.
fs::path toyFile(const std::string& folder, std::size_t index, const char* extension) {
    return fs::path(folder) / fmt::format("toy-{}.{}", index + 1, extension);
}

const char* operationName(int operation) {
    switch (operation) {
        case Rux2App::ToyLayout::kVisit: return "visit";
        case Rux2App::ToyLayout::kReturnHome: return "return home";
        case Rux2App::ToyLayout::kMarriage: return "marriage";
        case Rux2App::ToyLayout::kGift: return "gift";
        default: return "unknown";
    }
}

// The sizes are compared first, since `std::equal` would otherwise read past the end of a shorter
// frame.
bool is(const engine::Bytes& frame, std::initializer_list<std::uint8_t> bytes) {
    return frame.size() == bytes.size() && std::equal(bytes.begin(), bytes.end(), frame.begin());
}

}  // namespace

ToyRadio::ToyRadio(std::string folder, Post post) : folder_(std::move(folder)), post_(std::move(post)) {
    load();
}

void ToyRadio::load() {
    // Without a folder the toys are set up once and then kept, so later calls do not undo what the
    // toys have received.
    if (folder_.empty()) {
        if (toys_.empty()) toys_ = firstToys();
        return;
    }
    // A folder that cannot be made is no error here: no toy file is found then, and the first toys
    // are used.
    std::error_code ignored;
    fs::create_directories(folder_, ignored);
    std::vector<SimulatedToy> read;
    // Reading stops at the first missing number: with toy-1, toy-2 and toy-4 present, two toys are
    // read.
    for (std::size_t i = 0;; ++i) {
        const auto text = readFile(toyFile(folder_, i, "json"));
        if (!text) break;
        // A file spoilt by hand keeps the toy as it was, rather than losing it.
        if (auto toy = readToy(*text))
            read.push_back(std::move(*toy));
        else if (i < toys_.size())
            read.push_back(toys_[i]);
    }
    // When the phone's file is absent or unreadable, the current settings stay in force.
    if (const auto text = readFile(fs::path(folder_) / "phone.json"))
        if (auto phone = readPhone(*text)) phone_ = std::move(*phone);
    if (!read.empty()) {
        toys_ = std::move(read);
        return;
    }
    // No toy could be read, so the first toys are taken and written out, which gives the user
    // files to edit.
    toys_ = firstToys();
    save();
}

void ToyRadio::save() {
    if (folder_.empty()) return;
    writeFile(fs::path(folder_) / "phone.json", writePhone(phone_));
    for (std::size_t i = 0; i < toys_.size(); ++i) writeFile(toyFile(folder_, i, "json"), writeToy(toys_[i]));
}

// The pointer leads into `toys_` and holds only until `load` replaces the list. The link therefore
// keeps the address and looks the toy up again each time.
SimulatedToy* ToyRadio::find(const std::string& address) {
    for (SimulatedToy& toy : toys_)
        if (toy.address == address) return &toy;
    return nullptr;
}

// The message is moved into the job, but the listener is looked up when the job runs, so a
// listener changed in between is the one that counts. The job holds `this`; the radio must outlive
// the jobs it has posted.
void ToyRadio::send(const std::string& method, const std::string& text) {
    Message message{HANDLER, method, text};
    post_([this, message = std::move(message)] {
        if (listener_) listener_(message);
    });
}

void ToyRadio::sendBytes(engine::ByteView bytes) {
    // The frame is also kept as raw bytes, because "_GetData" returns the latest one on request.
    lastFrame_.assign(bytes.begin(), bytes.end());
    send("OnBleDidReceiveData", spelled(bytes));
}

// The log file is found by comparing addresses in memory, so `toy` must be an element of `toys_`.
// A copy such as `pending` would reach `received_` but no log file.
void ToyRadio::note(const SimulatedToy& toy, const std::string& line) {
    received_.push_back(toy.address + ": " + line);
    if (folder_.empty()) return;
    for (std::size_t i = 0; i < toys_.size(); ++i)
        if (&toys_[i] == &toy) std::ofstream(toyFile(folder_, i, "log"), std::ios::app) << line << "\n";
}

std::string ToyRadio::call(const std::string& method, const std::vector<std::string>& arguments) {
    // A missing argument reads as empty text, so the branches below need no check of their own.
    const auto argument = [&](std::size_t i) { return i < arguments.size() ? arguments[i] : std::string(); };
    if (method == "getInstance") return "ToyRadio";
    if (method == "_InitBLEFramework") return initialise(false);
    if (method == "_CheckGpsPermission") return initialise(true);
    if (method == "_ScanForPeripherals") {
        // With bluetooth off, the list and the scanned flag of an earlier scan stay as they were.
        if (!phone_.bluetooth) {
            send("OnBleDidCompletePeripheralScan", "Error: bluetooth  off");
            return "";
        }
        // The order made here, nearby toys and then other devices, gives the index that
        // "_ConnectPeripheralAtIndex" uses until the next scan.
        listed_.clear();
        scanned_ = true;
        for (const SimulatedToy& toy : toys_)
            if (toy.settings.nearby) listed_.emplace_back(toy.deviceName, toy.address);
        for (const auto& other : phone_.otherDevices) listed_.push_back(other);
        send("OnBleDidCompletePeripheralScan", "Success");
        return "";
    }
    if (method == "_GetListOfDevices") {
        if (listed_.empty()) return "NO DEVICE FOUND";
        // Two lists run side by side: the name at position 1 in "data" belongs to the address at
        // position 1 in "uuid_address".
        nlohmann::ordered_json list = {{"data", nlohmann::json::array()}, {"uuid_address", nlohmann::json::array()}};
        for (const auto& [name, address] : listed_) {
            list["data"].push_back(name);
            list["uuid_address"].push_back(address);
        }
        return list.dump();
    }
    if (method == "_ConnectPeripheralAtIndex") return connect(std::atoi(argument(0).c_str()));
    if (method == "_SendData") {
        // Text that is not valid hexadecimal is dropped without a message.
        if (auto frame = engine::fromHex(argument(0))) onControlFrame(*frame);
        return "";
    }
    if (method == "_SendBufferData") {
        if (auto packet = engine::fromHex(argument(0))) onPacket(std::move(*packet));
        return "";
    }
    if (method == "_CheckBlePermission") return initialise(false);
    if (method == "_IsDeviceConnected") return link_ ? "True" : "False";
    // A scan here is over within its call.
    if (method == "_SearchDevicesDidFinish") return scanned_ ? "True" : "False";
    // The address is turned into its place in the last scan's list, so a toy that was not listed
    // cannot be reached this way.
    if (method == "_ConnectPeripheral") {
        const auto listed = std::find_if(listed_.begin(), listed_.end(),
                                         [&](const auto& device) { return device.second == argument(0); });
        return listed == listed_.end() ? "False" : connect(int(listed - listed_.begin()));
    }
    if (method == "_GetData") return engine::toHex(lastFrame_);
    if (method == "_StartSPIUpdate" || method == "_StartEEPROMUpdate") {
        // The toys here have no firmware to replace: they say what they were asked and stay as they are.
        if (link_)
            note(*find(link_->address),
                 fmt::format("declined a {} update from {}", method == "_StartSPIUpdate" ? "flash" : "settings memory",
                             argument(0)));
        return "";
    }
    // "_ChooseFirmwareCodeBinFile" would open the phone's file picker, which this phone lacks.
    return "";
}

// The files are read again on each start of the radio, so edits made by hand take effect without a
// restart. A missing permission is reported ahead of bluetooth being off, and a permission check
// ignores bluetooth.
std::string ToyRadio::initialise(bool permissionOnly) {
    load();
    if (!phone_.locationPermission)
        send("OnBleDidInitialize", "Error: permission denied");
    else if (!phone_.bluetooth && !permissionOnly)
        send("OnBleDidInitialize", "Error: bluetooth  off");
    else
        send("OnBleDidInitialize", "Success");
    return "";
}

std::string ToyRadio::connect(int index) {
    if (index < 0 || std::size_t(index) >= listed_.size()) return "False";
    // Other devices can be listed but have no toy behind them, so connecting to one gives "False".
    SimulatedToy* toy = find(listed_[std::size_t(index)].second);
    if (!toy) return "False";
    // The link must exist before `misbehavesAt` is asked, as that reads it. "True" says only that
    // the attempt began; a toy silent at "connect" sends no message after it.
    link_ = Link{.address = toy->address};
    if (!misbehavesAt("connect")) send("OnBleDidConnect", "Success");
    return "True";
}

// Needs an open link. When it returns true the link may be gone, so callers must return at once
// and not use references into it. If both settings name the same stage, going silent wins.
bool ToyRadio::misbehavesAt(const std::string& stage) {
    const SimulatedToy* toy = find(link_->address);
    if (link_->silent || !toy) return true;
    if (toy->settings.silentAt == stage) {
        link_->silent = true;
        return true;
    }
    if (toy->settings.dropsAt == stage) {
        endLink();
        return true;
    }
    return false;
}

void ToyRadio::onControlFrame(const engine::Bytes& frame) {
    if (!link_ || link_->silent) return;
    // F0 8D begins a packet and raises the step, F0 CD ends the packet, and F0 8E 0D asks for the
    // answer. Other frames are ignored.
    if (is(frame, {0xF0, 0x8D})) {
        ++link_->step;
        link_->packet.clear();
    } else if (is(frame, {0xF0, 0xCD})) {
        onPacketEnd();
    } else if (is(frame, {0xF0, 0x8E, 0x0D})) {
        sendAnswer();
    }
}

void ToyRadio::onPacket(engine::Bytes packet) {
    // A packet sent before the first begin mark has no step to belong to and is ignored.
    if (!link_ || link_->step == 0) return;
    if (misbehavesAt(link_->step == 1 ? "start packet" : "data packet")) return;
    link_->packet = std::move(packet);
    send("OnBleDidSendBufferData", "Success");
}

void ToyRadio::onPacketEnd() {
    Link& link = *link_;
    SimulatedToy& toy = *find(link.address);
    // The operation is taken from the start packet alone; `refusal` compares the data packet with
    // it.
    if (link.step == 1 && link.packet.size() > Rux2App::ToyLayout::kOperation)
        link.operation = link.packet[Rux2App::ToyLayout::kOperation];
    const std::string refused = refusal(link.packet, link.step, link.operation);
    link.refused = !refused.empty();
    const char* which = link.step == 1 ? "start packet" : "data packet";
    if (link.refused) {
        note(toy, fmt::format("refused the {} ({} bytes): {}", which, link.packet.size(), refused));
    } else if (link.step == 1) {
        note(toy, fmt::format("took the start packet of a {} ({} bytes)", operationName(link.operation),
                              link.packet.size()));
    } else {
        // The packet is applied to a copy. If the link drops before the answer is complete, the
        // copy goes with it and the toy is as before.
        link.pending = toy;
        packets_.push_back(link.packet);
        const std::string taken = take(*link.pending, link.packet);
        note(toy, fmt::format("took the data packet ({} bytes): {}", link.packet.size(), taken));
    }
    // A refused packet gets the same acknowledgement as a good one; the app learns of the refusal
    // from the first byte of the answer.
    if (misbehavesAt(link.step == 1 ? "first ack" : "second ack")) return;
    sendBytes(engine::Bytes{0xF0, 0x0C});
}

void ToyRadio::sendAnswer() {
    Link& link = *link_;
    const std::string stage = link.step == 1 ? "first answer" : "second answer";
    const SimulatedToy& toy = *find(link.address);
    // This stage does not go through `misbehavesAt`, because a drop here has to come in the middle
    // of the answer and not before it.
    if (toy.settings.silentAt == stage) {
        link.silent = true;
        return;
    }
    const bool drops = toy.settings.dropsAt == stage;
    // After a data packet the answer shows the changed copy, such as the child of a marriage,
    // though the toy itself has not changed yet.
    const engine::Bytes bytes = answer(link.pending ? *link.pending : toy, link.refused);
    const std::vector<engine::Bytes> frames = answerFrames(bytes);
    // The length is announced low byte first: 500 bytes is 0x01F4 and goes out as F0 0D F4 01.
    sendBytes(engine::Bytes{0xF0, 0x0D, std::uint8_t(bytes.size()), std::uint8_t(bytes.size() >> 8)});
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // With three frames the link ends after the first, and the end mark is never sent.
        if (drops && i == frames.size() / 2) return endLink();
        sendBytes(frames[i]);
    }
    sendBytes(engine::Bytes{0xF0, 0x4D});
    // After the first answer the link stays open, as the data packet is still to come.
    if (link.step < 2) return;
    // The whole answer is out: now the toy keeps what it was given, and ends the link as toys do.
    if (link.pending && !link.refused) {
        *find(link.address) = std::move(*link.pending);
        save();
    }
    endLink();
}

void ToyRadio::dropLink() {
    if (link_) endLink();
}

void ToyRadio::goSilent() {
    // The link stays open, so "_IsDeviceConnected" still says "True" while the toy no longer
    // reacts.
    if (link_) link_->silent = true;
}

void ToyRadio::endLink() {
    // The link is cleared before the message is sent, so a listener that asks on hearing it finds
    // the toy disconnected. Any `pending` copy is discarded with the link.
    link_.reset();
    send("OnBleDidDisconnect", "Success");
}

}  // namespace standin::toy
