/*
 * Builds a plain-text report from the shared app and player data and puts it in the view. init
 * writes one report at once, so the panel is not blank for the first second, then starts mloop,
 * which rebuilds it after each wait. The text is kept in configtext even without a view, so getLog
 * still has it.
 */
#include "scenes/games/debug_console/debug_panel3.h"

#include "frame/manager_object.h"
#include "frame/model/pet.h"
#include "frame/model/player.h"
#include "scenes/games/debug_console/visit_dump.h"

namespace Rux2App::Title {

void DebugPanel3::init() {
    configtext = createulog();
    if (view) show(*view, configtext);
    // Without this stop, a second init would leave the earlier loop running beside the new one.
    cloop.stop();
    cloop = startRoutine(mloop());
}

engine::Routine<> DebugPanel3::mloop() {
    for (;;) {
        co_await engine::seconds(1.0f);
        configtext = createulog();
        if (view) show(*view, configtext);
    }
}

std::string DebugPanel3::createulog() {
    const Lib::Model::AppData& app = Lib::ManagerObject::app;
    std::string text = "app:" + app.version + "\n";
    text += "appcode=" + masked(app.keycode) + ",logincode=" + masked(app.loginCode) + ",customerNo=" + app.customerNo +
            ",platform=Android\n";
    text += line;
    const Lib::Model::Player* player = Lib::ManagerObject::player.get();
    text += "player:";
    if (player) text += "Rux2App.Lib.Model.Player";
    text += "\n";
    if (player) text += player->createLog();
    text += line;
    // A missing player gives two null characters, so both headings are still printed, with nothing
    // after them.
    for (const auto& [title, chara] : {std::pair{"chara1:", player ? player->chara1 : nullptr},
                                       std::pair{"chara2:", player ? player->chara2 : nullptr}}) {
        text += title;
        if (chara) text += "Rux2App.Lib.Model.NuvChara";
        text += "\n";
        if (chara) text += chara->createLog();
        text += line;
    }
    text += "pet:";
    if (player && player->pet) text += "Rux2App.Lib.Model.NuvPet";
    text += "\n";
    if (player && player->pet) text += player->pet->createLog();
    text += line;
    return text;
}

}  // namespace Rux2App::Title
