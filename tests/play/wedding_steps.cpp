/*
 * Carries a couple from the proposal in the town through the wedding and back to Home. The
 * player's side is played by taps, while the partner's side is played by requests sent from its
 * phone. The two steps follow each other: the first ends once the Marriage scene is reached, where
 * the second finds its ready buttons.
 */
#include "tests/play/wedding_steps.h"

#include <gtest/gtest.h>

#include "engine/scene/scene.h"
#include "frame/manager_object.h"
#include "frame/model/prefs_utils.h"
#include "frame/model/records.h"
#include "tests/play/app_steps.h"
#include "tests/play/town_people.h"

namespace nuvlet::testing::steps {
namespace {

using Rux2App::Lib::Model::ProposeData;
using Rux2App::Lib::Utils::PrefsUtils;

/// What the partner's phone hears of the town, until it brings a proposal.
std::optional<ProposeData> proposalFor(AppPlayer& app, const AppPlayer::Phone& partner) {
    const auto reply = app.send(partner, 14, {{"a", "0"}, {"o", 0}, {"d", ""}});
    const auto cast = reply.value("CastList", nlohmann::ordered_json::object());
    // Gives the first entry of kind 4. A reply without a cast list is read as an empty one and
    // gives nothing, so the caller can ask again.
    for (const auto& [id, entry] : cast.items())
        if (entry.value("cast_kind", 0) == 4)
            return PrefsUtils::DeserializeBase64url<ProposeData>(entry.value("cast_data", std::string()));
    return std::nullopt;
}

}  // namespace

void proposeInTown(AppPlayer& app, const AppPlayer::Phone& partner) {
    Harness& play = app.play();
    // A fatal failure inside a helper returns from that helper alone; this wrapper makes it end
    // the step here too.
    ASSERT_NO_FATAL_FAILURE(people::tapUser(app, partner.user));
    ASSERT_TRUE(play.waitFor([&] { return pressable(play, "Button_propose"); }, 60 * 30, "the partner's profile"));
    play.step(30);
    ASSERT_TRUE(play.tap("Button_propose"));
    play.step(10);
    ASSERT_TRUE(play.tap(people::pathUnder(play, "ProposeQuestion", "Button_red_hai")));
    ASSERT_TRUE(play.waitFor([&] { return play.engine().scenes().find("Propose") != nullptr; }, 60 * 5, "the ask"));

    std::optional<ProposeData> asked;
    int frames = 0;
    ASSERT_TRUE(play.waitFor(
        [&] {
            // Asks the phone's side once in 60 frames, first at frame 60. The wait ends when a
            // proposal is held, so the checks below have one to read.
            if (++frames % 60 == 0) asked = proposalFor(app, partner);
            return asked.has_value();
        },
        60 * 20, "the proposal at the partner's phone"));
    EXPECT_EQ(asked->fromuid, Rux2App::Lib::ManagerObject::app.userId);
    EXPECT_EQ(asked->touid, partner.user);
    ASSERT_NO_FATAL_FAILURE(people::answerProposal(app, partner, true));
    ASSERT_TRUE(app.reach("Marriage", 90));
}

void playWedding(AppPlayer& app) {
    Harness& play = app.play();
    for (const char* ready : {"EventJyunbi", "EventJyunbi2"}) {
        // Both panels have a button of this name, so the path is taken from the panel whose turn
        // it is.
        const std::string button = people::pathUnder(play, ready, "Button_jyunbi");
        ASSERT_TRUE(play.waitFor([&] { return pressable(play, button); }, 60 * 30, ready));
        play.step(20);
        ASSERT_TRUE(play.tap(button));
    }
    // Waits for either ending, so a failed wedding is reported by the next check at once and not
    // after 14400 frames.
    ASSERT_TRUE(play.waitFor([&] { return pressable(play, "ButtonSeikou") || shows(play, "EventSippai"); }, 60 * 240,
                             "the wedding's end"));
    ASSERT_TRUE(pressable(play, "ButtonSeikou")) << "the wedding reached the toy";
    play.step(30);
    EXPECT_TRUE(play.showsText("Congratulations!"));
    ASSERT_TRUE(play.tap("ButtonSeikou"));
    ASSERT_TRUE(app.reach("Home"));
}

}  // namespace nuvlet::testing::steps
