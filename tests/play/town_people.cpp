/*
 * Plays the part of other children in the town: it builds their toys' records, sends requests from
 * their phones, and drives the player's own screen to meet them. A phone must have its toy's
 * record sent up and have entered the town before its character can be tapped or its proposal can
 * arrive. Requests go straight through the app player, while taps wait until their target is
 * really on the screen. Objects that share a name are told apart by a full path.
 */
#include "tests/play/town_people.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/draw/camera.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "frame/manager_object.h"
#include "frame/model/prefs_utils.h"
#include "frame/model/records.h"
#include "scenes/town/town/camera_behaviour.h"
#include "scenes/town/town/town_main.h"
#include "tests/play/app_steps.h"

namespace nuvlet::testing::people {
namespace {

using Json = nlohmann::ordered_json;
using Rux2App::Lib::Model::ProposeData;
using Rux2App::Lib::Utils::PrefsUtils;

// The request numbers that a phone sends; kPropose travels as text in the "a" field of a
// TownAction.
enum Command { EnterTown = 13, TownAction = 14 };
constexpr int kPropose = 4;

Rux2App::Town::TownMain* town(Harness& play) {
    engine::Scene* scene = play.engine().scenes().find("Town");
    engine::Node* root = scene ? scene->find("Town") : nullptr;
    return root ? root->get<Rux2App::Town::TownMain>() : nullptr;
}

// Recurses up to the root, so a Button under Panel under Canvas gives "Canvas/Panel/Button".
std::string pathOf(const engine::Node& node) {
    return node.parent() ? pathOf(*node.parent()) + "/" + node.name() : node.name();
}

// Searches depth first and in child order, so a match deep in the first child comes before a
// direct child further on. The starting node itself is not tested.
const engine::Node* below(const engine::Node& node, std::string_view name) {
    for (const engine::Node& child : node.children()) {
        if (child.name() == name) return &child;
        if (const engine::Node* found = below(child, name)) return found;
    }
    return nullptr;
}

// A reply without ResultDetail reads as -1 and fails like a refusal. The failure ends this
// function alone; a caller that must stop has to check for it.
void sendProposal(AppPlayer& app, const AppPlayer::Phone& phone, const ProposeData& proposal, int to) {
    const Json reply =
        app.send(phone, TownAction,
                 {{"a", std::to_string(kPropose)}, {"d", PrefsUtils::SerializeBase64url(proposal)}, {"o", to}});
    ASSERT_EQ(reply.value("ResultDetail", -1), 0) << reply.dump();
}

}  // namespace

Rux2App::ToyRecord grownUp(std::string nickname, std::string name, int sex, int seed) {
    Rux2App::ToyRecord record{.english = true,
                              .nickname = std::move(nickname),
                              .random1 = 600 + seed,
                              .random3 = 90 + seed,
                              .sex = sex,
                              .age = 3};
    // Seed 2 gives part id 14 + 2 * 3 = 20 and palette 2, so characters made from different seeds
    // look different.
    const int id = 14 + seed * 3;
    record.chara1 = {.parts = {id, id, id, id}, .palettes = {seed, seed, seed}, .name = std::move(name)};
    return record;
}

AppPlayer::Phone inTown(AppPlayer& app, const Rux2App::ToyRecord& record) {
    const AppPlayer::Phone phone = steps::childWithToy(app, record);
    enterTown(app, phone);
    return phone;
}

void enterTown(AppPlayer& app, const AppPlayer::Phone& phone) {
    // Each visit is a request of its own, stamped later than the last, or the server would take it for a replay.
    static int visits = 0;
    // The counter is shared by all phones: the first visit is stamped 1798000000 and the next
    // 1798000060, whichever phone makes it.
    const Json entered = app.send(phone, EnterTown, {{"t", 1798000000 + 60 * visits++}});
    EXPECT_EQ(entered.value("ResultDetail", -1), 0) << entered.dump();
}

// Works in two stages: it drags the street until the character is well inside the screen, then
// waits for a moment when nobody stands in front of it. The user must already have entered the
// town, or the first wait runs out.
void tapUser(AppPlayer& app, int user) {
    Harness& play = app.play();
    Rux2App::Town::TownMain* main = town(play);
    ASSERT_NE(main, nullptr);
    const std::string key = "c" + std::to_string(user);
    // User 7 is listed in the cast as "c7", and its node under TownUsers has the same name.
    ASSERT_TRUE(play.waitFor([&] { return main->cast().contains(key); }, 60 * 12, "the user in the town"));
    const std::string target = "Town/TownUsers/" + key + "/Charas/col1";
    engine::Node* users = play.find("Town/TownUsers");
    const auto screenX = [&](const engine::Node& at) { return main->cb->cam->worldToScreenPoint(at.position()).x; };
    // Where a character counts as well in sight, measured on a 1820-pixel screen and scaled to this one.
    const float unit = float(play.engine().screen().width) / 1820.f;
    // A drag must start on the street, away from every character, or it would be a tap on one.
    for (int i = 0; i < 24; ++i) {
        engine::Node* node = play.find(target);
        ASSERT_NE(node, nullptr);
        const float x = screenX(*node);
        // On a screen 910 pixels wide the unit is 0.5, so the character counts as in sight between
        // 200 and 710.
        if (x > 400 * unit && x < 1420 * unit) break;
        std::string from;
        // Runs over every user's two possible character nodes but keeps the first that is active
        // and between 100 and 1720 units across; from.empty() shuts out the later ones.
        for (engine::Node& each : users->children())
            for (const char* charas : {"/Charas/col1", "/PlayerCharas/col1"})
                if (engine::Node* hit = play.find("Town/TownUsers/" + each.name() + charas);
                    from.empty() && hit && hit->activeInHierarchy() && screenX(*hit) > 100 * unit &&
                    screenX(*hit) < 1720 * unit)
                    from = "Town/TownUsers/" + each.name() + charas;
        ASSERT_FALSE(from.empty()) << "no character to drag the street from";
        // The street's camera shows the same height on every screen, so a drag moves it as far on each.
        const float far = std::abs(x - 910 * unit) > 1200 ? 240.f : 140.f;
        play.drag(from, {x < 400 * unit ? far : -far, 0}, 6);
        play.step(60);
    }
    // Characters wander and pass in front of one another: the tap waits until the ray from the finger meets this
    // character first, as the town's own tap does.
    play.step(60);
    for (int tries = 0; tries < 120; ++tries) {
        engine::Node* node = play.find(target);
        ASSERT_NE(node, nullptr);
        // Aims 0.55 above the node's position. The ray and the tap use the same pixel with no
        // frame stepped between them, so what the ray met is still what the finger meets.
        const engine::Vec2 pixel = main->cb->cam->worldToScreenPoint(node->position() + engine::Vec3{0, 0.55f, 0});
        const auto hit = engine::Physics::raycast(play.engine(), main->cb->cam->screenPointToRay(pixel),
                                                  Rux2App::Town::CameraBehaviour::kRayLength,
                                                  1u << Rux2App::Town::CameraBehaviour::kTapLayer);
        if (hit && &hit->collider->node() == node) {
            play.tapAt(pixel);
            return;
        }
        play.step(10);
    }
    FAIL() << "the user's character stays hidden behind others";
}

// The answer keeps the direction of the question, from the player to the phone's user, although it
// is the phone that sends it. The result is 1 for yes and 2 for no.
void answerProposal(AppPlayer& app, const AppPlayer::Phone& phone, bool yes) {
    const int player = Rux2App::Lib::ManagerObject::app.userId;
    sendProposal(app, phone,
                 {.fromuid = player, .fromcindex = 0, .touid = phone.user, .tocindex = 0, .result = yes ? 1 : 2},
                 player);
}

void propose(AppPlayer& app, const AppPlayer::Phone& phone) {
    const int player = Rux2App::Lib::ManagerObject::app.userId;
    sendProposal(app, phone, {.fromuid = phone.user, .fromcindex = 0, .touid = player, .tocindex = 0}, player);
}

void openProposal(Harness& play) {
    std::string reply;
    ASSERT_TRUE(play.waitFor(
        [&] {
            // The bell is tapped only while the list is hidden, so an open list is left alone as
            // the wait repeats.
            if (!shows(play, "NotifyList") && steps::pressable(play, "Button_notify")) play.tap("Button_notify");
            // Looks through InfoItem0 to InfoItem19 and takes the first reply button that can be
            // pressed.
            for (int entry = 0; entry < 20 && reply.empty(); ++entry) {
                const std::string button = pathUnder(play, "InfoItem" + std::to_string(entry), "btnReply");
                if (steps::pressable(play, button)) reply = button;
            }
            return !reply.empty();
        },
        60 * 15, "the proposal in the bell's list"));
    play.step(20);
    ASSERT_TRUE(play.tap(reply));
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "ReplyPropose"); }, 60, "the reply window"));
}

void exchangeProfiles(Harness& play, const std::string& shot) {
    const auto exchanging = [&] { return play.engine().scenes().find("Profile_exchange") != nullptr; };
    ASSERT_TRUE(play.waitFor([&] { return shows(play, "Button_exchange"); }, 60 * 10, "the exchange button"));
    play.step(20);
    ASSERT_TRUE(play.tap("Button_exchange"));
    // The path is worked out once, right after the tap, so the dialog's nodes must exist by then;
    // the wait below repeats only the check that the button shows.
    const std::string yes = pathUnder(play, "ProfileExchangeDialog", "Button_yes");
    ASSERT_TRUE(play.waitFor([&] { return shows(play, yes); }, 60, "the question"));
    ASSERT_TRUE(play.tap(yes));
    // The start has to be seen first: before the exchange scene loads, the wait for its end would
    // be met at once.
    ASSERT_TRUE(play.waitFor(exchanging, 60 * 5, "the exchange"));
    play.step(60 * 2);
    if (!shot.empty()) play.screenshot(shot);
    ASSERT_TRUE(play.waitFor([&] { return !exchanging(); }, 60 * 20, "the exchange's end"));
}

std::string pathUnder(Harness& play, std::string_view under, std::string_view name) {
    const engine::Node* root = play.find(under);
    const engine::Node* found = root ? below(*root, name) : nullptr;
    return found ? pathOf(*found) : "";
}

}  // namespace nuvlet::testing::people
