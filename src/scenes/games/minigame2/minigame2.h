#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/draw/sprite.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "scenes/games/arcade/arcade_game.h"
#include "scenes/games/arcade/help_web_view.h"

/// The order game: guests queue along a path at the café, and the one at the head of the queue asks for a treat. A
/// menu of buttons slides in; a tap on the right treat scores, cheers everybody up and moves the queue on, while
/// the served guest walks off and queues again at the end. The menu grows from 2 to 4, 6 and 8 treats, each right
/// answer worth more; a wrong one ends the game at once, as does the clock.
///
/// It runs in two modes: "Town", the event's café with its point shop, and "PapaMama", the parents' game, which drops
/// a chest for a rewarded result.
namespace Rux2App::MiniGame2 {

/// The page of the game's own help panel.
using HelpWebView = Arcade::HelpWebView;

/// The state of one game.
enum class statusGameCount {
    NewTurn = 0,
    MenuSlidesIn = 1,
    AwaitTap = 2,
    PointsPopUp = 3,
    MenuLeaves = 4,
    QueueAdvances = 5,
    TurnEnds = 6,
    WrongAnswer = 10,
};

class MiniGame2 final : public Arcade::ArcadeGame {
public:
    static constexpr int kGuests = 12;
    static constexpr int kMenu = 8;
    static constexpr float MENU_IDOU_SPEED = 30;
    static constexpr int GAME_PLAY_TIME = 60;
    static constexpr int GAME_SCORE_POINT1 = 10, GAME_SCORE_POINT2 = 20, GAME_SCORE_POINT3 = 50,
                         GAME_SCORE_POINT4 = 100;
    static constexpr int GAME_MENU_DIFFICULTY1 = 3, GAME_MENU_DIFFICULTY2 = 6, GAME_MENU_DIFFICULTY3 = 9;
    static constexpr int GAME_CLEAR_MESSAGE1 = 100, GAME_CLEAR_MESSAGE2 = 400, GAME_CLEAR_MESSAGE3 = 700,
                         GAME_CLEAR_MESSAGE4 = 800;

    /// The title panel of the parents' mode, and the event's of the town's mode.
    engine::Handle<engine::Node> EventTitle, EventColaboShop;
    std::array<engine::Handle<View::CharaBehaviour>, kGuests> cbCharaNuvegoGuest;
    /// The menu's buttons, by treat; each has a hidden "hantei" that shows the verdict on it.
    std::array<engine::Handle<engine::Node>, kMenu> ButtonMenu;
    engine::Handle<engine::Node> EventGameMenu, EventGameFukidashi, EventGameScore;
    std::vector<engine::SpritePtr> MenuImage;
    std::array<engine::SpritePtr, 4> FukidashiImage;
    /// [0] the mark of a right answer, [1] of a wrong one.
    std::array<engine::SpritePtr, 2> CheckImage;
    /// What the layout built below those that the game changes: the backdrop and the title the event may dress, the
    /// event points, the score pop-up's text, the guest's bubble, its treat and its verdict, each menu button's
    /// verdict, and the result panel's figures ("chara0" to "chara3", the twin, the pet).
    struct CafeNodes {
        engine::Handle<engine::Image> backdrop, title;
        engine::Handle<engine::Text> points, score;
        engine::Handle<engine::Node> bubble, bubbleMenu, bubbleMark;
        std::array<engine::Handle<engine::Node>, kMenu> marks;
        std::array<engine::Handle<engine::Node>, 6> results;
    } cafe;

    void receive(const engine::Values& parameter) override;
    void ButtonCloseClick() override;
    void ButtonHelpClick() override;
    /// To the event's point shop.
    void ButtonChangeClick();
    /// A tap on the menu's treat of that number; only the first after the menu has come in counts.
    void ButtonMenu0Click() { _buttonMenuClick(0); }
    void ButtonMenu1Click() { _buttonMenuClick(1); }
    void ButtonMenu2Click() { _buttonMenuClick(2); }
    void ButtonMenu3Click() { _buttonMenuClick(3); }
    void ButtonMenu4Click() { _buttonMenuClick(4); }
    void ButtonMenu5Click() { _buttonMenuClick(5); }
    void ButtonMenu6Click() { _buttonMenuClick(6); }
    void ButtonMenu7Click() { _buttonMenuClick(7); }
    /// A tap on the menu's treat `Number`.
    void _buttonMenuClick(int Number);
    /// Stops the guests' draw order.
    void Destroy();

    statusGameCount gameState() const { return gameJobCount; }
    /// The treat the guest at the head of the queue asks for.
    int order() const { return fukidashiMenuNumber; }
    /// How many treats the menu offers.
    int menuSize() const { return menuCount; }
    int guests() const { return GuestMaxNumber; }
    const std::string& mode() const { return mSceneLabel; }

protected:
    void onDestroy() override;
    int playTime() const override { return GAME_PLAY_TIME; }
    int rankOf(int score) const override;
    void EventTitleShow(bool shown) override;
    void onTitle() override;
    void onStartShown() override;
    void onPlayShown() override;
    bool GameMainLoop() override;
    void onResultShown() override;
    void NuvegoAnimeSprite() override;
    bool chestFalls() const override { return mSceneLabel == "PapaMama"; }
    void showRewardNotes(const Model::RewardData& reward) override;
    void cheer() override;
    std::string resultGroups() const override { return ""; }

private:
    void mGetMinigameInfo(bool success, const engine::Value& data);
    engine::Routine<> mStart();
    void eventPictures();

    void NuvletLoopInit();
    engine::Routine<> NuvletStartPositionSet(int num, int num2);
    engine::Routine<> NuvletSortLoop();
    void GameMainInit();
    void fukidashiInit();
    void fukidashiOff();
    bool fukidashiHantei();
    void ScoreInit();
    bool ScoreAnime();
    engine::Routine<> scoreAnimeLoop(int _num);
    void NuvletGameIdouInit();
    bool NuvletGameIdouLoop();
    engine::Routine<> NuvletNextIdou();
    engine::Routine<> NuvegoNextIdou0(int num, engine::Vec3 pos);
    engine::Routine<> NuvegoNextIdou(int num, engine::Vec3 pos);
    /// Walks the guest straight to `to` at 700 units a second; false when the game ended on the way.
    engine::Routine<bool> walk(int num, engine::Vec3 to, bool stopsAtTheEnd);
    /// Starts a walk of the guest, ending the one it may still be on.
    void startWalk(int num, engine::Routine<> route);

    void NuvletMainAnimeSet(int num, const std::string& status);
    void NuvletNpcAnimeSet(int num, const std::string& status);
    void NuvletGuestAnimeSet(int num, const std::string& status, bool flag);
    void NuvletAnimeFlipSet(int _num, const std::string& _anime, engine::Vec3 pos);
    std::string gladFor(const std::string& status) const;
    /// The treats of the menu of the moment.
    std::vector<int> menuItems() const;
    engine::Node* guest(int num) const;

    std::string mSceneLabel;
    int mMinigameID = 0;
    int GuestMaxNumber = 0;
    int buttonNumber = 0;
    std::array<engine::Vec3, kGuests> _NextPos{};
    int _NextCounter = 0;
    bool _NextFlag = false;
    std::array<int, kGuests> nuvletIdouTable{};
    engine::Vec3 posMenu{0, 0, 0};
    int seikaiCount = 0;
    int menuCount = 2;
    bool buttonCheckFlag = false;
    statusGameCount gameJobCount = statusGameCount::NewTurn;
    int fukidashiNumber = 0;
    int fukidashiMenuNumber = 0;
    int scoreAnimeCount = 12;
    /// Kept with the pop-up's count; the pop-up is timed by its own routine instead.
    int scoreAnimeWait = 0;
    std::array<engine::RoutineHandle, kGuests> walks;
    engine::RoutineHandle sortLoop;
};

}  // namespace Rux2App::MiniGame2
