#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/ui/image.h"
#include "scenes/games/arcade/arcade_game.h"
#include "scenes/games/arcade/help_web_view.h"
#include "scenes/games/minigame1/game_core.h"

/// The catch game: the player's pet, with its twin beside it when there is one, walks along the bottom of the play
/// panel to where the player taps, jumps on a quick second tap, and catches what falls. Each kind of prize has its
/// score; the bad one freezes everything and ends the game half a second later. The more is caught, the sooner and
/// faster the prizes come, and the richer they are.
namespace Rux2App::MiniGame1 {

/// The page of the game's own help panel.
using HelpWebView = Arcade::HelpWebView;

class MiniGame1 final : public Arcade::ArcadeGame {
public:
    static constexpr int kSlots = 20;

    engine::Handle<GameCore> pgGameCore;
    engine::Handle<engine::Node> EventTitle;
    /// Templates of a falling prize (with its image), of its score pop-up (with its text) and of its cheer (with the
    /// inactive "type01" to "type03", which it hands back).
    std::function<void(engine::Node&)> PrefabItem, PrefabScore;
    std::function<std::array<engine::Handle<engine::Node>, 3>(engine::Node&)> PrefabMessage;
    /// What the layout built for the play to reach: the panels' common root, the play panel's holders of the copies,
    /// the pet and its twin there, and the picture of each kind of prize.
    struct PlayNodes {
        engine::Handle<engine::Node> base, items, scores, messages, pet, twin;
        std::array<engine::Handle<engine::Image>, 6> looks;
    } playNodes;
    /// The pictures a season dresses beside the prizes of the play: the backdrop, its clouds, the title, every
    /// panel's garland, and the start panel's prizes, which must look as the falling ones do.
    struct SeasonNodes {
        engine::Handle<engine::Image> backdrop, title;
        std::vector<engine::Handle<engine::Image>> clouds, garlands;
        std::array<engine::Handle<engine::Image>, 5> legend;
    } season;

    void receive(const engine::Values& parameter) override;
    void ButtonCloseClick() override;
    void ButtonHelpClick() override;
    /// Kept for a help page that answers; the page opens without one.
    void ButtonHelpClickCallBack(int) {}
    /// Says in the log that the scene is going.
    void Destroy();

    /// Where the pet walks to, in panel units.
    int target() const { return tapPosX; }

protected:
    void awake() override;
    void start() override;
    void onDestroy() override;
    int playTime() const override { return 50; }
    int rankOf(int score) const override;
    void EventTitleShow(bool shown) override;
    void onPlayPressed() override;
    void onStartShown() override;
    void onPlayShown() override;
    bool GameMainLoop() override;
    void onGameOver() override;
    void onResultShown() override;
    void NuvegoAnimeSprite() override;
    void showRewardNotes(const Model::RewardData& reward) override;
    void cheer() override;
    int endSound() const override { return 21; }
    bool keepsAnsweredScore() const override { return true; }
    std::string resultGroups() const override { return "nuvego/"; }

private:
    void mGetMinigameInfo(bool success, const engine::Value& data);
    engine::Routine<> mStart();
    void SeasonImageSet();
    void NuvegoCharaPositionInit();
    void copyInto(engine::Node* panel);
    void GameMainInit();
    engine::Routine<> ItemDown();
    engine::Routine<> ItemDownSub(int _num);
    bool HitCheck(engine::Vec3 nuvegoPos, engine::Vec3 itemPos) const;
    void NuvletRandomGlad(View::CharaBehaviour* view);

    engine::Handle<engine::Node> itemroot, scoreroot, mesroot;
    int charaAnimeFlag = 0;
    int itemGetNumber = 0;
    int charaJumpCheckFlag = 0;
    float charaJumpCheckFlag2 = 0;
    int scoreYIdouNumber = 0;
    float scrnOffX = 0;
    int tapPosX = 0;
    std::array<engine::Handle<engine::Node>, kSlots> prefabObjItem, prefabObjScore, prefabObjMessage;
    int iMessageCounter = 0;
    int missCount = 0;
    float useScreenX = 0;
};

}  // namespace Rux2App::MiniGame1
