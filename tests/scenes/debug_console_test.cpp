// The debug console, played through its button, its tabs and its real input field.
#include <gtest/gtest.h>

#include "engine/assets/shipped.h"
#include "engine/core/log.h"
#include "engine/ui/input_field.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "scenes/games/debug_console/debug_behaviour.h"
#include "scenes/games/debug_console/debug_panel2.h"
#include "scenes/games/debug_console/debug_panel3.h"
#include "scenes/games/debug_console/visit_dump.h"
#include "scenes/games/test_scenes/test_main.h"
#include "tests/scenes/devtools_fixture.h"

namespace Rux2App::testing {
namespace {

using namespace Lib;

// Starts each test with the services up and the console's button in the scene, its window still
// closed. The helpers then work as a user would, by taps and typing, and read results back from
// the panels themselves.
class DebugConsoleTest : public DevToolsTest {
protected:
    DebugConsoleTest() {
        waitForServices();
        play.waitFor([this] { return play.find("Button_debug") != nullptr; }, 60, "the console's button");
    }

    Title::DebugBehaviour& console() { return *play.find("Console")->get<Title::DebugBehaviour>(); }
    // Reached through the console's own field, so a test can also ask about the window while it is
    // hidden.
    engine::Node* window() { return console().window.get(); }

    void open() {
        ASSERT_TRUE(play.tap("Button_debug"));
        play.step(2);
    }

    /// Types the line into the command field and runs it; gives what the output then reads.
    std::string run(const std::string& line, int frames = 30) {
        // Chooses the command tab each time, so a line can be run from whichever panel was last
        // shown. The window must be open already.
        EXPECT_TRUE(play.tap("Tab_command"));
        EXPECT_TRUE(play.tap("Input"));
        EXPECT_TRUE(play.type(line));
        EXPECT_TRUE(play.tap("Button_exec"));
        // Requests answer in later frames, so the output is read after these have passed; a
        // command still waiting for its answer shows just its first line.
        play.step(frames);
        return play.find("Page_command")->get<Title::DebugPanel2>()->getLog();
    }
};

// The status tab is index 2. It is chosen before closing, and the second opening must show it
// again, which proves that the choice outlives the window.
TEST_F(DebugConsoleTest, TheButtonOpensAndClosesTheWindowOnTheLastPanel) {
    EXPECT_FALSE(window()->activeInHierarchy());
    open();
    EXPECT_TRUE(play.showsText("Debug console"));
    EXPECT_TRUE(play.tap("Tab_status"));
    play.screenshot("debug_console_status");
    ASSERT_TRUE(play.tap("Button_close"));
    EXPECT_FALSE(window()->activeInHierarchy());
    open();
    EXPECT_EQ(console().index(), 2);
    EXPECT_TRUE(play.showsText("Status"));
}

// The lines run in order in one console, and the order matters: "dc" reads 255 at first and 8
// after "dcset 8". Each expected text is the whole output, so it also shows that a new line
// replaces what the one before it left. A text that ends without "command complete." belongs to a
// command that stopped early or is still waiting.
TEST_F(DebugConsoleTest, EachCommandTypedIntoTheFieldGivesItsOutput) {
    open();
    const struct {
        const char* line;
        const char* output;
    } cases[] = {
        {"dc", "debug code 255\ncommand complete."},
        {"dc ignored words", "debug code 255\ncommand complete."},
        {"dcset 8", "debug code set 8\ncommand complete."},
        {"dc", "debug code 8\ncommand complete."},
        {"dcset eight", "debug code set eight"},
        {"dcset", "no log"},
        {"clear -x", "clear \ncommand complete."},
        {"clear -p", "clear savedPrefs\ncommand complete."},
        {"dcsend fk 1,2,3,4", "debug command send : \ncommand complete."},
        {"dcsend fk", "no log\ncommand complete."},
        {"splay -s 13", "sound play se 13\ncommand complete."},
        {"splay -j 17", "sound play jingle 17\ncommand complete."},
        {"splay -b 21", "sound play bgm 21\ncommand complete."},
        {"splay -x 13", "sound play \ncommand complete."},
        {"sstop now", "soud stop bgm \ncommand complete."},
        {"call nothing", "game call nothing\ncommand complete."},
        {"set chara 3 1,20,20,20,20,1,1,1,0", "set chara 3\ncommand complete."},
        {"set chara 1 1,20", "set chara 1\nparameter failed"},
        {"set chara 1", "set chara\ncommand failed"},
        {"set chara 1 1,x,20,20,20,1,1,1,0", "set chara 1"},
        {"set hat", "set hat\ncommand complete."},
        {"api 99", "exec api c99\nfailed:\ncommand complete."},
        {"api 16", "exec api c16\nsuccess:False\nno command\ncommand complete."},
        {"api 36 -d", "pass = ************ＥＦＧＨ\nsuccess:False\nno command\ncommand complete."},
        {"api 15 3", "exec api c15"},
        {" dc", "no log\ncommand complete."},
        {"hello", "no log\ncommand complete."},
    };
    for (const auto& each : cases) EXPECT_EQ(run(each.line), each.output) << each.line;
    // The two malformed "dcset" lines came after "dcset 8" and must have left its value alone.
    EXPECT_EQ(ManagerObject::app.debugCode, 8);
    EXPECT_EQ(ManagerObject::sound ? 0 : 1, 0);
    play.screenshot("debug_console_command");
}

TEST_F(DebugConsoleTest, SetAndCallChangeThePlayerAndReachTheConnector) {
    open();
    EXPECT_EQ(run("set chara 1 1,20,21,22,23,1,2,3,0"), "set chara 1\ncommand complete.");
    // The second number of the list becomes the character's id; for the pet below it is the first.
    EXPECT_EQ(ManagerObject::player->chara1->id(), 20);
    EXPECT_EQ(ManagerObject::player->chara1->cname(), "ぬぶれっと");
    EXPECT_EQ(run("set pet 702,2,5"), "set pet\ncommand complete.");
    EXPECT_EQ(ManagerObject::player->pet->id(), 702);
    EXPECT_EQ(run("call kekkon"), "game call kekkon\ncommand complete.\ncall end:True");
    const std::string result = run("call rresult");
    // Whether this call ends in True or False is left open: the text before the end mark is
    // compared, then the mark itself must be there. Without the mark, find gives npos and substr
    // the whole text, so the second check is what proves that the call ended.
    EXPECT_EQ(result.substr(0, result.find("\ncall end:")), "game call rresult\ncommand complete.");
    EXPECT_NE(result.find("\ncall end:"), std::string::npos);

    // Before a login there is no player: "set" and "call" stop where they stand.
    ManagerObject::player = nullptr;
    EXPECT_EQ(run("set chara 1 1,20,21,22,23,1,2,3,0"), "set chara 1");
    EXPECT_EQ(run("call kekkon"), "game call kekkon");
}

// Both credentials are set before the window opens, so the panels have something to hide. The test
// then looks at the status text, at each text on the screen, and at a command that prints a
// password.
TEST_F(DebugConsoleTest, NoCredentialShowsInFull) {
    ManagerObject::app.keycode = "AK.1234567890ABCDEF";
    ManagerObject::app.loginCode = "LOGIN-SECRET-9876";
    open();
    ASSERT_TRUE(play.tap("Tab_status"));
    play.step(70);
    const std::string status = play.find("Page_status")->get<Title::DebugPanel3>()->getLog();
    // Masking keeps the length and the last four characters: a code of 19 characters shows as 15
    // stars and four letters, one of 17 as 13 stars and four digits.
    EXPECT_NE(status.find("appcode=***************CDEF,logincode=*************9876"), std::string::npos) << status;
    for (const std::string& text : play.visibleTexts()) {
        EXPECT_EQ(text.find("1234567890AB"), std::string::npos) << text;
        EXPECT_EQ(text.find("SECRET"), std::string::npos) << text;
    }
    // This command prints its password in full-width letters, so the search must use them too;
    // plain ASCII letters would never match, whatever was shown.
    EXPECT_EQ(run("api 36 -d").find("ＡＢＣ"), std::string::npos);
    // Two characters are too few to leave a readable end, so both are starred.
    EXPECT_EQ(Title::masked("ab"), "**");
    EXPECT_EQ(Title::masked(""), "");
    play.screenshot("debug_console_masked");
}

// The copy button follows the selected tab: first the command output, then the log, each put on
// the clipboard as plain text.
TEST_F(DebugConsoleTest, CopyTakesTheChosenPanelsText) {
    open();
    run("dc");
    ASSERT_TRUE(play.tap("Button_copy"));
    EXPECT_EQ(play.host().system().clipboard(), "debug code 255\ncommand complete.");
    ASSERT_TRUE(play.tap("Tab_log"));
    // The log panel holds only what its holder puts to it: neither the engine's log nor the registry reaches it.
    engine::Log::info("an engine line");
    Lib::ManagerObject::PutLog("a registry line");
    EXPECT_FALSE(Lib::ManagerObject::debug);
    ASSERT_TRUE(play.tap("Button_copy"));
    // Copying an empty panel still writes to the clipboard, so the command output copied earlier
    // is gone.
    EXPECT_EQ(play.host().system().clipboard(), "");
    // The second argument ends the line, which is why the copied text has a newline.
    console().PutLog("a line of the log", true);
    ASSERT_TRUE(play.tap("Button_copy"));
    EXPECT_EQ(play.host().system().clipboard(), "a line of the log\n");
    play.step(20);
    play.screenshot("debug_console_log");
}

// Puts in 20000 + 2 + 1 characters and one newline, 20004 in all, so the oldest 5004 must go. What
// stays is 14996 times x and then "abc" with its newline. The first two pieces are put without a
// line end, so they join the third.
TEST_F(DebugConsoleTest, TheLogKeepsItsNewest15000Characters) {
    Title::DebugBehaviour& log = console();
    log.PutLog(std::string(20000, 'x'), false);
    log.PutLog("ab", false);
    log.PutLog("c", true);
    const std::string kept = play.find("Page_log")->get<Title::DebugPanel>()->getLog();
    EXPECT_EQ(kept.size(), 15000u);
    EXPECT_TRUE(kept.ends_with("xabc\n"));
}

// The window closes right after the request is sent, before the test steps any frames of its own.
// If the abandoned request still held the transport, the same command run again could not give its
// full answer.
TEST_F(DebugConsoleTest, ClosingTheConsoleDuringARequestLeavesTheTransportFree) {
    open();
    ASSERT_TRUE(play.tap("Tab_command"));
    ASSERT_TRUE(play.tap("Input"));
    ASSERT_TRUE(play.type("api 16"));
    ASSERT_TRUE(play.tap("Button_exec"));
    ASSERT_TRUE(play.tap("Button_close"));
    play.step(10);
    open();
    EXPECT_EQ(run("api 16"), "exec api c16\nsuccess:False\nno command\ncommand complete.");
}

// Needs no app, just the shipped toy data: the dump takes bytes and gives back lines of text
// between a start and an end mark.
TEST(VisitDump, ReadsTheCannedToyAndSkipsWhatLiesOutside) {
    const engine::TextAssetPtr toy = engine::shippedText("toy/visit_hutago");
    ASSERT_TRUE(toy) << "the content is built first";
    const std::vector<std::string> lines = Title::visitDump(toy->bytes);
    EXPECT_EQ(lines.front(), "### visit bytes print start ###");
    EXPECT_EQ(lines.back(), "### visit bytes print end ###");
    EXPECT_EQ(lines[2], "0:4E-55-56-45-47-4F");
    EXPECT_NE(std::find(lines.begin(), lines.end(), "chara1 parts:16,16,16,16"), lines.end());

    // Offsets past the end, and a header cut short, are told and not followed.
    engine::Bytes broken = toy->bytes;
    // Leaves 300 bytes and sets the two bytes of one offset to 0xff. They read as 65535 in either
    // byte order, far past the end, so the dump must name the offset and go on without reading
    // there.
    broken.resize(300);
    broken[204] = 0xff;
    broken[205] = 0xff;
    const std::vector<std::string> cut = Title::visitDump(broken);
    EXPECT_NE(std::find(cut.begin(), cut.end(), "offset 65535 lies outside the data"), cut.end());
    // Ten bytes are too few for the header, so the dump stops after three lines.
    const std::vector<std::string> tiny = Title::visitDump(engine::Bytes(10, 0));
    EXPECT_EQ(tiny.size(), 3u);
}

}  // namespace
}  // namespace Rux2App::testing
