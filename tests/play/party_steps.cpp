/*
 * Takes a player from the town into the party, answers its consultations and follows the party
 * until another scene has taken its place. Everything goes through the harness: taps and drags go
 * in, and the scene tree is read back after the frames have been stepped. The controller is looked
 * up again whenever it is needed and not kept, because the party's scene can unload between two
 * frames.
 */
#include "tests/play/party_steps.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "scenes/party/machicon/machicon.h"
#include "scenes/town/town/camera_behaviour.h"
#include "scenes/town/town/town_main.h"
#include "tests/play/app_steps.h"

namespace nuvlet::testing::steps {

using Rux2App::MachiCon::MachiCon;
using Rux2App::MachiCon::statusJobCount;

MachiCon* party(Harness& play) {
    engine::Scene* scene = play.engine().scenes().find("MachiCon");
    engine::Node* canvas = scene ? scene->find("Canvas") : nullptr;
    return canvas ? canvas->get<MachiCon>() : nullptr;
}

void enterParty(AppPlayer& app) {
    Harness& play = app.play();
    auto* main = town(play);
    ASSERT_NE(main, nullptr);
    // A drag to the right takes the camera towards lower x; the loop ends at -18 or after eight
    // drags.
    for (int i = 0; i < 8 && main->cb->node().position().x > -18; ++i) {
        ASSERT_TRUE(play.drag("Town/Ground", {700, 0}, 8));
        play.step(60);
    }
    ASSERT_TRUE(play.tap("Town/Street/nuvmachikon/House"));
    ASSERT_TRUE(app.reach("MachiCon", 60));
}

void answerConsultation(Harness& play, int choice, const std::string& shot) {
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "EventSoudanYesNew"); }, 60 * 150, "the consultation"));
    play.step(10);
    if (!shot.empty()) play.screenshot(shot);
    // No answer means letting 360 frames pass, six seconds at 60 frames each.
    if (choice == noAnswer)
        play.step(60 * 6);
    else
        ASSERT_TRUE(play.tap(choice ? "EventSoudanYesNew" : "EventSoudanNoNew"));
}

PartyEnd partyEnding(Harness& play, bool confirm, int seconds) {
    PartyEnd end;
    play.waitFor(
        [&] {
            if (MachiCon* show = party(play)) {
                const char* button = confirm ? "Button_hai" : "Button_iie";
                if (shows(play, "EventKakunin") && shows(play, button)) play.tap(button);
                if (show->jobCount == statusJobCount::machiconJobCount315) tapAward(play);
                end.paired = show->paired();
                end.partner = show->partnerSlot();
                // While the controller exists the wait goes on, so the pairing kept is the last
                // one read before the party went.
                return false;
            }
            // With several of these loaded, the later label wins.
            for (const char* label : {"Marriage", "MarriageDate", "Town"})
                if (play.engine().scenes().find(label)) end.scene = label;
            return !end.scene.empty();
        },
        seconds * 60, "the party's end");
    return end;
}

}  // namespace nuvlet::testing::steps
