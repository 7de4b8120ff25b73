#include "tests/play/wedding_steps.h"

#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "engine/scene/scene.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/model/prefs_utils.h"
#include "frame/model/records.h"
#include "scenes/town/town/camera_behaviour.h"
#include "scenes/town/town/town_main.h"
#include "scenes/town/town/town_user.h"
#include "scenes/town/town/walkers.h"
#include "tests/play/app_steps.h"

namespace nuvlet::testing::steps {
namespace {

using Rux2App::Lib::Model::ProposeData;
using Rux2App::Lib::Utils::PrefsUtils;

/// What the partner's phone hears of the town, until it brings a proposal.
std::optional<ProposeData> proposalFor(AppPlayer& app, const AppPlayer::Phone& partner) {
    const auto reply = app.send(partner, 14, {{"a", "0"}, {"o", 0}, {"d", ""}});
    const auto cast = reply.value("CastList", nlohmann::ordered_json::object());
    for (const auto& [id, entry] : cast.items())
        if (entry.value("cast_kind", 0) == 4)
            return PrefsUtils::DeserializeBase64url<ProposeData>(entry.value("cast_data", std::string()));
    return std::nullopt;
}

}  // namespace

void proposeInTown(AppPlayer& app, const AppPlayer::Phone& partner) {
    Harness& play = app.play();
    const int self = Rux2App::Lib::ManagerObject::player->id();
    ASSERT_EQ(app.send(partner, 13).value("ResultDetail", -1), 0) << "the partner comes into the town";
    const std::string key = "c" + std::to_string(partner.user);
    ASSERT_TRUE(play.waitFor(
        [&] {
            auto* user = town(play) ? town(play)->castUser(key) : nullptr;
            return user && user->GetReady();
        },
        60 * 20, "the partner in the street"));
    Rux2App::Town::TownUser& them = *town(play)->castUser(key);
    ASSERT_NO_FATAL_FAILURE(tapInTown(app, them.charaAct->col1->path()));
    ASSERT_TRUE(play.waitFor([&] { return pressable(play, pathIn(play, "Profile_town", "Button_propose")); }, 60 * 30,
                             "the partner's profile with its proposal"));
    play.step(30);
    ASSERT_TRUE(play.tap(pathIn(play, "Profile_town", "Button_propose")));
    play.step(10);
    ASSERT_TRUE(play.tap(pathIn(play, "Profile_town", "Button_red_hai", "ProposeQuestion")));
    ASSERT_TRUE(play.waitFor([&] { return play.engine().scenes().find("Propose") != nullptr; }, 60 * 5, "the ask"));

    std::optional<ProposeData> asked;
    int frames = 0;
    ASSERT_TRUE(play.waitFor(
        [&] {
            if (++frames % 60 == 0) asked = proposalFor(app, partner);
            return asked.has_value();
        },
        60 * 20, "the proposal at the partner's phone"));
    EXPECT_EQ(asked->fromuid, self);
    EXPECT_EQ(asked->touid, partner.user);
    asked->result = 1;
    const auto answered =
        app.send(partner, 14, {{"a", "4"}, {"o", self}, {"d", PrefsUtils::SerializeBase64url(*asked)}});
    ASSERT_EQ(answered.value("ResultCode", -1), 0) << "the partner says yes";
    ASSERT_TRUE(app.reach("Marriage", 90));
}

void playWedding(AppPlayer& app) {
    Harness& play = app.play();
    for (const char* ready : {"EventJyunbi", "EventJyunbi2"}) {
        const std::string button = pathIn(play, "Marriage", "Button_jyunbi", ready);
        ASSERT_TRUE(play.waitFor([&] { return pressable(play, button); }, 60 * 30, ready));
        play.step(20);
        ASSERT_TRUE(play.tap(button));
    }
    const std::string home = pathIn(play, "Marriage", "ButtonSeikou");
    ASSERT_TRUE(
        play.waitFor([&] { return pressable(play, home) || shows(play, pathIn(play, "Marriage", "EventSippai")); },
                     60 * 240, "the wedding's end"));
    ASSERT_TRUE(pressable(play, home)) << "the wedding reached the toy";
    play.step(30);
    EXPECT_TRUE(play.showsText("Congratulations!"));
    ASSERT_TRUE(play.tap(home));
    ASSERT_TRUE(app.reach("Home"));
}

}  // namespace nuvlet::testing::steps
