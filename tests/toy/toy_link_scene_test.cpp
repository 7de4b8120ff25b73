// The toy-link scene played by taps from Home, against the stand-in server and the simulated toys: linking a new toy,
// finding it again after a restart, sending the characters home, unlinking, forgetting toys, the three-toy limit, a
// pass code whose countdown runs out, and a link that drops or falls silent, each ending in its error view.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "scenes/home/home/home_main.h"
#include "tests/play/app_player.h"
#include "tests/play/app_steps.h"
#include "toy/scene/toy_link_main.h"

namespace nuvlet::testing {
namespace {

using Rux2App::Home::HomeMain;
using Rux2App::Lib::ManagerObject;
using Rux2App::ToyLink::ToyLinkMain;

// The command list keeps growing through a test, so a caller either expects a total or compares
// with an earlier count. With {43, 36, 43} the answer for 43 is 2. The cast turns the signed
// difference type into the int that the expectations compare with.
int count(const std::vector<int>& commands, int command) {
    return int(std::count(commands.begin(), commands.end(), command));
}

// Googletest builds a fresh fixture, and so a fresh app, for each test, but ManagerObject is
// static and isn't part of it. An ASSERT that fails inside a void helper leaves just that helper;
// the test itself stops at once where the call is wrapped in ASSERT_NO_FATAL_FAILURE.
class ToyLinkScene : public ::testing::Test {
protected:
    ToyLinkScene() {
        // The how-to pages stay shut, so that each run goes straight to its point.
        app.store("CheckedHelp", 3);
    }

    /// Starts the app and waits for Home, with its pop-ups done.
    void start() {
        // A test may call this twice to act out a restart. The wait below takes whichever comes
        // first, the terms or the title, and its result isn't asserted: if neither comes, the wait
        // for the title fails and names what was missing.
        Harness& play = app.launch();
        // Only the first start asks for the terms.
        if (play.host().stepUntil([&] { return shows(play, "doui") || shows(play, "tapstart"); }, 600) &&
            shows(play, "doui"))
            ASSERT_TRUE(play.tap("doui"));
        ASSERT_TRUE(play.waitFor([&] { return shows(play, "tapstart"); }, 600, "the title"));
        ASSERT_TRUE(play.tap("View2"));
        ASSERT_TRUE(app.reach("Home"));
        // The news and the board may open on the first arrival; a child closes each with its back button.
        const auto finished = [&] {
            // Looked up anew on each call, because the wait starts before Home's canvas is sure to
            // be there. Readiness is tested before the pop-up state is trusted.
            HomeMain* home = hub();
            return home && home->ready() && home->state() == HomeMain::PopUp::Finished;
        };
        const char* const closers[] = {"Button_back", "Button_modoru_home", "Button_modoru"};
        // Each round closes one page at most, and five rounds bound the loop, so a page that won't
        // close ends in the failed wait below and not in an endless run.
        for (int page = 0; page < 5 && !finished(); ++page) {
            play.host().stepUntil(
                [&] {
                    return finished() || std::any_of(std::begin(closers), std::end(closers),
                                                     [&](const char* name) { return shows(play, name); });
                },
                600);
            // The pop-ups may finish during these steps, which is why finished() is asked again
            // before the tap.
            play.step(10);
            for (const char* name : closers)
                if (!finished() && shows(play, name)) {
                    ASSERT_TRUE(play.tap(name));
                    // One tap a round: the tap may change what is on the screen, so the next
                    // closer is chosen only after a new look.
                    break;
                }
        }
        // On failure the message carries the pop-up state as a number, or -1 when Home itself
        // can't be found.
        ASSERT_TRUE(play.waitFor(finished, 600, "Home's pop-ups")) << (hub() ? int(hub()->state()) : -1);
    }
    // Null while the scene, its canvas or the component is missing, so it can be polled during a
    // load.
    HomeMain* hub() {
        engine::Scene* scene = play().engine().scenes().find("Home");
        engine::Node* canvas = scene ? scene->find("Canvas") : nullptr;
        return canvas ? canvas->get<HomeMain>() : nullptr;
    }
    // Also null until the scene stands, and looked up each time because leaving and reopening the
    // scene would leave a kept pointer stale. Of its numbers, state() is the view on show,
    // kstate() the question or help overlay (8 for a new toy, 0 once closed), and estate() the
    // notice: 1 Bluetooth off, 3 three toys, 4 code refused, 5 not a card's code, 6 busy, 0 none.
    ToyLinkMain* scene() {
        engine::Scene* found = play().engine().scenes().find("ToyLink");
        engine::Node* canvas = found ? found->find("Canvas") : nullptr;
        return canvas ? canvas->get<ToyLinkMain>() : nullptr;
    }
    Harness& play() { return app.play(); }
    standin::toy::ToyRadio& radio() { return app.radio(); }

    /// Taps the Home tile and waits for the scene's first view.
    void openToyLink() {
        // The tile goes by one of two names. The second is taken without a check, so if neither
        // shows, the tap below fails.
        const char* tile = shows(play(), "ToyLink") ? "ToyLink" : "ToyLink_new";
        ASSERT_TRUE(play().tap(tile));
        ASSERT_TRUE(app.reach("ToyLink"));
        // State 0 means that no view has been chosen yet. The first view is 2 when a toy is linked
        // and 3 when none is, so tests pick their next button by what they did before.
        ASSERT_TRUE(play().waitFor([&] { return scene() && scene()->state() != 0; }, 120, "the first view"));
        play().step(10);
    }
    /// Waits for the view to show after a command, and lets it settle.
    bool waitView(int number, int seconds = 60) {
        // The number alone isn't enough: the view counts as reached once no command is pending
        // either. A test that must look while a command still runs polls state() itself. Sixty
        // steps make a second, so the default allows 3600 steps and 120 seconds allow 7200.
        const bool reached =
            play().waitFor([&] { return scene() && scene()->state() == number && !scene()->pending(); }, seconds * 60,
                           "view " + std::to_string(number));
        // Stepped after a failure too; the caller learns of it from the returned value.
        play().step(30);
        return reached;
    }
    /// From the top view: scan, and say yes to a new toy.
    void link(bool newToy) {
        // The button belongs to View3, so no toy may be linked when this is called. The way is 3,
        // 13, the question for a new toy, then 5.
        ASSERT_TRUE(play().tap("Canvas/View3/Card/Panel/tsushin"));
        ASSERT_TRUE(waitView(13));
        ASSERT_TRUE(play().tap("Canvas/View13/Card/Panel/yes"));
        // With false, nothing answers the question. Should it come up after all, the wait for the
        // greeting runs out, which makes link(false) a check that the toy was recognised.
        if (newToy) {
            ASSERT_TRUE(play().waitFor([&] { return scene()->kstate() == 8; }, 60 * 30, "the new toy's question"));
            play().step(20);
            EXPECT_TRUE(play().showsText("A new toy! Link it to this phone?"));
            ASSERT_TRUE(play().tap("Canvas/Confirm/Dialog/Panel/Buttons/yes"));
        }
        ASSERT_TRUE(waitView(5));
    }
    /// From the greeting: closes any award over it, then home.
    void toHome() {
        // An award lies over the greeting and its home button, so it has to go first.
        ASSERT_TRUE(steps::closeAwards(play()));
        ASSERT_TRUE(play().tap("Canvas/View5/Card/Panel/home"));
        ASSERT_TRUE(app.reach("Home"));
    }
    // Replaces the settings as a whole: a fault set earlier is gone unless it is named again, so
    // {.nearby = true} alone gives back a toy that answers. An index outside the list throws.
    void setToy(int index, standin::toy::ToySettings settings) {
        radio().toys().at(std::size_t(index)).settings = std::move(settings);
        radio().save();
    }

    AppPlayer app;
};

TEST_F(ToyLinkScene, LinkANewToySeeItsCharactersRestartAndFindItListed) {
    start();
    openToyLink();
    play().screenshot("ToyLink-View3");
    link(true);
    EXPECT_TRUE(play().showsText("Nuvlet")) << "in an English app every toy character goes by the one name";
    EXPECT_TRUE(play().showsText("Hello!"));
    play().step(60);
    // The first link's award stands over the greeting until its own button closes it.
    EXPECT_TRUE(play().showsText("You earned an award!"));
    play().screenshot("ToyLink-award");
    // They came with a cheer and a glad pose, and then settle into idling.
    const auto& first = *scene()->view5->charas[0];
    EXPECT_TRUE(std::any_of(play().sounds().begin(), play().sounds().end(),
                            [](const engine::PlayedSound& sound) { return sound.clip == "se15"; }));
    // The label is optional, and an absent one becomes "" so that the comparison fails with a
    // readable message. The glad pose is read about 90 steps after the greeting (30 in waitView,
    // 60 here), and idling 60 steps later.
    EXPECT_EQ(first.nowlabel().value_or(""), "glad1");
    play().step(60);
    EXPECT_EQ(first.nowlabel().value_or(""), "idle");
    EXPECT_EQ(count(app.commands(), 43), 1) << "the toy's record went up to the server";
    EXPECT_EQ(ManagerObject::player->utype, Rux2App::Lib::Model::UserType::RUX2);
    // Fatal, because the next line reads the first element.
    ASSERT_EQ(ManagerObject::app.toys.size(), 1u);
    EXPECT_EQ(ManagerObject::app.toys[0].uuid, radio().toys()[0].address);
    EXPECT_EQ(radio().received().size(), 2u);

    ASSERT_TRUE(steps::closeAwards(play()));
    EXPECT_FALSE(play().showsText("You earned an award!"));
    play().screenshot("ToyLink-View5");
    ASSERT_NO_FATAL_FAILURE(toHome());
    openToyLink();
    // The toy is still linked, so the scene opens on 2. After the restart below the same scene
    // opens on 3, although the toy is still in the phone's list: being listed and being linked are
    // separate.
    EXPECT_EQ(scene()->state(), 2) << "a linked toy's top view";
    play().screenshot("ToyLink-View2");

    // A new start lets the characters go, as every start does; the phone keeps its toys.
    start();
    openToyLink();
    EXPECT_EQ(scene()->state(), 3);
    ASSERT_TRUE(play().tap("Canvas/View3/Card/Panel/tkakunin"));
    ASSERT_TRUE(waitView(11));
    // The row shows the stored title with a number after it, so "My Nuvlet" appears as "My Nuvlet
    // 1".
    EXPECT_TRUE(play().showsText("My Nuvlet 1"));
    EXPECT_TRUE(play().showsText("An empty place"));
    play().screenshot("ToyLink-View11");

    // A known toy links at once, with no question; then the way home.
    ASSERT_TRUE(play().tap("Canvas/Back"));
    ASSERT_TRUE(waitView(3));
    link(false);
    // Linking a listed toy again must not add a second entry for it.
    EXPECT_EQ(ManagerObject::app.toys.size(), 1u);
    ASSERT_TRUE(play().tap("Canvas/Close"));
    ASSERT_TRUE(app.reach("Home"));
}

TEST_F(ToyLinkScene, ReturnHomeThenUnlinkAndForgetAToy) {
    start();
    openToyLink();
    link(true);
    ASSERT_NO_FATAL_FAILURE(toHome());
    openToyLink();

    // Home again: asked first, then the toy takes them back and the app lets them go.
    ASSERT_TRUE(play().tap("Canvas/View2/Card/Panel/returnrux2"));
    play().step(20);
    EXPECT_TRUE(play().showsText("Send your characters home to your toy?"));
    play().screenshot("ToyLink-Confirm");
    ASSERT_TRUE(play().tap("Canvas/Confirm/Dialog/Panel/Buttons/yes"));
    ASSERT_TRUE(waitView(7));
    play().screenshot("ToyLink-View7");
    ASSERT_TRUE(play().tap("Canvas/View7/Card/Panel/yes"));
    ASSERT_TRUE(waitView(6));
    EXPECT_TRUE(play().showsText("Home sweet home!"));
    EXPECT_TRUE(play().showsText("Nuvlet")) << "in an English app every toy character goes by the one name";
    play().step(60);
    play().screenshot("ToyLink-View6");
    // Checks that the linked type has been left, without fixing which type takes its place.
    EXPECT_NE(ManagerObject::player->utype, Rux2App::Lib::Model::UserType::RUX2);
    EXPECT_NE(radio().received().back().find("the characters came home"), std::string::npos);
    ASSERT_TRUE(play().tap("Canvas/View6/Card/Panel/ok"));
    // The characters are gone, so the top view is now 3 and not the 2 from which they were sent
    // home.
    ASSERT_TRUE(waitView(3));

    // Linked again, then unlinked here.
    link(false);
    ASSERT_NO_FATAL_FAILURE(toHome());
    openToyLink();
    ASSERT_TRUE(play().tap("Canvas/View2/Card/Panel/resetrux2"));
    ASSERT_TRUE(play().tap("Canvas/Confirm/Dialog/Panel/Buttons/yes"));
    // Polls the state alone, so that the next check sees the very moment the view opens. waitView
    // would step on for another 30 and could hide a busy cover that went too late.
    ASSERT_TRUE(play().waitFor([&] { return scene()->state() == 9; }, 60 * 30, "the reset's answer"));
    EXPECT_FALSE(shows(play(), "Register/Busy")) << "the busy cover went before the answer opened its view";
    ASSERT_TRUE(waitView(9));
    play().screenshot("ToyLink-View9");
    EXPECT_EQ(ManagerObject::player->linkToyId, 0);

    // Forgotten: a second yes while the first is answered deletes nothing more.
    ASSERT_TRUE(play().tap("Canvas/View9/Card/Panel/ok"));
    ASSERT_TRUE(waitView(3));
    ASSERT_TRUE(play().tap("Canvas/View3/Card/Panel/tkakunin"));
    ASSERT_TRUE(waitView(11));
    ASSERT_TRUE(play().tap("Canvas/View11/Card/Panel/Toy1/Delete"));
    play().step(20);
    EXPECT_TRUE(play().showsText("Forget this toy on this phone?"));
    ASSERT_TRUE(play().tap("Canvas/Confirm/Dialog/Panel/Buttons/yes"));
    // No steps are asked for between the two taps, so the second one comes while the first is
    // still being answered.
    ASSERT_TRUE(play().tap("Canvas/Confirm/Dialog/Panel/Buttons/yes"));
    ASSERT_TRUE(waitView(10));
    play().screenshot("ToyLink-View10");
    EXPECT_TRUE(ManagerObject::app.toys.empty());
    ASSERT_TRUE(play().tap("Canvas/View10/Card/Panel/ok"));
    ASSERT_TRUE(waitView(11));
    // showsText is given part of a text elsewhere too, so the bare title here also covers "My
    // Nuvlet 1".
    EXPECT_FALSE(play().showsText("My Nuvlet"));
}

TEST_F(ToyLinkScene, AFourthToyMeetsTheThreeToyLimit) {
    // The toy list is static and may hold what an earlier test left; this test needs exactly three
    // toys.
    ManagerObject::clear();
    start();
    // Gives addresses ending in 01, 02 and 03. The "0" in front keeps two digits only while i
    // stays below ten.
    for (int i = 1; i <= 3; ++i)
        ManagerObject::app.toys.push_back(
            {.id = i, .uuid = "4E:56:4C:54:77:0" + std::to_string(i), .title = "My Nuvlet"});
    openToyLink();
    ASSERT_TRUE(play().tap("Canvas/View3/Card/Panel/tsushin"));
    ASSERT_TRUE(waitView(13));
    ASSERT_TRUE(play().tap("Canvas/View13/Card/Panel/yes"));
    // The limit is met straight after the yes, with no question about a new toy in between.
    ASSERT_TRUE(waitView(8));
    EXPECT_EQ(scene()->estate(), 3);
    EXPECT_TRUE(play().showsText("Three toys are on this phone"));
    play().screenshot("ToyLink-Error");
    // This button leads on to the toy list, unlike the ok under Buttons, which just closes a
    // notice.
    ASSERT_TRUE(play().tap("Canvas/Error/Dialog/Panel/Buttons2/check"));
    ASSERT_TRUE(waitView(11));
    EXPECT_TRUE(play().showsText("My Nuvlet 3"));
    // No record was sent, so the limit acted before the upload.
    EXPECT_EQ(count(app.commands(), 43), 0);
}

TEST_F(ToyLinkScene, APassCodeLinksACharacterAndTheCountdownRunsOut) {
    start();
    openToyLink();
    ASSERT_TRUE(play().tap("Canvas/View3/Card/Panel/callrux1"));
    play().step(20);
    EXPECT_TRUE(play().showsText("Type the 16 characters printed on your pass-code card."));
    ASSERT_TRUE(play().tap("Canvas/Confirm/Dialog/Panel/Buttons2/yes"));

    // A fifth character is cut off; the register button waits for all sixteen.
    const char* fields[] = {"Input1", "Input2", "Input3", "Input4"};
    // The first entry has five characters to prove the cut; the others have four, and 4 × 4 makes
    // the sixteen. The limit must count characters and not bytes: each of these takes three bytes
    // in UTF-8.
    const char* codes[] = {"ＡＢＣＤＥ", "あいうえ", "アイウエ", "２３４５"};
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(play().tap(std::string("Canvas/View12/Card/Panel/") + fields[i]));
        ASSERT_TRUE(play().type(codes[i]));
        play().step(2);
        if (i == 0) EXPECT_EQ(scene()->view12->getPass(), "ＡＢＣＤ");
        // After the first three fields, with 4, 8 and 12 characters in, the button must still be
        // shut; it opens at i == 3.
        EXPECT_EQ(scene()->view12->btns[1]->interactable, i == 3);
    }
    play().screenshot("ToyLink-View12");
    ASSERT_TRUE(play().tap("Canvas/View12/Card/Panel/ptouroku"));
    ASSERT_TRUE(play().waitFor([&] { return scene()->state() == 5; }, 60 * 30, "the pass code's answer"));
    EXPECT_FALSE(shows(play(), "Register/Busy")) << "the busy cover went before the answer opened its view";
    ASSERT_TRUE(waitView(5));
    EXPECT_EQ(count(app.commands(), 36), 1);
    EXPECT_EQ(ManagerObject::player->utype, Rux2App::Lib::Model::UserType::RUX);
    ASSERT_TRUE(shows(play(), "Countdown"));
    EXPECT_TRUE(play().showsText("min"));
    play().screenshot("ToyLink-Countdown");

    // Five minutes later the countdown has run out, and Home lets the character go.
    play().host().clock().advance(301);
    // The clock has jumped 301 seconds, one past 5 × 60 = 300. These steps let the scene run with
    // the new time before it is left.
    play().step(120);
    ASSERT_NO_FATAL_FAILURE(toHome());
    ASSERT_TRUE(play().waitFor([&] { return !shows(play(), "Countdown"); }, 60 * 30, "the countdown to go"));
    EXPECT_NE(ManagerObject::player->utype, Rux2App::Lib::Model::UserType::RUX);
}

TEST_F(ToyLinkScene, ALinkThatDropsOrFallsSilentEndsInTheErrorViewBooksNothingAndARetryWorks) {
    start();
    openToyLink();
    struct Case {
        standin::toy::ToySettings settings;
    };
    // In each case the toy is nearby, so the scan finds it and the fault strikes later in the
    // exchange. The last one answers, but with a bad checksum, and so has an error text of its
    // own.
    const Case cases[] = {
        {{.nearby = true, .dropsAt = "first answer"}},
        {{.nearby = true, .dropsAt = "second ack"}},
        {{.nearby = true, .silentAt = "second answer"}},
        {{.nearby = true, .badChecksum = true}},
    };
    // Linked once, so that each fault below meets a toy the phone knows, and let go again.
    link(true);
    ASSERT_NO_FATAL_FAILURE(toHome());
    openToyLink();
    ASSERT_TRUE(play().tap("Canvas/View2/Card/Panel/resetrux2"));
    ASSERT_TRUE(play().tap("Canvas/Confirm/Dialog/Panel/Buttons/yes"));
    ASSERT_TRUE(waitView(9));
    ASSERT_TRUE(play().tap("Canvas/View9/Card/Panel/ok"));
    for (const Case& fault : cases) {
        setToy(0, fault.settings);
        // The ok that closes View9 was tapped before the loop and again at the end of each round,
        // so the wait for the top view stands here and serves both.
        ASSERT_TRUE(waitView(3));
        // Read anew in each round because earlier links stay in the list. If a round starts at 1,
        // it must still be 1 after the fault and 2 after the retry.
        const int uploads = count(app.commands(), 43);
        ASSERT_TRUE(play().tap("Canvas/View3/Card/Panel/tsushin"));
        ASSERT_TRUE(waitView(13));
        ASSERT_TRUE(play().tap("Canvas/View13/Card/Panel/yes"));
        // Twice the usual time, since a silent toy is given up only when the link's own wait has
        // run out.
        ASSERT_TRUE(waitView(8, 120));
        EXPECT_TRUE(play().showsText(fault.settings.badChecksum ? "muddled" : "could not be reached"));
        EXPECT_EQ(count(app.commands(), 43), uploads) << "nothing is booked";
        play().screenshot("ToyLink-View8");
        // Has to come before the retry, which would otherwise meet the same fault.
        setToy(0, {.nearby = true});
        ASSERT_TRUE(play().tap("Canvas/View8/Card/Panel/Retry"));
        ASSERT_TRUE(waitView(5, 120));
        EXPECT_EQ(count(app.commands(), 43), uploads + 1);
        ASSERT_NO_FATAL_FAILURE(toHome());
        openToyLink();
        // Unlinked again, so that the next round opens on View3, where the scan button is.
        ASSERT_TRUE(play().tap("Canvas/View2/Card/Panel/resetrux2"));
        ASSERT_TRUE(play().tap("Canvas/Confirm/Dialog/Panel/Buttons/yes"));
        ASSERT_TRUE(waitView(9));
        ASSERT_TRUE(play().tap("Canvas/View9/Card/Panel/ok"));
    }
}

TEST_F(ToyLinkScene, BluetoothOffADeclinedToyAndWrongPassCodesEachHaveTheirNotice) {
    start();
    openToyLink();

    // Bluetooth off: the error view with its notice; the close takes only the notice away.
    radio().phone().bluetooth = false;
    radio().save();
    ASSERT_TRUE(play().tap("Canvas/View3/Card/Panel/tsushin"));
    ASSERT_TRUE(waitView(13));
    ASSERT_TRUE(play().tap("Canvas/View13/Card/Panel/yes"));
    ASSERT_TRUE(waitView(8));
    EXPECT_EQ(scene()->estate(), 1);
    EXPECT_TRUE(play().showsText("Bluetooth is off. Switch it on in the phone's settings, then try again."));
    ASSERT_TRUE(play().tap("Canvas/Error/Dialog/Panel/Buttons/ok"));
    EXPECT_EQ(scene()->estate(), 0);
    // Staying on the error view keeps the Retry button within reach.
    EXPECT_EQ(scene()->state(), 8);

    // Switched on, the retry finds a new toy; a no leaves it unlinked.
    radio().phone().bluetooth = true;
    radio().save();
    ASSERT_TRUE(play().tap("Canvas/View8/Card/Panel/Retry"));
    ASSERT_TRUE(play().waitFor([&] { return scene()->kstate() == 8; }, 60 * 30, "the new toy's question"));
    ASSERT_TRUE(play().tap("Canvas/Confirm/Dialog/Panel/Buttons/no"));
    ASSERT_TRUE(waitView(3));
    EXPECT_TRUE(ManagerObject::app.toys.empty());

    // Sixteen plain letters are no card's code and go nowhere; a card's alphabet the server does not know is refused.
    ASSERT_TRUE(play().tap("Canvas/View3/Card/Panel/callrux1"));
    ASSERT_TRUE(play().tap("Canvas/Confirm/Dialog/Panel/Buttons2/yes"));
    // The parameter is a reference to an array of four, so a braced list can be passed directly.
    // An ASSERT that fails in here leaves the lambda and not the test.
    const auto typeCode = [&](const char* const(&parts)[4]) {
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(play().tap("Canvas/View12/Card/Panel/Input" + std::to_string(i + 1)));
            ASSERT_TRUE(play().type(parts[i]));
            play().step(2);
        }
    };
    typeCode({"ABCD", "EFGH", "JKLM", "NPQR"});
    // The button goes by the number of characters alone; what they are is checked on the press,
    // which then raises notice 5.
    ASSERT_TRUE(scene()->view12->btns[1]->interactable);
    ASSERT_TRUE(play().tap("Canvas/View12/Card/Panel/ptouroku"));
    play().step(20);
    EXPECT_EQ(scene()->estate(), 5);
    EXPECT_TRUE(play().showsText("A pass code has 16 characters from the card."));
    ASSERT_TRUE(play().tap("Canvas/Error/Dialog/Panel/Buttons/ok"));
    ASSERT_TRUE(play().tap("Canvas/View12/Card/Panel/Clear"));
    // The fields are full at four characters, so they must be emptied before the second code is
    // typed.
    EXPECT_EQ(scene()->view12->getPass(), "");
    // Differs from the code accepted in the countdown test by its last character alone, 6 in place
    // of 5, so it passes the phone's check and is refused by the server.
    typeCode({"ＡＢＣＤ", "あいうえ", "アイウエ", "２３４６"});
    ASSERT_TRUE(play().tap("Canvas/View12/Card/Panel/ptouroku"));
    ASSERT_TRUE(play().waitFor([&] { return scene()->estate() == 4; }, 60 * 30, "the refusal"));
    play().step(20);
    EXPECT_TRUE(play().showsText("That pass code did not work. Check it and try again."));
    play().screenshot("ToyLink-PassRefused");
    EXPECT_EQ(scene()->state(), 12) << "the code stays to be mended";
    // The one command belongs to the second code, which proves that the plain letters were never
    // sent.
    EXPECT_EQ(count(app.commands(), 36), 1);
    EXPECT_NE(ManagerObject::player->utype, Rux2App::Lib::Model::UserType::RUX);

    ASSERT_TRUE(play().tap("Canvas/Error/Dialog/Panel/Buttons/ok"));
    EXPECT_EQ(scene()->estate(), 0);
    EXPECT_EQ(scene()->state(), 12);
    ASSERT_TRUE(play().tap("Canvas/Close"));
    ASSERT_TRUE(app.reach("Home"));
}

TEST_F(ToyLinkScene, TheHelpOverlayAndTheProgressViewHaveTheirWaysBack) {
    start();
    openToyLink();
    ASSERT_TRUE(play().tap("Canvas/Help"));
    play().step(20);
    EXPECT_TRUE(play().showsText("How to link"));
    play().screenshot("ToyLink-Help");
    ASSERT_TRUE(play().tap("Canvas/HelpView/Dialog/Panel/Button_close"));
    EXPECT_EQ(scene()->kstate(), 0);

    // The scan still finds this toy, so the question comes up; the link then stalls and holds the
    // progress view open long enough to be tested.
    setToy(0, {.nearby = true, .silentAt = "connect"});
    ASSERT_TRUE(play().tap("Canvas/View3/Card/Panel/tsushin"));
    ASSERT_TRUE(waitView(13));
    play().screenshot("ToyLink-View13");
    ASSERT_TRUE(play().tap("Canvas/View13/Card/Panel/yes"));
    ASSERT_TRUE(play().waitFor([&] { return scene()->kstate() == 8; }, 60 * 30, "the new toy"));
    ASSERT_TRUE(play().tap("Canvas/Confirm/Dialog/Panel/Buttons/yes"));
    // waitView can't be used here, because the command is pending for as long as this view is
    // wanted.
    ASSERT_TRUE(play().waitFor([&] { return scene()->state() == 4; }, 60, "the progress view"));
    play().step(60);
    play().screenshot("ToyLink-View4");
    ASSERT_TRUE(play().tap("Canvas/Back"));
    EXPECT_EQ(scene()->state(), 3);
    // Back changes the view at once but doesn't end the command, which goes on waiting for the
    // toy.
    EXPECT_TRUE(scene()->pending());
    // The two taps follow each other without waitView(13), which would not return true while the
    // first command is pending.
    ASSERT_TRUE(play().tap("Canvas/View3/Card/Panel/tsushin"));
    ASSERT_TRUE(play().tap("Canvas/View13/Card/Panel/yes"));
    EXPECT_EQ(scene()->state(), 13) << "no second command while the first runs";
    EXPECT_EQ(scene()->estate(), 6);
    play().step(20);
    EXPECT_TRUE(play().showsText("Your toy is still busy with the last job."));
    ASSERT_TRUE(play().tap("Canvas/Error/Dialog/Panel/Buttons/ok"));
    ASSERT_TRUE(play().tap("Canvas/Close"));
    ASSERT_TRUE(app.reach("Home"));
    // Outlasts the abandoned link: 60 × 40 = 2400 steps, or 40 seconds. Its answer must not bring
    // the closed scene back.
    play().step(60 * 40);
    EXPECT_EQ(play().engine().scenes().find("ToyLink"), nullptr) << "the late answer reaches no scene";
}

TEST_F(ToyLinkScene, TheToyListIsDrawnAgainOnlyOnASuccessfulAnswerAboutItAndAResultReachesItsListener) {
    start();
    openToyLink();
    ASSERT_TRUE(play().tap("Canvas/View3/Card/Panel/tkakunin"));
    ASSERT_TRUE(waitView(11));
    EXPECT_FALSE(play().showsText("Far away 1"));
    // Put into the list behind the view's back, so the row can appear only if the view draws
    // itself again.
    ManagerObject::app.toys.push_back({.id = 1, .uuid = "4E:56:4C:54:77:09", .title = "Far away"});
    // The answer is handed to the view directly. A failed one must leave the old drawing, even
    // though the list has changed.
    scene()->view11->mgettoylist(false, std::string("no list"));
    play().step(2);
    EXPECT_FALSE(play().showsText("Far away 1"));
    scene()->view11->mgettoylist(true, {});
    play().step(2);
    EXPECT_TRUE(play().showsText("Far away 1"));

    std::vector<int> results;
    auto heard = Rux2App::ToyLink::ToyLinkEventHandler::OnBLEResultEvent.add([&](int cmd) { results.push_back(cmd); });
    scene()->view11->handler->OnBLEResult(2);
    // The event is static and outlives this test, while the listener holds a reference to a local
    // vector, so it has to be removed before the test ends.
    Rux2App::ToyLink::ToyLinkEventHandler::OnBLEResultEvent.remove(heard);
    EXPECT_EQ(results, std::vector<int>{2});
}

/// A toy that stays silent when linked, the link left on its progress view for Home, and the scene opened again with
/// the toy answering once more; the first link still waits for its toy.
class AbandonedLink : public ToyLinkScene {
protected:
    // Order matters: the toy goes silent before the link starts, and answers again only after the
    // scene has been left, so the first link is still waiting when the second scene opens.
    void abandon() {
        start();
        openToyLink();
        setToy(0, {.nearby = true, .silentAt = "connect"});
        ASSERT_TRUE(play().tap("Canvas/View3/Card/Panel/tsushin"));
        ASSERT_TRUE(waitView(13));
        ASSERT_TRUE(play().tap("Canvas/View13/Card/Panel/yes"));
        ASSERT_TRUE(play().waitFor([&] { return scene()->kstate() == 8; }, 60 * 30, "the new toy"));
        ASSERT_TRUE(play().tap("Canvas/Confirm/Dialog/Panel/Buttons/yes"));
        ASSERT_TRUE(play().waitFor([&] { return play().showsText("Talking to your toy…"); }, 60, "the progress view"));
        play().step(60);
        ASSERT_TRUE(play().tap("Canvas/Close"));
        ASSERT_TRUE(app.reach("Home"));
        setToy(0, {.nearby = true});
        openToyLink();
    }
    /// Lets the abandoned link run out of time waiting for its toy.
    void outwait() { play().step(60 * 35); }
    // Counts log lines by a part of their text. A link that stalls at the connection never gets as
    // far as a start packet, so the abandoned one adds nothing.
    int startPackets() {
        return int(std::count_if(radio().received().begin(), radio().received().end(), [](const std::string& line) {
            return line.find("took the start packet") != std::string::npos;
        }));
    }
};

TEST_F(AbandonedLink, ASecondLinkIsToldTheToyIsBusyAndLinksOnceTheFirstHasEnded) {
    abandon();
    ASSERT_TRUE(play().tap("Canvas/View3/Card/Panel/tsushin"));
    ASSERT_TRUE(waitView(13));
    ASSERT_TRUE(play().tap("Canvas/View13/Card/Panel/yes"));
    ASSERT_TRUE(waitView(8));
    EXPECT_TRUE(play().showsText("Your toy is still busy with the last job."));
    play().screenshot("ToyLink-Busy");

    outwait();
    ASSERT_TRUE(play().tap("Canvas/View8/Card/Panel/Retry"));
    // The abandoned link never entered the toy in the list, so the question is asked again.
    ASSERT_TRUE(play().waitFor([&] { return scene()->kstate() == 8; }, 60 * 30, "the new toy"));
    ASSERT_TRUE(play().tap("Canvas/Confirm/Dialog/Panel/Buttons/yes"));
    ASSERT_TRUE(waitView(5));
    EXPECT_TRUE(play().showsText("Hello!"));
    EXPECT_EQ(startPackets(), 1) << "one transfer took the toy's connection";
    EXPECT_EQ(count(app.commands(), 43), 1);
    EXPECT_EQ(ManagerObject::app.toys.size(), 1u);
    EXPECT_EQ(play().find("blethread"), nullptr);
}

TEST_F(AbandonedLink, APassCodeWaitsItsTurnAndChangesNothingMeanwhile) {
    abandon();
    // Starts from View3 and is used twice, so the test has to come back to that view before the
    // second call.
    const auto typeCode = [&] {
        ASSERT_TRUE(play().tap("Canvas/View3/Card/Panel/callrux1"));
        ASSERT_TRUE(play().tap("Canvas/Confirm/Dialog/Panel/Buttons2/yes"));
        const char* codes[] = {"ＡＢＣＤ", "あいうえ", "アイウエ", "２３４５"};
        for (int i = 0; i < 4; ++i) {
            ASSERT_TRUE(play().tap("Canvas/View12/Card/Panel/Input" + std::to_string(i + 1)));
            ASSERT_TRUE(play().type(codes[i]));
            play().step(2);
        }
        ASSERT_TRUE(play().tap("Canvas/View12/Card/Panel/ptouroku"));
    };
    typeCode();
    ASSERT_TRUE(play().waitFor([&] { return scene()->estate() == 6; }, 60 * 5, "the busy notice"));
    play().step(20);
    EXPECT_TRUE(play().showsText("Your toy is still busy with the last job."));
    // The code was turned away on the phone while the old link held its turn; nothing reached the
    // server.
    EXPECT_EQ(count(app.commands(), 36), 0);
    EXPECT_NE(ManagerObject::player->utype, Rux2App::Lib::Model::UserType::RUX);
    ASSERT_TRUE(play().tap("Canvas/Error/Dialog/Panel/Buttons/ok"));

    outwait();
    // Closing the notice leaves the pass-code view open, so one step back is needed to reach the
    // button that typeCode taps first.
    ASSERT_TRUE(play().tap("Canvas/Back"));
    ASSERT_TRUE(waitView(3));
    typeCode();
    ASSERT_TRUE(waitView(5));
    EXPECT_EQ(count(app.commands(), 36), 1);
    EXPECT_EQ(ManagerObject::player->utype, Rux2App::Lib::Model::UserType::RUX);
    EXPECT_TRUE(ManagerObject::app.toys.empty()) << "the abandoned link ended without linking";
}

}  // namespace
}  // namespace nuvlet::testing
