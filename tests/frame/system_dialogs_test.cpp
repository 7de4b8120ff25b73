/*
 * Checks the dialogs for alerts, links, pictures and system errors as the full view service shows
 * them. The fixture starts the service and settles on Home, because the dialogs belong to the view
 * manager. A test opens one by label with hear as the callback, inspects its nodes, taps a button
 * and finds the button's number in answers. The error panel is only photographed, with no
 * expectations on its content.
 */
#include "frame/view/system_dialogs.h"
#include "engine/ui/image.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/palette.h"
#include "frame/view/theme/skin.h"
#include "frame_fixture.h"

namespace Rux2App::testing {
namespace {

class SystemDialogsTest : public FrameTest {
protected:
    SystemDialogsTest() {
        view->init();
        view->change("Home", {});
        settle();
    }
    Node& dialog(const char* label) {
        // Labels and dialogs are parallel lists, so the position of the label picks the node. The
        // label has to be one of dialogLabels.
        const auto slot = std::find(View::ViewManager::dialogLabels.begin(), View::ViewManager::dialogLabels.end(),
                                    std::string_view(label));
        return *view->dialogs[std::size_t(slot - View::ViewManager::dialogLabels.begin())];
    }
    std::vector<int> answers;
    // Answers pile up over a test, so those that open several dialogs look at the last entry or
    // expect the whole list.
    View::DialogCallback hear = [this](int answer) { answers.push_back(answer); };
};

TEST(AlertTextTest, ByKindAndCode) {
    struct Case {
        const char* kind;
        int code;
        const char* text;
    };
    // A pair without a text of its own falls back to kind and code joined by a colon, as with
    // town:0. The xminigame row shows that merely containing a known kind is not enough to get its
    // text.
    const Case cases[] = {
        {"minigame2", 4, "Arcade is presently closed."},
        {"xminigame", 4, "xminigame:4"},
        {"machicon", 2, "Your My Nuv character has left the Nuv ♥ Party since you were inactive."},
        {"town", 5, "Your My Nuv character has left Town since you were inactive."},
        {"town", 0, "town:0"},
        {"pointshop", 3, "イベントポイントが不足しています。"},
    };
    for (const Case& c : cases) EXPECT_EQ(Title::alertText(c.kind, c.code), c.text);
}

TEST_F(SystemDialogsTest, AnAlertWithOnlyItsKindShowsTheKindAndZero) {
    view->dialog("alert", {"town"}, hear);
    auto* alert = dialog("alert").get<Title::TitleAlert>();
    EXPECT_EQ(alert->title->text(), "Error");
    // The code was left out of the arguments, so it counts as 0, for which town has no text.
    EXPECT_EQ(alert->message->text(), "town:0");
    view->dialog("alert", {"machicon", 1}, hear);
    shot("alert");
    // The alert was opened twice but is answered once: the single tap gives a single 0.
    tap(*dialog("alert").find("Alert/Panel/Button_back"));
    EXPECT_EQ(answers, std::vector<int>{0});
}

TEST_F(SystemDialogsTest, OpenUrlOpensOnlyWebAndMailAddresses) {
    struct Case {
        const char* url;
        int index;
        const char* button;
        int answer;
        bool opened;
    };
    // The market address is confirmed with OK and still answers 1, but nothing is opened, so the
    // answer tells which button was tapped and not whether a page came up. Index 5 has no text of
    // its own and shows the first one.
    const Case cases[] = {
        {"https://nuvlet.example/help", 0, "Button_ok", 1, true},
        {"mailto:help@nuvlet.example", 1, "Button_ok", 1, true},
        {"market://details?id=app", 1, "Button_ok", 1, false},
        {"https://nuvlet.example/news", 5, "Button_cancel", 0, false},
    };
    for (const Case& c : cases) {
        // The host's list of opened addresses grows over the whole loop, so each case compares
        // with the count taken before it.
        const std::size_t before = host.system().opened().size();
        view->dialog("openurl", {c.url, c.index}, hear);
        auto* opener = dialog("openurl").get<Title::OpenURLBehaviour>();
        const int shown = c.index < 2 ? c.index : 0;
        EXPECT_TRUE(opener->InfoTexts[std::size_t(shown)]->activeSelf());
        EXPECT_FALSE(opener->InfoTexts[std::size_t(1 - shown)]->activeSelf());
        if (c.index == 0) shot("openurl");
        tap(*dialog("openurl").find(std::string("OpenUrl/Panel/") + c.button));
        EXPECT_EQ(answers.back(), c.answer) << c.url;
        EXPECT_EQ(host.system().opened().size(), before + (c.opened ? 1 : 0)) << c.url;
    }
}

TEST_F(SystemDialogsTest, TheImageDialogShowsOnlyItsLatestPicture) {
    const auto picture = [](Color colour) {
        return Title::PictureTemplate([colour](Node& node) {
            Node& card = theme::group(node, "Card", {0, 0}, {720, 540});
            card.add<Image>(theme::skin::plate(colour, 40, 6)).type = Image::Type::Sliced;
            theme::icon(node, "Icon", {.glyph = "🎁", .size = 200});
        });
    };
    view->dialog("image", {picture(theme::palette::sun)}, hear);
    view->dialog("image", {picture(theme::palette::lilac)}, hear);
    // Both pictures were requested without a step between them. After this one, only the second
    // may be left under the root.
    host.step();
    Node& root = *dialog("image").find("Image/Panel/Image");
    EXPECT_EQ(root.childCount(), 1);
    shot("image");
    tap(*dialog("image").find("Image/Panel/Button_back"));
    EXPECT_EQ(answers, std::vector<int>{0});
}

TEST_F(SystemDialogsTest, TheErrorPanelsFourPictures) {
    const std::pair<const char*, std::string> states[] = {{"m1", "rest"}, {"m2", "busy"}, {"err", "lost"}};
    for (const auto& [code, name] : states) {
        view->systemError(code, "");
        shot("syserr-" + name);
    }
    // Set before the error is raised, so that this shot is taken with a debug code in place,
    // unlike the three before it.
    ManagerObject::app.debugCode = 1;
    view->systemError(12, 4);
    shot("syserr-code");
    view->add("Propose", {});
    host.step(3);
    shot("loading2");
}

}  // namespace
}  // namespace Rux2App::testing
