/*
 * Drives a two-round exchange with a toy as a state machine: update handles one state per call,
 * while Bluetooth events and the coroutine held in mcol move mss on in between. Each round sends a
 * packet, waits for an acknowledgement, requests an answer and gathers its frames into ansbytes;
 * the version byte of the first answer shapes the second packet. Success and failure meet in
 * Report, which hands the result to the callback. Nothing is sent until ReadStart has run, and
 * Report drops the event subscriptions, so one object serves one transfer.
 */
#include "toy/link/ble_read_child.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/package.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/draw/texture.h"
#include "engine/engine.h"
#include "frame/manager_object.h"
#include "frame/model/format_error.h"
#include "toy/data/byte_management.h"
#include "toy/data/toy_layout.h"
#include "toy/link/ble_controller.h"
#include "toy/link/ble_controller_event_handler.h"

namespace Rux2App::Lib::BLE {
namespace {

using NuvletBLE::BLEController;
using NuvletBLE::BLEControllerEventHandler;

// senddatas writes SendBegin and SendEnd around the packet as separate writes, so neither counts
// as part of the packet's own bytes.
constexpr std::uint8_t SendBegin[] = {0xF0, 0x8D};
constexpr std::uint8_t SendEnd[] = {0xF0, 0xCD};
constexpr std::uint8_t ReadRequest[] = {0xF0, 0x8E, 0x0D};

bool startsWith(const engine::Bytes& frame, std::uint8_t first, std::uint8_t second) {
    return frame.size() >= 2 && frame[0] == first && frame[1] == second;
}

void log(std::string_view line) {
    ManagerObject::PutLog(line);
    engine::Log::info("BLEReadChild:{}", line);
}

// Reads four bytes, lowest first: 4E 01 00 00 gives 0x14E, which is 334. The caller must make sure
// that at + 3 lies inside data. The top byte is widened to unsigned before its shift, because a
// byte of 0x80 or more would otherwise reach the sign bit of int.
std::uint32_t readUint32(const engine::Bytes& data, int at) {
    return data[at] | data[at + 1] << 8 | data[at + 2] << 16 | std::uint32_t(data[at + 3]) << 24;
}

int milliseconds(double since) {
    return int((engine::Time::realtime() - since) * 1000);
}

}  // namespace

// Only stores the job and sets Begin; the connection is requested on the second update after this
// call. It may run before the first update, in which case New is simply skipped.
void BLEReadChild::ReadStart(int index, int command, engine::Values paramms, Callback callback) {
    log(fmt::format("command {} start", command));
    setState(TransferState::Begin);
    mindex = index;
    ansbytes.reset();
    mcommand = command;
    mparams = std::move(paramms);
    mcallback = std::move(callback);
    ansmsg.clear();
}

void BLEReadChild::onEnable() {
    connected_ = BLEControllerEventHandler::OnBleDidConnectEvent.add(*this, [this] { HandleOnBleDidConnectEvent(); });
    disconnected_ =
        BLEControllerEventHandler::OnBleDidDisconnectEvent.add(*this, [this] { HandleOnBleDidDisconnectEvent(); });
    received_ = BLEControllerEventHandler::OnBleDidReceiveDataEvent.add(
        *this, [this](const engine::Bytes& data) { HandleOnBleDidReceiveDataEvent(data); });
    sent_ = BLEControllerEventHandler::OnBleDidSendBufferDataEvent.add(*this,
                                                                       [this] { HandleOnBleDidSendBufferDataEvent(); });
}

void BLEReadChild::onDisable() {
    leaveEvents();
}

// Called from Report and again from onDisable, so removal has to stand being repeated.
void BLEReadChild::leaveEvents() {
    BLEControllerEventHandler::OnBleDidConnectEvent.remove(connected_);
    BLEControllerEventHandler::OnBleDidDisconnectEvent.remove(disconnected_);
    BLEControllerEventHandler::OnBleDidReceiveDataEvent.remove(received_);
    BLEControllerEventHandler::OnBleDidSendBufferDataEvent.remove(sent_);
}

void BLEReadChild::setState(TransferState state) {
    mss = state;
    log(fmt::format("mss:{}", int(state)));
}

void BLEReadChild::stepOn(TransferState next) {
    mcol.stop();
    setState(next);
}

// The waits share mcount, so a step that begins a wait sets it to 0, and so does an answer frame
// that arrives. With the limit of 1800, 1801 calls return false and the next returns true: at 60
// frames a second, about 30 s of silence rather than of total time.
bool BLEReadChild::overdue() {
    if (mcount > mwaittime) return true;
    ++mcount;
    return false;
}

// Callers must return or break afterwards without setting another state, since that would
// overwrite Report and the failure would never reach the callback.
void BLEReadChild::fail(std::string text) {
    ansmsg = std::move(text);
    ansbytes.reset();
    msuccess = false;
    setState(TransferState::Report);
}

// States without a case here are waiting for something else: Idle for ReadStart, SendingStart,
// SendingData, Checking1 and Checking2 for the routine in mcol. Finished is the end.
void BLEReadChild::update() {
    using S = TransferState;
    switch (mss) {
        case S::New: setState(S::Idle); break;
        case S::Begin: setState(S::Connect); break;
        case S::Connect:
            mcount = 0;
            // A true result only starts the wait; the connection itself is announced by
            // OnBleDidConnectEvent, which is heeded only in Connecting.
            if (BLEController::ConnectPeripheralAtIndex(mindex))
                setState(S::Connecting);
            else
                fail("connect failed");
            break;
        case S::Connecting:
            if (overdue()) fail("connect timeout");
            break;
        case S::Connected: stepOn(S::SendStart); break;
        case S::SendStart: {
            // The state changes before the packet is built, so that a fail below has the last word
            // and the next update does not start a second send.
            setState(S::SendingStart);
            mcount = 0;
            // A packet that cannot be built ends the transfer like any other failure, instead of leaving it idle.
            engine::Bytes packet;
            try {
                packet = startPacket();
            } catch (const std::exception& error) {
                fail(std::string("packet failed:") + error.what());
                break;
            }
            mcol = startRoutine(senddatas(std::move(packet), S::WaitAck1));
            break;
        }
        case S::WaitAck1:
            if (overdue()) fail("ack1 timeout");
            break;
        case S::WaitAck2:
            if (overdue()) fail("ack2 timeout");
            break;
        case S::Acked1: stepOn(S::Read1); break;
        case S::Read1:
            setState(S::Reading1);
            mcount = 0;
            mrmode = 0;
            mcol = startRoutine(readdatas());
            break;
        case S::Reading1:
            if (overdue()) {
                log("timeout:232");
                fail("read1 timeout");
            }
            break;
        case S::Read1Done:
            setState(S::Checking1);
            mcol = startRoutine(checkdata(S::Checked1));
            break;
        case S::Checked1: setState(S::Prepare2); break;
        // checkdata sets Checked1 and then still sleeps for half a second; stepOn ends that
        // leftover wait before mcol receives the next routine.
        case S::Prepare2: stepOn(S::SendData); break;
        case S::SendData: {
            setState(S::SendingData);
            mcount = 0;
            // ansbytes holds a value here: this state is reached only through Checked1, which
            // needs a checked answer of at least 78 bytes, and frames arriving in the states
            // between are ignored.
            const int toyver = (*ansbytes)[ToyLayout::kVersion];
            log(fmt::format("getdata1 vercode = {}", toyver));
            engine::Bytes packet;
            try {
                packet = dataPacket(toyver);
            } catch (const std::exception& error) {
                fail(std::string("packet failed:") + error.what());
                break;
            }
            mcol = startRoutine(senddatas(std::move(packet), S::WaitAck2));
            break;
        }
        case S::Acked2: stepOn(S::Read2); break;
        case S::Read2:
            setState(S::Reading2);
            mcount = 0;
            mrmode = 0;
            // The first answer must not pass for the second: an end mark with no new announcement finds nothing.
            ansbytes.reset();
            ansoffset = ansreserve = 0;
            mcol = startRoutine(readdatas());
            break;
        case S::Reading2:
            if (overdue()) {
                log("timeout:252");
                fail("read2 timeout");
            }
            break;
        case S::Read2Done: setState(S::Verify); break;
        case S::Verify:
            // msuccess is true only once the second answer has arrived whole. After an earlier
            // disconnect it is still false, so the check is skipped and ansmsg goes out as the
            // failure text.
            if (msuccess) {
                setState(S::Checking2);
                mcol = startRoutine(checkdata(S::Verified));
            } else {
                setState(S::Verified);
            }
            break;
        case S::Verified: setState(S::Report); break;
        case S::Report: {
            setState(S::Finished);
            mcol.stop();
            leaveEvents();
            // The callback may lead to the destruction of this object, so it runs from a local,
            // and no member is touched after the call. Finished is already set, so a later update
            // cannot report twice.
            const Callback callback = std::move(mcallback);
            if (!callback) break;
            if (msuccess)
                callback(true, *ansbytes);
            else
                callback(false, ansmsg);
            break;
        }
        default: break;
    }
}

// The packet is taken by value so that it lives in the coroutine's own frame; a reference to the
// caller's local would dangle after the first wait.
engine::Routine<> BLEReadChild::senddatas(engine::Bytes packet, TransferState done) {
    log("senddatas2");
    co_await engine::seconds(0.5f);
    const double started = engine::Time::realtime();
    log(fmt::format("senddatas:{} bytes data sending...", packet.size()));
    BLEController::SendData(SendBegin);
    co_await engine::seconds(0.06f);
    // Cleared before the send starts: the flag is still true from the first packet, and the second
    // wait would otherwise end at once.
    msendend = false;
    BLEController::SendBufferData(packet, BLEController::SEND_SLEEP);
    // Counts its own frames, because update has no timeout for the two sending states.
    for (int waited = 0; !msendend; ++waited) {
        if (waited > mwaittime) co_return fail(done == TransferState::WaitAck1 ? "send1 timeout" : "send2 timeout");
        co_await engine::nextFrame();
    }
    co_await engine::seconds(0.06f);
    BLEController::SendData(SendEnd);
    // No wait may come between SendEnd and this state change, because an acknowledgement that
    // arrives while the state is still a sending one is ignored.
    mcount = 0;
    setState(done);
    log(fmt::format("send comp sw = {} ms", milliseconds(started)));
}

// Ends once the request is out; the answer comes in through onAnswerFrame. The half second before
// the request already counts towards the read timeout.
engine::Routine<> BLEReadChild::readdatas() {
    log("readdatas");
    co_await engine::seconds(0.5f);
    BLEController::SendData(ReadRequest);
}

engine::Routine<> BLEReadChild::checkdata(TransferState passed) {
    log("checkdata");
    co_await engine::seconds(0.5f);
    // An answer too short for its length field and version, or whose length points outside it, fails the check
    // instead of reading past its end.
    bool good = false;
    if (ansbytes && ansbytes->size() >= 78) {
        const std::uint32_t total = readUint32(*ansbytes, ToyLayout::kTotalLength);
        // total is the length that the answer states for itself, and it may be smaller than the
        // bytes received. The lower bound protects the unsigned subtraction: a total of 1 would
        // make total - 2 equal 4294967295, while a total of 300 gives 298.
        good = total >= 2 && total <= ansbytes->size() && ByteManagement::GetCheckSumResult(*ansbytes, total - 2);
    }
    if (good) {
        log("ansdata checksum success");
        setState(passed);
    } else {
        log("ansdata checksum failed");
        fail("csumerror");
    }
    co_await engine::seconds(0.5f);
}

void BLEReadChild::HandleOnBleDidConnectEvent() {
    log("HandleOnBleDidConnectEvent");
    // A connect event that comes after the timeout finds Report or later and is ignored.
    if (mss == TransferState::Connecting) setState(TransferState::Connected);
}

void BLEReadChild::HandleOnBleDidDisconnectEvent() {
    log("HandleOnBleDidDisconnectEvent");
    // From Verify on, the outcome no longer depends on the connection, and a failure text already
    // set by fail is kept. A disconnect in Read2Done still leads to the checksum test, as msuccess
    // is already true.
    if (int(mss) >= int(TransferState::Verify)) return;
    // Built before the state changes, so the number names the step that was interrupted, such as
    // 232 for a loss during Reading1.
    ansmsg = fmt::format("unexpected disconnected peripheral:{}", int(mss));
    // The step under way must not resume and move a transfer that has already ended.
    mcol.stop();
    setState(TransferState::Verify);
}

void BLEReadChild::HandleOnBleDidSendBufferDataEvent() {
    msendend = true;
}

void BLEReadChild::HandleOnBleDidReceiveDataEvent(const engine::Bytes& data) {
    switch (mss) {
        case TransferState::WaitAck1:
        case TransferState::WaitAck2:
            // Other frames are dropped without resetting mcount, so unrelated traffic cannot
            // prolong the wait for an acknowledgement.
            if (!startsWith(data, 0xF0, 0x0C)) return;
            log(ByteManagement::listput(data, -1, " "));
            mcount = 0;
            setState(mss == TransferState::WaitAck1 ? TransferState::Acked1 : TransferState::Acked2);
            return;
        case TransferState::Reading1: onAnswerFrame(data, TransferState::Read1Done); return;
        case TransferState::Reading2: onAnswerFrame(data, TransferState::Read2Done); return;
        default: return;
    }
}

// Expects an announcement with the length, then data frames, then an end mark. A new announcement
// in the middle discards what was gathered and starts again.
void BLEReadChild::onAnswerFrame(const engine::Bytes& data, TransferState accepted) {
    if (startsWith(data, 0xF0, 0x0D)) {
        // The length follows the two mark bytes, low byte first: F0 0D 2C 01 announces 0x012C, or
        // 300 bytes.
        mcount = 0;
        // An announcement too short to hold a length announces nothing.
        ansreserve = data.size() >= 4 ? data[2] | data[3] << 8 : 0;
        log(fmt::format("ansdata reserve length={}", ansreserve));
        sw2 = engine::Time::realtime();
        if (ansreserve == 0) return fail("ansdata reserve length 0");
        ansbytes = engine::Bytes(std::size_t(ansreserve));
        ansoffset = 0;
        mrmode = 1;
        return;
    }
    if (startsWith(data, 0xF0, 0x4D)) {
        mcount = 0;
        log(fmt::format("get ansdata complete. sw = {} ms", milliseconds(sw2)));
        if (ansoffset < ansreserve) return fail("ansdata offset < reserve");
        // With no announcement both counters are 0 and the comparison above passes, so this is
        // what catches a lone end mark. Past it, the buffer has at least one byte, which the next
        // line reads.
        if (!ansbytes) return fail("ansdata null");
        if ((*ansbytes)[0] == 0xFF) return fail("ansdata start bytes is FF");
        mrmode = 0;
        // Set for the second answer only; the first one merely leads to the data packet.
        if (accepted == TransferState::Read2Done) msuccess = true;
        setState(accepted);
        return;
    }
    // Data frames count only between an announcement and its end mark; earlier ones are skipped
    // and do not restart the timeout.
    if (mrmode != 1) return;
    mcount = 0;
    // Surplus bytes are cut off: with 300 announced and 290 stored, a frame of 20 bytes adds 10,
    // and later frames add none.
    const int room = ansreserve - ansoffset;
    if (room <= 0) return;
    const int taken = std::min(room, int(data.size()));
    std::copy_n(data.begin(), taken, ansbytes->begin() + ansoffset);
    ansoffset += taken;
}

// Runs before the toy has answered, so it cannot depend on the toy's version. The exception for an
// unknown command becomes a failure report in SendStart.
engine::Bytes BLEReadChild::startPacket() const {
    switch (mcommand) {
        case 1: return ByteManagement::GetVisitStartBytes();
        case 2: return ByteManagement::GetBackStartBytes();
        case 3: return ByteManagement::GetOmiyaStartBytes();
        case 4: {
            const int bkind = mparams[1].valueOr<int>(), pkind = mparams[2].valueOr<int>();
            log(fmt::format("send1param bk={},pk={}", bkind, pkind));
            engine::Bytes packet = ByteManagement::GetProposeStartBytes(bkind, pkind);
            dump("kekkon_start_send1", packet);
            return packet;
        }
        default: throw Model::FormatError(fmt::format("unknown command {}", mcommand));
    }
}

// The positions in mparams are a contract with whoever calls ReadStart, and they differ by
// command: slot 1 is a texture for command 2, a text asset for command 3 and an int for command 4.
engine::Bytes BLEReadChild::dataPacket(int toyver) const {
    switch (mcommand) {
        case 1: return ByteManagement::GetVisitBytes(toyver);
        case 2: {
            const auto avatar = mparams[1].valueOr<engine::TexturePtr>();
            return ByteManagement::GetBackBytes(toyver, mparams[0].valueOr<int>(), avatar.get());
        }
        case 3: {
            // Stays without a value when no asset was given, which keeps a missing item distinct
            // from an empty one.
            std::optional<engine::ByteView> item;
            if (const auto asset = mparams[1].valueOr<engine::TextAssetPtr>()) item = engine::ByteView(asset->bytes);
            return ByteManagement::GetOmiyaBytes(toyver, mparams[0].valueOr<int>(), item);
        }
        case 4: {
            const int sex = mparams[0].valueOr<int>(), bkind = mparams[1].valueOr<int>();
            const int pkind = mparams[2].valueOr<int>(), points = mparams[3].valueOr<int>();
            const int bkind2 = mparams[7].valueOr<int>();
            log(fmt::format("send2param sex={},bkind={},pkind={},gpt={},bkind2={}", sex, bkind, pkind, points, bkind2));
            const auto pdata = mparams[4].valueOr<engine::Bytes>();
            const auto cdata1 = mparams[5].valueOr<engine::Bytes>();
            const auto avatar = mparams[6].valueOr<engine::TexturePtr>();
            engine::Bytes packet = ByteManagement::GetProposeBytes(toyver, bkind2, bkind, pkind, sex, points, pdata,
                                                                   cdata1, std::nullopt, avatar.get());
            dump("kekkon_start_send2", packet);
            return packet;
        }
        default: throw Model::FormatError(fmt::format("unknown command {}", mcommand));
    }
}

void BLEReadChild::dump(const char* name, engine::ByteView data) const {
    // Packets are dumped only while bit 0x100 of debugCode is set, whatever the other bits are.
    if (!(ManagerObject::app.debugCode & 0x100)) return;
    ByteManagement::binput(engine().platform().dataDir, name, data);
}

}  // namespace Rux2App::Lib::BLE
