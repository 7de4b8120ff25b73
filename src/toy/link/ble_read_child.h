#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/bytes.h"
#include "engine/core/event.h"
#include "engine/core/value.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"

namespace Rux2App::Lib::BLE {

/// Where a transfer stands. The numbers show in the log and in the text of an unexpected disconnect.
enum class TransferState : int {
    New = 0,
    Idle = 1,
    Begin = 210,
    Connect = 211,
    Connecting = 212,
    Connected = 220,
    SendStart = 221,
    SendingStart = 222,
    WaitAck1 = 223,
    Acked1 = 230,
    Read1 = 231,
    Reading1 = 232,
    Read1Done = 233,
    Checking1 = 234,
    Checked1 = 235,
    Prepare2 = 240,
    SendData = 241,
    SendingData = 242,
    WaitAck2 = 243,
    Acked2 = 250,
    Read2 = 251,
    Reading2 = 252,
    Read2Done = 253,
    Verify = 400,
    Checking2 = 401,
    Verified = 402,
    Report = 500,
    Finished = 999,
};

/// One exchange with a toy, advanced once a frame: connect, send the start packet, read and check the toy's first
/// answer, send the data packet built from it, read and check the second answer, and report its bytes or a failure
/// text once. It lives on its own object, which the link controller makes for one transfer and destroys when it
/// reports.
class BLEReadChild final : public engine::Component {
public:
    using Callback = std::function<void(bool success, const engine::Value& data)>;

    /// Command 1 visit, 2 return home, 3 gift, 4 marriage; `paramms` as the link controller gives them. The callback
    /// hears (true, engine::Bytes) or (false, std::string), once.
    void ReadStart(int index, int command, engine::Values paramms, Callback callback);

    TransferState mstate() const { return mss; }
    /// Frames that any one wait of the transfer may last before it fails.
    static constexpr int mwaittime = 1800;

protected:
    void onEnable() override;
    void onDisable() override;
    void update() override;

private:
    void setState(TransferState state);
    /// Stops the routine that the last step started, then moves on.
    void stepOn(TransferState next);
    /// Counts one frame of a wait; true once the wait has run past its limit.
    bool overdue();
    /// Ends the transfer with the text, dropping the answer.
    void fail(std::string text);
    void leaveEvents();

    engine::Routine<> senddatas(engine::Bytes packet, TransferState done);
    engine::Routine<> readdatas();
    engine::Routine<> checkdata(TransferState passed);

    void HandleOnBleDidConnectEvent();
    void HandleOnBleDidDisconnectEvent();
    void HandleOnBleDidReceiveDataEvent(const engine::Bytes& data);
    void HandleOnBleDidSendBufferDataEvent();
    void onAnswerFrame(const engine::Bytes& data, TransferState accepted);

    engine::Bytes startPacket() const;
    engine::Bytes dataPacket(int toyver) const;
    void dump(const char* name, engine::ByteView data) const;

    TransferState mss = TransferState::New;
    /// When the answer being read was announced, for the log.
    double sw2 = 0;
    engine::RoutineHandle mcol;
    int mindex = 0;
    int mcount = 0;
    int mrmode = 0;
    int mcommand = 0;
    engine::Values mparams;
    bool msuccess = false;
    Callback mcallback;
    std::optional<engine::Bytes> ansbytes;
    std::string ansmsg;
    int ansoffset = 0;
    int ansreserve = 0;
    bool msendend = false;

    engine::Event<>::Subscription connected_, disconnected_, sent_;
    engine::Event<engine::Bytes>::Subscription received_;
};

}  // namespace Rux2App::Lib::BLE
