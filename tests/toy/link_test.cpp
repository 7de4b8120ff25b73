/*
 * Tests the app's link to the toys by running real link operations against simulated ones. A test
 * sets toy or phone settings through the radio and saves them, starts a visit, scan, gift or
 * marriage as a routine, and steps frames until the answer arrives. It then compares the answer,
 * the toy's state, the radio's log or the toy's files with what is expected. Fault tests go on to
 * undo the fault and repeat the operation, which shows that a failure does not leave the link
 * stuck. The last test needs no radio and checks the parsing of plug-in messages alone.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "frame/model/records.h"
#include "radio_fixture.h"
#include "toy/data/byte_management.h"
#include "toy/link/ble_controller.h"
#include "toy/link/ble_controller_event_handler.h"

namespace Rux2App::testing {
namespace {

using Lib::BLE::TransferState;
using NuvletBLE::BLEControllerEventHandler;

using LinkTest = RadioTest;

// A file that cannot be opened yields an empty string, so a search for expected content fails the
// test instead of throwing.
std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(LinkTest, AVisitReadsTheNearbyToysRecordThroughTheRealFrames) {
    const auto answer = visit(toy(0).address);
    ASSERT_TRUE(answer && answer->ok) << (answer ? answer->error() : "no answer");
    EXPECT_EQ(answer->data.as<engine::Bytes>(), toy(0).recordBytes());
    // Asserted rather than expected, because the lines below index both entries.
    ASSERT_EQ(radio().received().size(), 2u);
    EXPECT_EQ(radio().received()[0], toy(0).address + ": took the start packet of a visit (258 bytes)");
    EXPECT_EQ(radio().received()[1], toy(0).address + ": took the data packet (258 bytes): a visit: characters read");
    // The transfer's node must be gone by now; `run` steps two more frames after the answer, which
    // gives it time to go.
    EXPECT_EQ(link->transfer(), nullptr);
    EXPECT_NE(fileText(folder.path + "/toys/toy-1.log").find("took the data packet"), std::string::npos);
}

TEST_F(LinkTest, AScanListsTheToysNearbyAndNothingElse) {
    // Toy 0 is in reach from the start; this adds toy 2, so the scan should list toys 0 and 2 in
    // that order and leave out toy 1.
    toy(2).settings.nearby = true;
    radio().save();
    const auto answer = run(link->scan());
    ASSERT_TRUE(answer && answer->ok);
    const auto& found = answer->data.as<std::vector<Model::PeripheralJson>>();
    ASSERT_EQ(found.size(), 2u);  // the speaker nearby is no toy
    EXPECT_EQ(found[0].uuid, toy(0).address);
    EXPECT_EQ(found[1].uuid, toy(2).address);
    EXPECT_EQ(found[1].title, "NVLT_plinks");
}

TEST_F(LinkTest, ThePhoneAndTheToysFaultsReachTheCallerAsTheirTexts) {
    struct Case {
        const char* what;
        std::function<void(standin::toy::ToyRadio&)> set;
        const char* text;
    };
    // Each case changes one setting, names the exact error text the caller should get, and is
    // undone before the next.
    const Case cases[] = {
        {"Bluetooth off", [](auto& radio) { radio.phone().bluetooth = false; }, "bleoff"},
        {"permission refused", [](auto& radio) { radio.phone().locationPermission = false; }, "permoff"},
        {"toy far away", [](auto& radio) { radio.toys()[0].settings.nearby = false; }, "scan retry timeout"},
        {"bad checksum", [](auto& radio) { radio.toys()[0].settings.badChecksum = true; }, "csumerror"},
    };
    for (const Case& fault : cases) {
        SCOPED_TRACE(fault.what);
        fault.set(radio());
        radio().save();
        const auto answer = visit(toy(0).address);
        // Stops the test if no answer came, since the checks below dereference it.
        ASSERT_TRUE(answer);
        EXPECT_FALSE(answer->ok);
        EXPECT_EQ(answer->error(), fault.text);
        EXPECT_EQ(link->transfer(), nullptr);
        // Puts the phone back to its defaults, which restores Bluetooth and the permission.
        radio().phone() = {};
        // Replaces the whole settings object: whatever is not named falls back to its default, so
        // a fault such as the bad checksum is cleared while the toy stays in reach.
        toy(0).settings = {.nearby = true};
        radio().save();
        const auto retry = visit(toy(0).address);
        EXPECT_TRUE(retry && retry->ok);
    }
}

TEST_F(LinkTest, WithoutThePluginEveryOperationFailsAtOnce) {
    // Empties the plug-in slot that the fixture filled, then attaches the controller to it again.
    play.host().plugin().fill(nullptr);
    NuvletBLE::BLEController::attach(&play.host().plugin());
    // Allows 60 frames instead of the usual 7200, so an operation that waited for a long timeout
    // would give no answer and fail here.
    const auto answer = visit(toy(0).address, 60);
    ASSERT_TRUE(answer);
    EXPECT_FALSE(answer->ok);
    EXPECT_EQ(answer->error(), "plugin unavailable");
}

TEST_F(LinkTest, TheBridgesOtherCallsReachThePluginAndTakeTheirFallbacksWithoutIt) {
    using NuvletBLE::BLEController;
    EXPECT_FALSE(BLEController::SearchDevicesDidFinish()) << "no scan yet";
    // This complete visit sets up the next three checks: it leaves a finished search, a last
    // received frame and a closed connection behind.
    ASSERT_TRUE(visit(toy(0).address));
    EXPECT_TRUE(BLEController::SearchDevicesDidFinish());
    EXPECT_EQ(BLEController::GetData(), (engine::Bytes{0xF0, 0x4D})) << "the toy's last frame, its end mark";
    EXPECT_FALSE(BLEController::IsDeviceConnected()) << "the toy ends the link after its answer";

    int started = 0;
    auto heard = BLEControllerEventHandler::OnBleDidInitializeEvent.add(*runner, [&] { ++started; });
    BLEController::CheckBlePermission();
    // The plug-in's messages come back between frames, so the event cannot be counted until frames
    // have been stepped.
    play.step(2);
    EXPECT_EQ(started, 1);
    // The listener captures the local `started` by reference and must be removed before that
    // variable goes out of scope.
    BLEControllerEventHandler::OnBleDidInitializeEvent.remove(heard);
    // An address that belongs to no toy is refused, and the known one is accepted straight
    // afterwards.
    EXPECT_FALSE(BLEController::ConnectPeripheral("00:00:00:00:00:00"));
    EXPECT_TRUE(BLEController::ConnectPeripheral(toy(0).address));
    EXPECT_TRUE(BLEController::IsDeviceConnected());
    BLEController::ChooseFirmwareCodeBinFile();
    BLEController::StartSPIUpdate("/firmware/flash.bin");
    BLEController::StartEEPROMUpdate("/firmware/memory.bin");
    // Looks at the newest log entry alone, so it covers the last of the three update calls.
    EXPECT_EQ(radio().received().back(),
              toy(0).address + ": declined a settings memory update from /firmware/memory.bin");

    // From here the same calls run with an empty slot: the questions answer false and the data
    // falls back to three zero bytes.
    play.host().plugin().fill(nullptr);
    BLEController::attach(&play.host().plugin());
    EXPECT_FALSE(BLEController::IsDeviceConnected());
    EXPECT_FALSE(BLEController::SearchDevicesDidFinish());
    EXPECT_FALSE(BLEController::ConnectPeripheral(toy(0).address));
    EXPECT_EQ(BLEController::GetData(), engine::Bytes(3, 0));
}

TEST_F(LinkTest, ASecondOperationWhileOneRunsIsRefusedAndLeavesTheFirstItsTransfer) {
    auto first = start(link->visit(toy(0).address));
    // Waits until the first operation has a transfer, so that the second one really overlaps it.
    play.host().stepUntil([&] { return transfer() != nullptr; }, 60 * 10);
    ASSERT_NE(transfer(), nullptr);
    // The refusal has to come within 60 frames, without queuing behind the running visit.
    const auto second = run(link->check(), 60);
    ASSERT_TRUE(second);
    EXPECT_EQ(second->error(), "busy");
    // The first visit must still finish with success, which shows that the refused call did not
    // take over or end its transfer.
    play.host().stepUntil([&] { return first->has_value(); }, 60 * 60);
    ASSERT_TRUE(first->has_value() && (*first)->ok) << (first->has_value() ? (*first)->error() : "no answer");
    EXPECT_EQ(link->transfer(), nullptr);
    const auto after = run(link->scan());
    EXPECT_TRUE(after && after->ok) << "the toy is free again";
}

/// A gift of 100 points, which a toy keeps only once the app has its whole answer.
struct GiftTest : RadioTest {
    // Sends to toy 0 alone and waits up to 7200 frames by default; tests that interfere midway use
    // `start` instead.
    std::optional<LinkAnswer> gift(int maxFrames = 60 * 120) {
        return run(link->gift({toy(0).address}, 100, nullptr), maxFrames);
    }
    // Clears the fault, proves that a gift now arrives in full, and sets the points back to 0 so
    // that the next case starts level. Its assertion leaves this helper only, not the loop that
    // called it.
    void retry() {
        toy(0).settings = {.nearby = true};
        radio().save();
        const auto again = gift();
        ASSERT_TRUE(again && again->ok) << (again ? again->error() : "no answer");
        EXPECT_EQ(toy(0).points, 100);
        toy(0).points = 0;
        radio().save();
    }
};

TEST_F(GiftTest, ALinkDroppedInAnyStateFailsThatStateKeepsNothingAndARetryWorks) {
    struct Case {
        const char* stage;
        TransferState state;
    };
    // Pairs the stage at which the toy drops the link with the state the app should report.
    // Checking1 has an empty stage, which marks the case where the test cuts the link itself.
    const Case cases[] = {
        {"connect", TransferState::Connecting},  {"start packet", TransferState::SendingStart},
        {"first ack", TransferState::WaitAck1},  {"first answer", TransferState::Reading1},
        {"", TransferState::Checking1},          {"data packet", TransferState::SendingData},
        {"second ack", TransferState::WaitAck2}, {"second answer", TransferState::Reading2},
    };
    for (const Case& drop : cases) {
        // Traces the state's number, as one stage name is empty and the error text carries the
        // same number.
        SCOPED_TRACE(int(drop.state));
        toy(0).settings.dropsAt = drop.stage;
        radio().save();
        // Uses `start` and not `gift`, because the test has to act while the operation is still
        // running.
        const auto answer = start(link->gift({toy(0).address}, 100, nullptr));
        // The checking states involve no toy: the link is dropped while the app checks.
        if (!*drop.stage) {
            // The cut must fall exactly in the checking state; any earlier and the error would
            // name another state.
            ASSERT_TRUE(
                play.waitFor([&] { return transfer() && transfer()->mstate() == drop.state; }, 600, "the state"));
            radio().dropLink();
        }
        ASSERT_TRUE(play.waitFor([&] { return answer->has_value(); }, 3000, "the answer"));
        EXPECT_FALSE((*answer)->ok);
        // The number after the colon is the state's enum value, so renumbering the enum changes
        // the text callers see.
        EXPECT_EQ((*answer)->error(), "unexpected disconnected peripheral:" + std::to_string(int(drop.state)));
        EXPECT_EQ(toy(0).points, 0);
        // `start` does not step on after the answer as `run` does, so these frames let the
        // transfer's node go before the check.
        play.step(2);
        EXPECT_EQ(link->transfer(), nullptr);
        retry();
    }
}

TEST_F(GiftTest, ALinkDroppedOnceTheSecondAnswerIsWholeStillSucceeds) {
    const auto answer = start(link->gift({toy(0).address}, 100, nullptr));
    // In Checking2 both answers have been read, so losing the link no longer matters, unlike in
    // Checking1, where the data packet is still to be sent.
    ASSERT_TRUE(play.waitFor([&] { return transfer() && transfer()->mstate() == TransferState::Checking2; }, 600,
                             "the last check"));
    radio().dropLink();
    ASSERT_TRUE(play.waitFor([&] { return answer->has_value(); }, 300, "the answer"));
    EXPECT_TRUE((*answer)->ok);
    EXPECT_EQ(toy(0).points, 100);
}

TEST_F(GiftTest, AToyGoneSilentInAnyStateTimesOutKeepsNothingAndARetryWorks) {
    struct Case {
        const char* stage;
        const char* text;
    };
    // Each stage that waits for the toy has a timeout text of its own, which tells the caller
    // where the exchange stopped. The checking states are absent because they do not wait for the
    // toy.
    const Case cases[] = {
        {"connect", "connect timeout"},     {"start packet", "send1 timeout"}, {"first ack", "ack1 timeout"},
        {"first answer", "read1 timeout"},  {"data packet", "send2 timeout"},  {"second ack", "ack2 timeout"},
        {"second answer", "read2 timeout"},
    };
    for (const Case& silence : cases) {
        SCOPED_TRACE(silence.stage);
        toy(0).settings.silentAt = silence.stage;
        radio().save();
        // The 3600 frames are a ceiling for the test: a stage without a timeout of its own shows
        // up as no answer at all.
        const auto answer = gift(60 * 60);
        ASSERT_TRUE(answer) << "the wait has no limit";
        EXPECT_FALSE(answer->ok);
        EXPECT_EQ(answer->error(), silence.text);
        // The toy must not keep points from an exchange that the app reports as failed, or the
        // retry would give them twice.
        EXPECT_EQ(toy(0).points, 0);
        retry();
    }
}

TEST_F(LinkTest, AGiftAndAMarriageAreKeptByTheToyAndWrittenToItsFile) {
    engine::Bytes item(336, 0);
    const engine::Bytes name = ByteManagement::getNuvegoMojiBytes("ケーキ", "ja");
    // The name goes in at offset 94 of the 336 bytes, which leaves room for 242; the copy does not
    // check this, so a longer name would overrun the buffer.
    std::copy(name.begin(), name.end(), item.begin() + 94);
    auto asset = std::make_shared<engine::TextAsset>(engine::TextAsset{"i0001", item});
    // Another address stands before toy 0's in the list, and the gift must still land on toy 0.
    const auto gift = run(link->gift({"4E:56:4C:54:99:99", toy(0).address}, 30, asset));
    ASSERT_TRUE(gift && gift->ok) << (gift ? gift->error() : "");
    EXPECT_EQ(toy(0).points, 30);
    ASSERT_EQ(toy(0).items.size(), 1u);
    // Each of the three characters takes three bytes in UTF-8, so the first 9 bytes hold the whole
    // name.
    EXPECT_EQ(toy(0).items[0].substr(0, 9), "ケーキ");

    ToyRecord partner{.english = true, .nickname = "Leo", .sex = 0};
    partner.chara1 = {.parts = {13, 13, 13, 13}, .palettes = {7, 7, 5}, .name = "Kumata"};
    // The partner is passed as a finished record built from the fields above, so no second toy
    // takes part.
    const auto marriage =
        run(link->kekkon(toy(0).address, 1, 0, 1, buildToyRecord(partner), engine::Bytes(32768, 0), nullptr, 0));
    ASSERT_TRUE(marriage && marriage->ok) << (marriage ? marriage->error() : "");
    EXPECT_EQ(toy(0).record.gene, 2);
    EXPECT_EQ(toy(0).children, 1);
    EXPECT_GE(toy(0).record.chara1.parts[0], 12);
    EXPECT_EQ(marriage->data.as<engine::Bytes>(), toy(0).recordBytes()) << "the answer is the new generation";
    // Reads the toy's file from disk, which shows that the new generation and the earlier gift
    // were stored and not merely held in memory.
    const std::string file = fileText(folder.path + "/toys/toy-1.json");
    EXPECT_NE(file.find("\"generation\": 2"), std::string::npos) << file;
    EXPECT_NE(file.find("ケーキ"), std::string::npos);
}

TEST(DeviceList, ListsThatDoNotPairAreNoDeviceList) {
    struct Case {
        const char* text;
        const char* error;  // nullptr: read as a list
    };
    // Names and addresses pair by position, so two names with one address, a missing list or a
    // number in place of a name are rejected with the input quoted back. An empty object has its
    // own text.
    const Case cases[] = {
        {R"({"data":["NVLT_plinks"],"uuid_address":["A1"]})", nullptr},
        {"NO DEVICE FOUND", "no device found"},
        {"{}", "device list count zero"},
        {"[1,2]", "failed json string:[1,2]"},
        {R"({"data":["a","b"],"uuid_address":["A1"]})",
         "failed json string:{\"data\":[\"a\",\"b\"],\"uuid_address\":[\"A1\"]}"},
        {R"({"data":["a"]})", "failed json string:{\"data\":[\"a\"]}"},
        {R"({"data":[1],"uuid_address":["A1"]})", "failed json string:{\"data\":[1],\"uuid_address\":[\"A1\"]}"},
    };
    for (const Case& c : cases) {
        // The result is a variant of a list or an error text. `std::get` throws on the wrong
        // alternative, so a case that lands on the other side fails the test as well.
        const auto read = BLEControllerEventHandler::ReadDeviceList(c.text);
        if (!c.error)
            EXPECT_EQ(std::get<NuvletBLE::DeviceList>(read).uuid_addressPeripherals.at(0), "A1");
        else
            EXPECT_EQ(std::get<std::string>(read), c.error) << c.text;
    }
    // A byte counts once the space after it has arrived: "F0 0C " gives two bytes, while "F0 0C"
    // gives just F0.
    EXPECT_EQ(BLEControllerEventHandler::StringToByteArray("F0 0C "), (engine::Bytes{0xF0, 0x0C}));
    EXPECT_EQ(BLEControllerEventHandler::StringToByteArray("F0 0C"), (engine::Bytes{0xF0}));
    // Half a byte at the end gives no value at all rather than the bytes before it.
    EXPECT_FALSE(BLEControllerEventHandler::StringToByteArray("F0 0"));
}

}  // namespace
}  // namespace Rux2App::testing
