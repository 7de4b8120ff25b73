#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/ports/native_plugin.h"
#include "standin/toy/simulated_toy.h"

namespace standin::toy {

/// The radio plug-in and the toys around the phone, on one machine. It offers the plug-in's calls and sends its
/// messages; the toys speak the real frames and packets and keep what they are given. Each toy is a readable file in
/// its folder (made with the four first toys when the folder holds none), read again whenever the app starts the
/// radio, so that a toy can be brought near or set to misbehave while the app runs; each logs what it receives.
class ToyRadio final : public engine::NativePlugin {
public:
    /// Runs a message's delivery later, on the app's main thread, never inside the call that caused it.
    using Post = std::function<void(std::function<void()>)>;

    /// The object that hears the plug-in's messages.
    static constexpr const char* HANDLER = "BLEControllerEventHandler";

    /// `folder` holds the toys; an empty one keeps them in memory only.
    ToyRadio(std::string folder, Post post);

    std::string call(const std::string& method, const std::vector<std::string>& arguments) override;
    void setListener(Listener listener) override { listener_ = std::move(listener); }

    std::vector<SimulatedToy>& toys() { return toys_; }
    SimulatedToy* find(const std::string& address);
    PhoneSettings& phone() { return phone_; }
    /// Writes the toys and the phone's settings to the folder.
    void save();

    /// The connected toy ends the link now.
    void dropLink();
    /// The connected toy answers nothing more on this link.
    void goSilent();
    /// What the toys have received, one line a packet, oldest first.
    const std::vector<std::string>& received() const { return received_; }
    /// The data packets the toys took, whole and oldest first, for a reader that decodes them itself.
    const std::vector<engine::Bytes>& packets() const { return packets_; }

private:
    struct Link {
        std::string address;
        bool silent = false;
        /// 1 for the start packet, 2 for the data packet.
        int step = 0;
        int operation = 0;
        bool refused = false;
        engine::Bytes packet;
        /// The toy as it will be once its second answer is out: nothing is kept before the app has it all.
        std::optional<SimulatedToy> pending;
    };

    void load();
    void send(const std::string& method, const std::string& text);
    void sendBytes(engine::ByteView bytes);
    /// Whether the connected toy is to misbehave at `stage`: it drops the link or falls silent there, and true is
    /// returned so that it does nothing more.
    bool misbehavesAt(const std::string& stage);
    void note(const SimulatedToy& toy, const std::string& line);

    std::string initialise(bool permissionOnly);
    std::string connect(int index);
    void onControlFrame(const engine::Bytes& frame);
    void onPacket(engine::Bytes packet);
    void onPacketEnd();
    void sendAnswer();
    void endLink();

    std::string folder_;
    Post post_;
    Listener listener_;
    std::vector<SimulatedToy> toys_;
    PhoneSettings phone_;
    /// The devices of the last scan, as (name, address), in the order listed.
    std::vector<std::pair<std::string, std::string>> listed_;
    std::optional<Link> link_;
    bool scanned_ = false;
    /// The last frame a toy sent, which the plug-in hands out when asked for its data.
    engine::Bytes lastFrame_;
    std::vector<std::string> received_;
    std::vector<engine::Bytes> packets_;
};

}  // namespace standin::toy
