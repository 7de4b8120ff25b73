#pragma once

#include <array>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/model/records.h"
#include "frame/namespaces.h"
#include "frame/view/chara/chara_behaviour.h"
#include "frame/view/widgets/reward_widgets.h"

/// What the two arcade games share: the machine around the play. A title waits for the play button; the visitors
/// that the server's event sends are drawn; a start animation runs; the game plays; the score goes to the server; an
/// end animation shows the rank; and the result show counts the score up, may drop and open a chest, shows the
/// reward and the newly earned achievements, and leads back to the title. Each game keeps only its differences: its
/// set-up, its play and a few looks of the show.
namespace Rux2App::Arcade {

/// The scene's state; the numbers are those the logs print.
enum class statusJobCount {
    ShowTitle = 0,
    AwaitPlay = 1,
    PlayPressed = 2,
    DrawVisitors = 3,
    StartShown = 4,
    StartAnimation = 5,
    Play = 6,
    AwaitResult = 7,
    EndAnimation = 8,
    Result = 9,
};

/// The step of the result show.
enum class statusResult {
    SetUp = 0,
    TextSlides = 1,
    Pause = 2,
    ScoreRoll = 3,
    PauseAfterRoll = 4,
    ChestFalls = 5,
    ChestWobbles = 6,
    ChestOpens = 7,
    PauseOpen = 8,
    RewardPanel = 9,
    NoReward = 10,
    AwaitClose = 11,
    AwaitBack = 12,
};

class ArcadeGame : public engine::Component, public IReceiver, public IReadyable {
public:
    /// The scene's root panel, and its panels.
    engine::Handle<engine::Node> MinigameRoot, EventStart, EventGame, EventEnd, EventResult, EventItemget;
    /// The in-scene help panel, with its how-to page.
    engine::Handle<engine::Node> EventHelp;
    /// Its camera, whose depth the overlays are drawn above.
    engine::Handle<engine::Node> CameraObj;
    /// The views of the player's characters and of the four visitors.
    std::array<engine::Handle<View::CharaBehaviour>, 2> cbCharaNuvegoMain;
    std::array<engine::Handle<View::CharaBehaviour>, 4> cbCharaNuvegoNpc;
    /// The end panel's rank looks, 0 to 4; the one of the score is shown.
    std::array<engine::Handle<engine::Node>, 5> EventEndSprite;
    /// What the result show moves and counts on, as the result panel's layout built it: the sliding title, the
    /// score's caption, its badge and number, the chest closed and open, and the way back.
    struct ResultNodes {
        engine::Handle<engine::Node> title, caption, points, chest, openChest, back;
        engine::Handle<engine::Text> score;
    } resultNodes;
    /// The reward panel's view of what was won.
    engine::Handle<View::RewardBehaviour> rewardView;

    bool ready() const override { return mready; }

    void ButtonStartClick();
    /// Quits the game in play; its score so far is sent.
    void ButtonYameruClick();
    /// Closes the in-scene help panel.
    void ButtonHelpModoruClick();
    /// Opens the in-scene help panel.
    void showHelpPanel();
    void ButtonTakuhaiClick();
    void ButtonTojiruClick();
    void ButtonModoruClick();
    virtual void ButtonCloseClick() = 0;
    virtual void ButtonHelpClick() = 0;
    /// Heard while the scene lives: an overlay that has finished.
    void AchieveClearDelete(const std::string& label);

    statusJobCount state() const { return jobCount; }
    statusResult resultStep() const { return resultLoopCount; }
    /// The score of the game in play, or of the last one.
    int score() const { return nowScore; }
    /// The seconds shown as left.
    int timeLeft() const { return nowTime2; }
    const Model::MinigameResultData& result() const { return mResultData; }

protected:
    void awake() override;
    void update() override;

    /// The length of a game in seconds.
    virtual int playTime() const = 0;
    /// The rank, 0 to 4, that a score earns.
    virtual int rankOf(int score) const = 0;
    /// Shows or hides the title panel of the mode.
    virtual void EventTitleShow(bool shown) = 0;
    /// The title is about to show; what the last game left on screen goes.
    virtual void onTitle() {}
    /// The play button was pressed.
    virtual void onPlayPressed() {}
    /// The visitors are drawn; the start animation begins.
    virtual void onStartShown() = 0;
    /// The start animation is over; the play panel shows and the game begins.
    virtual void onPlayShown() = 0;
    /// One frame of the game; true when it is over.
    virtual bool GameMainLoop() = 0;
    /// The game is over and its score is on its way.
    virtual void onGameOver() {}
    /// The result panel comes in.
    virtual void onResultShown() = 0;
    /// Copies the characters' pictures into the panel of the moment.
    virtual void NuvegoAnimeSprite() = 0;
    /// Whether the score shown from the answer on is the one the server answered, rather than the game's own.
    virtual bool keepsAnsweredScore() const { return false; }
    /// Whether a rewarded result drops a chest first.
    virtual bool chestFalls() const { return true; }
    /// Which of the reward panel's notes shows for the reward.
    virtual void showRewardNotes(const Model::RewardData& reward) = 0;
    /// The characters' joy at a rewarded result.
    virtual void cheer() = 0;
    /// The effect of the end animation; 0 for none.
    virtual int endSound() const { return 0; }
    /// Where the result panel's picture groups of the characters are found ("nuvego/" or "").
    virtual std::string resultGroups() const = 0;

    /// Draws the visitors that the event sends to the game, then moves on to `flag`.
    engine::Routine<> nuvletCharaInit(statusJobCount flag);
    /// Plays the label, looping, unless the view plays it already.
    static void playOn(View::CharaBehaviour* view, const std::string& label);
    /// Shows or hides the object at `path` below `root`.
    static void show(engine::Node* root, const char* path, bool shown);
    static void place(engine::Node* root, const char* path, engine::Vec2 at);
    /// Sets the text of `path`/Text below the panel.
    static void showNumber(engine::Node* panel, const char* path, int number);

    bool hasReward() const { return nowScore != 0 && mResultData.rewardFlag; }
    void sendResult();

    engine::Values mparam;
    Model::UserPtr muser1;
    bool mready = false;
    bool startEndFlag = false;
    Model::MinigameData mData;
    Model::MinigameResultData mResultData;
    statusJobCount jobCount = statusJobCount::ShowTitle;
    int waitCount = 0;
    bool waitResultFlag = false;
    int nowScore = 0;
    int nowScore2 = 0;
    float nowTime1 = 0;
    int nowTime2 = 0;
    bool gameMainLoopFlag = false;
    bool futagoFlag = false;
    std::array<bool, 4> NpcDispFlag{};
    std::array<NuvCharaPtr, 4> NpcBaseNuvChara{};

    statusResult resultLoopCount = statusResult::SetUp;
    int resultLoopWait = 0;
    int resultNuvegoYJumpCount = 0;
    bool resultItemGetFlag = false;
    bool resultMainLoopFlag = false;
    bool _resultScoreAnimeFLag = false;
    bool achieveDeleteFlag = true;

private:
    void mGetMinigameResult(bool success, const engine::Value& data);
    /// The result show, one step a frame, writing `resultLoopCount` as it passes: the title slides in, the score
    /// counts up, a rewarded result may drop and open a chest, the reward and the new achievements show, and the way
    /// back appears, which sets `resultMainLoopFlag`.
    engine::Routine<> ResultMainLoop();
    /// The characters' hop for joy where the chest lands, while `resultNuvegoYJumpCount` lasts.
    engine::Routine<> hopForJoy(engine::Handle<engine::Node> chara, engine::Handle<engine::Node> twin);
    /// Takes one off the wait; true in the frame where it was 1.
    bool ResultWaitTimeSubLoop();
    /// Waits until `ResultWaitTimeSubLoop` answers true, from the next frame on.
    engine::Routine<> resultPause();
    /// Waits until the overlays of the newly earned achievements, if any, have closed.
    engine::Routine<> awardsClosed();
    /// Moves on to `next` once the newly earned achievements, if any, have been shown.
    void achievementsStep(statusResult next);
    void AchievementRewardAdd();
    void AchievementListAdd();
    engine::Routine<> ResultScoreAnime();
    int cameraDepth() const;
};

/// Whether the animator on the panel has played its state through once.
bool animationDone(const engine::Node* panel);

}  // namespace Rux2App::Arcade
