/*
 * Drives the connector as a caller would, by label and parameters, and checks the answer, the
 * commands that reached the server and the state left in ManagerObject and the settings. A test
 * may first put a reply in script under a command's number, and that reply serves every repeat of
 * the command. commands() hands over the numbers gathered since it was last read, so each check
 * covers one stage. GetInit answers a successful login with an integer: 0 to go on, 1 when the app
 * is too old.
 */
#include <algorithm>

#include "connector_fixture.h"
#include "frame/manager_object.h"

namespace Rux2App::testing {
namespace {

using namespace engine;
using namespace Lib::Model;

// An answer given inside send() would reach the caller before it had finished sending. The log is
// therefore empty at first, holds one answer after one frame, and still one after five more, which
// also rules out a repeat.
TEST_F(ConnectorTest, ALabelWithoutARoutineIsAnsweredWithFailureOneFrameLater) {
    auto answers = send("CancelTutorial");
    EXPECT_TRUE(answers->empty()) << "not during the send";
    host.step(1);
    ASSERT_EQ(answers->size(), 1u);
    EXPECT_FALSE(answers->front().success);
    EXPECT_EQ(answers->front().data.as<std::string>(), "unknown call label:CancelTutorial");
    host.step(5);
    EXPECT_EQ(answers->size(), 1u);
}

TEST_F(ConnectorTest, LogsInSetsTheUserUpAndFetchesTheHomeInformation) {
    const auto login = call("GetInit", {0, std::string("1.0.0"), std::string("")});
    ASSERT_TRUE(login && login->success) << ::testing::PrintToString(panel.codes);
    EXPECT_EQ(login->data.as<int>(), 0);
    EXPECT_EQ(commands(), (std::vector<int>{11, 30}));
    ASSERT_TRUE(Lib::ManagerObject::player);
    EXPECT_GE(Lib::ManagerObject::app.userId, 100000);
    EXPECT_EQ(host.settings().getInt("UserId", 0), Lib::ManagerObject::app.userId);
    EXPECT_EQ(Lib::ManagerObject::app.customerNo.size(), 16u);

    // Sent through the connector itself to get the routine's handle. The wait ends as soon as the
    // routine no longer runs, for whatever reason, so the state is checked afterwards to tell a
    // finish from a fault.
    const RoutineHandle initUser = connector.send(Lib::Events::GameCall::create("InitUser", {Value()}));
    stepUntil([&] { return !initUser.running(); });
    EXPECT_EQ(initUser.state(), RoutineState::Finished);
    EXPECT_EQ(commands(), (std::vector<int>{44, 46}));
    EXPECT_TRUE(Lib::ManagerObject::player->chara1->IsNuvego());

    const auto home = call("GetHomeInfo");
    ASSERT_TRUE(home && home->success) << (panel.codes.empty() ? "" : panel.codes.back());
    EXPECT_EQ(commands(), (std::vector<int>{12, 51, 58}));
    EXPECT_TRUE(home->data.is<HomeInfoData>());
    EXPECT_TRUE(Lib::ManagerObject::player->profiles.has_value());
    EXPECT_TRUE(panel.codes.empty());
}

// MovingFlag 2 makes GetInit log in again, now as the user id from the first reply. The second
// reply carries the same flag, so the sequence 11, 11, 30 also shows that the repeat happens once
// and cannot loop.
TEST_F(ConnectorTest, ALoginTheServerAsksToRepeatRunsTwiceBeforeTheParentalFlags) {
    script[11] = R"({"ResultCode":0,"c":11,"UserId":100777,"UserKind":0,"AppCode":"k.0123456789abcdefXYZ",
        "AppVersion":"1.0","TermsCount":3,"MovingFlag":"2","LoginCode":"L","UserLang":"1"})";
    script[30] = R"({"ResultCode":0,"c":30,"ParentExcluded":0,"ParentSearch":1,"ParentStamp":0})";
    Lib::ManagerObject::app.termsCount = 0;
    const auto login = call("GetInit", {0, std::string("1.0.0"), std::string("")});
    ASSERT_TRUE(login && login->success) << ::testing::PrintToString(panel.codes);
    EXPECT_EQ(login->data.as<int>(), 0);
    EXPECT_EQ(commands(), (std::vector<int>{11, 11, 30}));
    EXPECT_EQ(lastSent(11)["u"], 100777) << "the second login is the new user's";
    EXPECT_EQ(host.settings().getInt("TermsCount", 0), 3);
    EXPECT_EQ(Lib::ManagerObject::app.termsCount, 0) << "the count read at start-up is left as it was";
    // The customer number is the sixteen characters after the dot: k.0123456789abcdefXYZ loses its
    // k. and the XYZ at the end.
    EXPECT_EQ(Lib::ManagerObject::app.customerNo, "0123456789abcdef");
}

// Version 9.0 ends the login after command 11, before the parental flags (30) are fetched. That
// early way out must still write and save TermsCount, hence the save count taken beforehand. It is
// reported as a success, so a caller has to read the number.
TEST_F(ConnectorTest, AnAppTooOldToLogInStillKeepsTheTermsTheUserAgreedTo) {
    script[11] = R"({"ResultCode":0,"c":11,"UserId":100778,"UserKind":0,"AppCode":"k.0123456789abcdef",
        "AppVersion":"9.0","TermsCount":3,"MovingFlag":"0","LoginCode":"L","UserLang":"1"})";
    Lib::ManagerObject::app.termsCount = 0;
    const int saves = host.settings().saves();
    const auto login = call("GetInit", {0, std::string("1.0.0"), std::string("")});
    ASSERT_TRUE(login && login->success);
    EXPECT_EQ(login->data.as<int>(), 1);
    EXPECT_EQ(commands(), (std::vector<int>{11}));
    EXPECT_EQ(host.settings().getInt("TermsCount", 0), 3);
    EXPECT_GT(host.settings().saves(), saves) << "kept on disk, not only in memory";
}

TEST_F(ConnectorTest, TheServersVersionReadsMissingPartsAsZero) {
    Lib::ManagerObject::app.version = "1.2.3";
    struct Case {
        const char* version;  // null: the member is absent
        int answer;
    };
    // Parts compare as numbers from the left. Against 1.2.3, the version 1.2 reads as 1.2.0 and
    // gives 0; 1.10 has 10 against 2 in second place and gives 1, where comparing text would put
    // it lower; 2 reads as 2.0.0 and gives 1.
    for (const Case& c :
         {Case{nullptr, 0}, Case{"", 0}, Case{"1.2", 0}, Case{"1.2.3", 0}, Case{"1.10", 1}, Case{"2", 1}}) {
        // The piece brings its own comma, so leaving it out for the null case still makes valid
        // JSON.
        const std::string version = c.version ? fmt::format(R"("AppVersion":"{}",)", c.version) : "";
        script[11] = fmt::format(R"({{"ResultCode":0,"c":11,"UserId":100779,"UserKind":0,"AppCode":"k.0123456789abcdef",
            {}"TermsCount":3,"MovingFlag":"0","LoginCode":"L","UserLang":"1"}})",
                                 version);
        script[30] = R"({"ResultCode":0,"c":30,"ParentExcluded":0,"ParentSearch":0,"ParentStamp":0})";
        Lib::ManagerObject::app.termsCount = 3;
        const auto login = call("GetInit", {0, std::string("1.2.3"), std::string("")});
        ASSERT_TRUE(login && login->success)
            << (c.version ? c.version : "absent") << " " << ::testing::PrintToString(panel.codes);
        EXPECT_EQ(login->data.as<int>(), c.answer) << (c.version ? c.version : "absent");
    }
    EXPECT_TRUE(panel.codes.empty());
}

/// A debug sink that keeps what it is handed.
class DebugLines final : public Component, public Lib::Utils::IDebugger {
public:
    std::vector<std::string> lines;
    void PutLog(const std::string& message, bool) override { lines.push_back(message); }
    void visitput(const Bytes&) override {}
};

// The language fr is no number, so en is used and the login goes on. The user id marks the reply's
// text in whichever output it appears, and SECRET stands behind the sixteen characters kept as
// customer number.
TEST_F(ConnectorTest, AnUnreadableLanguageTakesTheAppsAndTheReplyGoesOnlyToTheDebugSink) {
    script[11] = R"({"ResultCode":0,"c":11,"UserId":100780,"UserKind":0,"AppCode":"k.0123456789abcdefSECRET",
        "AppVersion":"1.0","TermsCount":3,"MovingFlag":"0","LoginCode":"L","UserLang":"fr"})";
    script[30] = R"({"ResultCode":0,"c":30,"ParentExcluded":0,"ParentSearch":0,"ParentStamp":0})";
    Lib::ManagerObject::app.termsCount = 3;
    Lib::ManagerObject::app.debugCode = 255;
    std::vector<std::string> logged;
    const Log::Tap everything{[&](Log::Level, std::string_view line) { logged.emplace_back(line); }};
    auto& sink = runner.node().add<DebugLines>();
    Lib::ManagerObject::debug.set(sink);

    const auto login = call("GetInit", {0, std::string("1.0.0"), std::string("")});
    ASSERT_TRUE(login && login->success) << ::testing::PrintToString(panel.codes);
    EXPECT_EQ(login->data.as<int>(), 0);
    ASSERT_TRUE(Lib::ManagerObject::player);
    EXPECT_EQ(Lib::ManagerObject::player->ulang, "en");
    EXPECT_EQ(Lib::ManagerObject::app.userId, 100780);

    const auto mentions = [](const std::vector<std::string>& lines, std::string_view what) {
        return std::ranges::any_of(lines, [what](const std::string& line) { return text::contains(line, what); });
    };
    EXPECT_FALSE(mentions(logged, "100780")) << "the login reply stays out of the engine log, even while debugging";
    EXPECT_TRUE(mentions(sink.lines, "100780"));
    EXPECT_FALSE(mentions(sink.lines, "SECRET")) << "the app key is masked";
    EXPECT_TRUE(mentions(logged, "UserLang unreadable"));
    EXPECT_TRUE(panel.codes.empty());
}

}  // namespace
}  // namespace Rux2App::testing
