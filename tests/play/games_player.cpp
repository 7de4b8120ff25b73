/*
 * Plays the mini-games by reading what the scene shows, such as sprites and positions, and turning
 * it into taps. catchWell and serveWell run while the game is in its Play state, asking
 * catchTarget or orderShown for the next move, and finishResult then clears the awards and the
 * reward up to the back button. Outcomes come back as return values, so the caller has to check
 * them. Characters and scenes are set directly through the app's managers, which must exist by
 * then.
 */
#include "tests/play/games_player.h"

#include <algorithm>
#include <cmath>

#include "engine/engine.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "scenes/games/arcade/arcade_game.h"
#include "scenes/games/minigame2/minigame2.h"
#include "toy/data/chara_management.h"

namespace nuvlet::testing {

bool played(Harness& play, const std::string& clip) {
    for (const auto& sound : play.sounds())
        if (sound.clip == clip) return true;
    return false;
}

// Insists on the terms, so it returns false on a phone that has already agreed to them. Pop-ups
// that Home opens are left up.
bool reachHome(AppPlayer& app) {
    Harness& play = app.launch();
    if (!play.waitFor([&] { return shows(play, "doui"); }, 600, "the agree button") || !play.tap("doui")) return false;
    if (!play.waitFor([&] { return shows(play, "tapstart"); }, 120, "the tap prompt") || !play.tap("View2"))
        return false;
    return app.reach("Home");
}

// A negative `twin` clears the second character instead of keeping the former one.
void giveCharacters(int first, int twin) {
    auto& player = *Rux2App::Lib::ManagerObject::player;
    player.chara1 = Rux2App::CharaManagement::GetPureChara(first);
    player.chara2 = twin >= 0 ? Rux2App::CharaManagement::GetPureChara(twin) : nullptr;
}

// The label serves both as the view service's target and as the name of the scene to wait for.
bool openScene(AppPlayer& app, const std::string& label, engine::Values parameter) {
    Rux2App::Lib::ManagerObject::view->change(label, std::move(parameter));
    return app.reach(label);
}

void closeOverlays(Harness& play) {
    // Nothing is tapped under the busy cover or the error panel.
    if (shows(play, "Register/Busy") || shows(play, "Register/SystemError")) return;
    // The earned awards come one by one; between two the dialog is parked above the screen.
    engine::Node* clear = play.find("Canvas/clear_dialog/base");
    if (clear && clear->activeInHierarchy() && clear->localPosition().y == 0)
        play.tap("Canvas/clear_dialog/base/Button_blue_tojiru");
    if (shows(play, "Canvas/Achieve_list/Button_blue_tojiru") && shows(play, "Canvas/Dimmer"))
        play.tap("Canvas/Achieve_list/Button_blue_tojiru");
}

// Asks for loaded scenes, not visible dialogs, so an award parked between two showings still
// counts as present.
bool overlaysGone(Harness& play) {
    return !play.engine().scenes().find("Achieve_Clear") && !play.engine().scenes().find("Achieve2");
}

int orderShown(Harness& play, bool right) {
    engine::Node* asked = play.find("Canvas/game/fukidashi/menu");
    if (!asked || !asked->activeInHierarchy()) return -1;
    const engine::SpritePtr treat = asked->get<engine::Image>()->sprite;
    int other = -1;
    for (int item = 0; item < 8; ++item) {
        engine::Node* button = play.find("Canvas/game/menu/menu" + std::to_string(item + 1));
        if (!button || !button->activeInHierarchy()) continue;
        // Buttons are compared with the order by sprite. If the order matches "menu3", right gives
        // 2, and wrong gives 0 when "menu1" is active with another sprite.
        if ((button->get<engine::Image>()->sprite == treat) == right) return item;
        other = item;
    }
    return right ? -1 : other;
}

CatchSky catchSky(Harness& play) {
    CatchSky sky;
    engine::Node* items = play.find("Canvas/base/game/Items");
    engine::Node* bomb = play.find("Canvas/base/game/item_5");
    if (!items || !bomb) return sky;
    // Bombs are told from prizes by sharing the sprite of this one item.
    const engine::SpritePtr bad = bomb->get<engine::Image>()->sprite;
    for (engine::Node& item : items->children()) {
        const engine::Vec3 at = item.localPosition();
        // Caught prizes stay where they were caught, and missed ones bounce on the floor.
        if (at.y <= -345 || at.y > 560) continue;
        (item.get<engine::Image>()->sprite == bad ? sky.bad : sky.good).push_back(at);
    }
    const auto lowest = [](const engine::Vec3& a, const engine::Vec3& b) { return a.y < b.y; };
    // The lowest comes first, as it is the next to land.
    std::sort(sky.good.begin(), sky.good.end(), lowest);
    std::sort(sky.bad.begin(), sky.bad.end(), lowest);
    return sky;
}

std::optional<float> catchTarget(Harness& play, float petX) {
    const CatchSky sky = catchSky(play);
    // Bombs go before prizes. With the pet at 100, a bomb at 250 sends it to -150 and one at 0
    // sends it to 400.
    for (const engine::Vec3& bomb : sky.bad)
        if (bomb.y < 0 && std::abs(bomb.x - petX) < 220) return bomb.x > petX ? bomb.x - 400 : bomb.x + 400;
    for (const engine::Vec3& prize : sky.good) {
        // The pet walks 264 units a second; a prize falls at least 1000 units in 6 seconds.
        const float seconds = (prize.y + 320) / 250.f;
        // A prize at height 180 leaves (180 + 320) / 250 = 2 seconds, so it is chased up to 2.2 *
        // 264, about 580 units away. The lowest prize within reach wins.
        if (std::abs(prize.x - petX) / 264.f < seconds + 0.2f) return prize.x;
    }
    return std::nullopt;
}

float catchPetX(Harness& play) {
    engine::Node* pet = play.find("Canvas/base/game/nuvego/chara");
    return pet ? pet->localPosition().x : 0;
}

// Canvas x counts from the middle of the screen. At 1820 by 1024 the scale is 1 and x -150 is
// tapped at pixel 760; at 910 by 1024 it is 0.5 and the tap lands at 380.
void tapCanvasX(Harness& play, float x) {
    const engine::Screen& screen = play.engine().screen();
    // The design area fills the height of a wide screen and the width of a squarer one.
    const float scale = std::min(float(screen.height) / 1024.f, float(screen.width) / 1820.f);
    play.tapAt({float(screen.width) / 2 + x * scale, float(screen.height) / 2});
}

void catchWell(Harness& play, const Rux2App::Arcade::ArcadeGame& game) {
    for (int frame = 0; game.state() == Rux2App::Arcade::statusJobCount::Play && frame < 60 * 60; ++frame) {
        // A new target is chosen only every 16 frames, which gives the pet time to walk between
        // taps.
        if (frame % 16 == 0)
            if (const auto target = catchTarget(play, catchPetX(play))) tapCanvasX(play, *target);
        play.step();
    }
}

void serveWell(Harness& play, const Rux2App::MiniGame2::MiniGame2& game) {
    for (int frame = 0; game.state() == Rux2App::Arcade::statusJobCount::Play && frame < 70 * 60; ++frame) {
        if (game.gameState() == Rux2App::MiniGame2::statusGameCount::AwaitTap)
            if (const int item = orderShown(play, true); item >= 0) {
                play.tap("Canvas/game/menu/menu" + std::to_string(item + 1));
                // A turn that taps skips the step below but still counts towards the limit of 4200
                // turns, so taps without effect cannot loop for ever.
                continue;
            }
        play.step();
    }
}

// Each poll does whatever the result screen is ready for: awards first, then the reward once no
// overlay is loaded. The back button is only waited for, and tapping it is left to the caller.
bool finishResult(Harness& play, const Rux2App::Arcade::ArcadeGame& game, const std::string& closeReward) {
    using Rux2App::Arcade::statusResult;
    return play.waitFor(
        [&] {
            closeOverlays(play);
            if (game.resultStep() == statusResult::AwaitClose && overlaysGone(play) && shows(play, closeReward))
                play.tap(closeReward);
            return game.resultStep() == statusResult::AwaitBack && overlaysGone(play) &&
                   shows(play, "Button_blue_modoru");
        },
        60 * 60, "the result's back button");
}

}  // namespace nuvlet::testing
