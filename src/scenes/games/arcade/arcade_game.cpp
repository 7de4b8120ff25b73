/*
 * Runs a round of an arcade game as a state machine: update() does the work of one state a frame
 * and moves jobCount on, while longer steps run as routines that report back through shared flags.
 * The play state ends by sending nowScore, and the answer kept in mResultData decides whether the
 * result show has a reward, a chest and achievements. ResultMainLoop() then leads through the
 * panels and waits on flags that the score roll, the buttons and the closing overlays set. A flag
 * that a step waits on is cleared before the wait, or a value left from the last round would let
 * it pass at once.
 */
#include "scenes/games/arcade/arcade_game.h"

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/draw/camera.h"
#include "engine/ui/text.h"
#include "frame/game_call.h"
#include "frame/game_event_handler.h"
#include "frame/manager_object.h"
#include "frame/model/random_streams.h"
#include "frame/model/user.h"
#include "frame/view/widgets/reward_widgets.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Arcade {
namespace {

constexpr int tapSound = 11, closeSound = 17, chestInSound = 9, chestLandsSound = 30, rewardSound = 23, startSound = 20;
/// Frames between the server's answer and the end animation.
constexpr int resultWait = 45;

/// The hop of the characters when the chest lands, read from the end: up 43 units and back, over 36 frames.
constexpr float nuvegoYJumpTable[36] = {
    -6, -5, -5, -3.8f, -3.8f, -3.8f, -2.4f, -2.4f, -2.4f, -2.4f, -1.2f, -1.2f, -1.2f, -1.2f, -1.2f, 0, 0, 0,
    0,  0,  0,  1.2f,  1.2f,  1.2f,  1.2f,  1.2f,  2.4f,  2.4f,  2.4f,  2.4f,  3.8f,  3.8f,  3.8f,  5, 5, 6};
/// The chest's wobble about z in degrees, read from the end.
constexpr float treasureRotationTable[22] = {0,       -0.256f, -0.9f,   -1.79f,  -2.783f, -3.735f, -4.504f, -4.946f,
                                             -9.274f, -3.386f, -2.118f, -0.674f, 0.823f,  2.255f,  3.499f,  4.436f,
                                             4.943f,  4.825f,  3.84f,   2.402f,  0.997f,  0.105f};
/// Where the slide-in text stops.
constexpr float resultTextStop = 89;

}  // namespace

// A missing panel, or one without an animator, counts as done, so the states that wait on
// EventStart and EventEnd move on instead of hanging. Otherwise layer 0 decides, where a
// normalized time of 1 is one full pass.
bool animationDone(const engine::Node* panel) {
    const auto* animator = panel ? panel->get<engine::Animator>() : nullptr;
    return !animator || animator->normalizedTime(0) >= 1;
}

// The overlays report their end by label through this event, which is how achieveDeleteFlag comes
// to be set again and awardsClosed() can go on.
void ArcadeGame::awake() {
    GameEventHandler::OnRemoveSceneEvent.add(*this, [this](const std::string& label) { AchieveClearDelete(label); });
}

// The label check makes repeated calls harmless: without it a call in each frame would restart the
// loop at its first picture.
void ArcadeGame::playOn(View::CharaBehaviour* view, const std::string& label) {
    if (view && view->nowlabel() != label) view->gotoAndPlay(label, true);
}

void ArcadeGame::show(engine::Node* root, const char* path, bool shown) {
    if (engine::Node* node = root ? root->find(path) : nullptr) node->setActive(shown);
}

// Moves x and y only; the node keeps its own z. A path that is not found is passed over.
void ArcadeGame::place(engine::Node* root, const char* path, engine::Vec2 at) {
    if (engine::Node* node = root ? root->find(path) : nullptr)
        node->setLocalPosition({at.x, at.y, node->localPosition().z});
}

void ArcadeGame::showNumber(engine::Node* panel, const char* path, int number) {
    engine::Node* node = panel ? panel->find(std::string(path) + "/Text") : nullptr;
    if (auto* text = node ? node->get<engine::Text>() : nullptr) text->setText(std::to_string(number));
}

// A state written here takes effect in the next frame, as the switch runs once per call.
// NuvegoAnimeSprite() comes after the switch, so the pictures go into the panel that this frame
// has just chosen.
void ArcadeGame::update() {
    switch (jobCount) {
        case statusJobCount::ShowTitle:
            if (!startEndFlag) break;
            onTitle();
            EventTitleShow(true);
            jobCount = statusJobCount::AwaitPlay;
            // The last show left the title at its stop and perhaps the chest on its landing
            // height. Both go back to 700, from where ResultMainLoop() moves them down again.
            for (const auto* node : {&resultNodes.chest, &resultNodes.title})
                if (*node) (*node)->setLocalPosition({0, 700, (*node)->localPosition().z});
            nowScore = nowScore2 = 0;
            nowTime1 = 0;
            nowTime2 = playTime();
            break;
        case statusJobCount::AwaitPlay:
        case statusJobCount::DrawVisitors: break;
        case statusJobCount::PlayPressed:
            EventTitleShow(false);
            // DrawVisitors does nothing in update(); the routine started below writes StartShown
            // itself once the visitors are ready.
            jobCount = statusJobCount::DrawVisitors;
            onPlayPressed();
            startRoutine(nuvletCharaInit(statusJobCount::StartShown));
            break;
        case statusJobCount::StartShown:
            onStartShown();
            jobCount = statusJobCount::StartAnimation;
            Parts::playSe(startSound);
            break;
        case statusJobCount::StartAnimation:
            if (!animationDone(EventStart.get())) break;
            jobCount = statusJobCount::Play;
            if (EventStart) EventStart->setActive(false);
            onPlayShown();
            break;
        case statusJobCount::Play:
            if (!GameMainLoop()) break;
            jobCount = statusJobCount::AwaitResult;
            // The wait is set before the request goes out, and onGameOver() runs before
            // sendResult() reads nowScore, so a score settled in that hook is the one sent.
            waitCount = resultWait;
            onGameOver();
            sendResult();
            break;
        case statusJobCount::AwaitResult:
            // The short circuit keeps waitCount untouched until the answer is in. From 45, the
            // 45th update after it brings the count to 0 and moves on, however long the server
            // took.
            if (!waitResultFlag || --waitCount > 0) break;
            jobCount = statusJobCount::EndAnimation;
            // Exactly the look whose index equals the rank is switched on; the others are switched
            // off, which also clears the look of an earlier round.
            for (int rank = 0; rank < int(EventEndSprite.size()); ++rank)
                if (EventEndSprite[std::size_t(rank)])
                    EventEndSprite[std::size_t(rank)]->setActive(rank == rankOf(nowScore));
            if (EventGame) EventGame->setActive(false);
            if (EventEnd) EventEnd->setActive(true);
            if (const int sound = endSound()) Parts::playSe(sound);
            break;
        case statusJobCount::EndAnimation:
            if (!animationDone(EventEnd.get())) break;
            jobCount = statusJobCount::Result;
            if (EventEnd) EventEnd->setActive(false);
            if (EventResult) EventResult->setActive(true);
            // The step and the flag are reset before the routine starts, because the Result state
            // ends as soon as resultMainLoopFlag is true.
            resultLoopCount = statusResult::SetUp;
            resultMainLoopFlag = false;
            onResultShown();
            startRoutine(ResultMainLoop());
            break;
        case statusJobCount::Result:
            if (!resultMainLoopFlag) break;
            jobCount = statusJobCount::ShowTitle;
            if (EventResult) EventResult->setActive(false);
            EventTitleShow(true);
            break;
    }
    NuvegoAnimeSprite();
}

void ArcadeGame::sendResult() {
    // Cleared before sending, so that AwaitResult cannot take the answer of an earlier game for
    // this one.
    waitResultFlag = false;
    Parts::send(*this, "GetMinigameResult", {mData, nowScore},
                [this](bool success, const Value& data) { mGetMinigameResult(success, data); });
}

// A failed request also sets waitResultFlag, so the round goes on instead of waiting for good;
// `success` is only logged. Data that cannot be read as a result gives a default record, which
// replaces the last round's.
void ArcadeGame::mGetMinigameResult(bool success, const Value& data) {
    Log::info("{}/{}", success ? "True" : "False", data.toString());
    mResultData = data.valueOr<MinigameResultData>({});
    waitResultFlag = true;
    if (keepsAnsweredScore()) nowScore = mResultData.score;
}

// Slots 0 and 1 take the first characters of up to two users, slots 2 and 3 the second characters
// of the same two. The flags are cleared first, but NpcBaseNuvChara keeps old entries, so a slot
// counts only while its flag is set.
Routine<> ArcadeGame::nuvletCharaInit(statusJobCount flag) {
    NpcDispFlag.fill(false);
    const auto& users = mData.eventUserList;
    const int n = int(users.size());
    if (n >= 1) {
        int picks[2] = {0, 1};
        // With one or two users they are taken in order. From three on two are drawn, and if both
        // draws agree the second takes the next index, wrapping to 0 at the end: of five users, 2
        // and 2 become 2 and 3.
        if (n >= 3) {
            picks[0] = RandomStreams::games().range(0, n - 1);
            picks[1] = RandomStreams::games().range(0, n - 1);
            if (picks[1] == picks[0]) picks[1] = picks[0] + 1 == n ? 0 : picks[0] + 1;
        }
        for (int i = 0; i < 2 && i < n; ++i) {
            const UserPtr& user = users[std::size_t(picks[i])];
            if (!user) continue;
            if (user->chara1) NpcDispFlag[std::size_t(i)] = true, NpcBaseNuvChara[std::size_t(i)] = user->chara1;
            if (user->chara2)
                NpcDispFlag[std::size_t(i) + 2] = true, NpcBaseNuvChara[std::size_t(i) + 2] = user->chara2;
        }
    }
    co_await nextFrame();
    for (std::size_t slot = 0; slot < NpcDispFlag.size(); ++slot) {
        if (!NpcDispFlag[slot] || !cbCharaNuvegoNpc[slot]) continue;
        // The views are set up one after another, and the state below changes only after the last,
        // so the start animation does not begin with half the visitors.
        co_await cbCharaNuvegoNpc[slot]->init(NpcBaseNuvChara[slot]);
        playOn(cbCharaNuvegoNpc[slot].get(), "idle");
    }
    jobCount = flag;
}

// The old value is compared and then lowered, so the wait stands at 0 when this answers true. It
// must start at 1 or more, as a count from 0 steps past the 1.
bool ArcadeGame::ResultWaitTimeSubLoop() {
    return resultLoopWait-- == 1;
}

// The frame wait comes before the count, so a wait of 45 lasts 45 frames.
Routine<> ArcadeGame::resultPause() {
    do co_await nextFrame();
    while (!ResultWaitTimeSubLoop());
}

// Started by update() on entering the Result state. It works through member flags and counters
// rather than results handed back, so one run at a time may use them.
Routine<> ArcadeGame::ResultMainLoop() {
    const ResultNodes& nodes = resultNodes;
    engine::Node* panel = EventResult.get();
    // The characters' pictures are the game's own, which its layout adds to the panel.
    const std::string groups = resultGroups();
    const engine::Handle<engine::Node> chara = panel ? panel->find(groups + "chara") : nullptr;
    const engine::Handle<engine::Node> twin = panel ? panel->find(groups + "charaF") : nullptr;

    Parts::setShown(nodes.title, true);
    for (const auto* hidden : {&nodes.caption, &nodes.points, &nodes.chest, &nodes.openChest, &nodes.back})
        Parts::setShown(*hidden, false);
    // Decided once, before anything moves: with a chest to come the characters stand 130 units
    // further left. The hop later carries them 144 units to the right.
    const bool chest = hasReward() && chestFalls();
    if (chara) chara->setLocalPosition({futagoFlag ? (chest ? 245.f : 375.f) : (chest ? 120.f : 250.f), -320, 0});
    if (twin && futagoFlag) twin->setLocalPosition({chest ? 95.f : 225.f, -320, 0});
    // Slots 0 and 2 belong to one user and stand on the left, slots 1 and 3 on the right, with the
    // second character further out. An empty slot is put far off at 5000.
    const engine::Vec2 visitors[4] = {{-310, -200}, {310, -200}, {-480, -200}, {480, -200}};
    for (int i = 0; i < 4; ++i)
        place(panel, (groups + "chara" + std::to_string(i)).c_str(),
              NpcDispFlag[std::size_t(i)] ? visitors[i] : engine::Vec2{5000, 5000});
    resultLoopCount = statusResult::TextSlides;

    // A missing title holds the show where it is.
    while (true) {
        co_await nextFrame();
        engine::Node* text = nodes.title.get();
        if (!text) co_return;
        engine::Vec3 at = text->localPosition();
        // From 700 in steps of 11 the title reaches 95 after 55 frames, and the 56th is held at
        // 89. As std::max returns the stop itself, the exact comparison below is sure to be met.
        at.y = std::max(at.y - 11, resultTextStop);
        text->setLocalPosition(at);
        if (at.y == resultTextStop) break;
    }
    resultLoopWait = 45;
    resultLoopCount = statusResult::Pause;
    co_await resultPause();
    for (const auto* shown : {&nodes.caption, &nodes.points, &nodes.chest}) Parts::setShown(*shown, true);
    // This wait is for the pause after the roll; the score roll in between does not touch it.
    resultLoopWait = 90;
    _resultScoreAnimeFLag = false;
    startRoutine(ResultScoreAnime());
    resultLoopCount = statusResult::ScoreRoll;
    co_await nextFrame();
    co_await until([this] { return _resultScoreAnimeFLag; });
    resultLoopCount = statusResult::PauseAfterRoll;
    co_await resultPause();

    // Without a reward there is no panel to close, so resultItemGetFlag is set here and the shared
    // ending below waits only for the achievements.
    if (!hasReward()) {
        resultItemGetFlag = true;
        resultLoopCount = statusResult::NoReward;
        co_await nextFrame();
        achievementsStep(statusResult::AwaitClose);
    } else {
        if (chestFalls()) {
            Parts::playSe(chestInSound);
            resultLoopCount = statusResult::ChestFalls;
            co_await nextFrame();
            if (nodes.chest && nodes.openChest) {
                while (true) {
                    engine::Vec3 at = nodes.chest->localPosition();
                    const float floor = nodes.openChest->localPosition().y;
                    // The open chest's height is the floor. From 700 to -330 in steps of 25 takes
                    // 42 moves, the last one cut short so that the chest lands exactly.
                    at.y = std::max(at.y - 25, floor);
                    nodes.chest->setLocalPosition(at);
                    if (at.y == floor) break;
                    co_await nextFrame();
                }
                resultLoopWait = 22;
                resultNuvegoYJumpCount = 36;
                Parts::playSe(chestLandsSound);
                resultLoopCount = statusResult::ChestWobbles;
                startRoutine(hopForJoy(chara, twin));
                co_await nextFrame();
                // The count drops before the table is read, so 22 gives the indices 21 down to 0.
                // The last entry is 0 degrees, which leaves the chest upright. The hop runs
                // alongside for 36 frames and so reaches into the pause after the opening.
                do {
                    --resultLoopWait;
                    if (nodes.chest) {
                        engine::Vec3 angles = nodes.chest->localEulerAngles();
                        angles.z = treasureRotationTable[std::max(resultLoopWait, 0)];
                        nodes.chest->setLocalEulerAngles(angles);
                    }
                    if (resultLoopWait <= 0) resultLoopCount = statusResult::ChestOpens;
                    co_await nextFrame();
                } while (resultLoopWait > 0);
            } else {
                resultLoopCount = statusResult::ChestOpens;
                co_await nextFrame();
            }
            Parts::setShown(nodes.chest, false);
            Parts::setShown(nodes.openChest, true);
            resultLoopWait = 60;
            resultLoopCount = statusResult::PauseOpen;
            co_await resultPause();
        }
        // The achievements come first: the reward panel below opens only after their overlays have
        // closed.
        achievementsStep(statusResult::RewardPanel);
        co_await nextFrame();
        co_await awardsClosed();
        Parts::setShown(EventResult, false);
        Parts::setShown(EventItemget, true);
        Parts::playSe(rewardSound);
        showRewardNotes(mResultData.reward);
        if (rewardView) rewardView->init(mResultData.reward);
        // Cleared in the same frame that shows the panel; ButtonTojiruClick() sets it again.
        resultItemGetFlag = false;
        resultLoopCount = statusResult::AwaitClose;
    }
    co_await nextFrame();
    co_await until([this] { return resultItemGetFlag; });
    // After a result without reward this is where the overlays are waited for. With a reward they
    // have closed already, and it returns at once.
    co_await awardsClosed();
    Parts::setShown(EventItemget, false);
    Parts::setShown(EventResult, true);
    Parts::setShown(nodes.back, true);
    if (hasReward()) {
        cheer();
        // The pictures were copied before the cheer; this frame shows it.
        NuvegoAnimeSprite();
    }
    resultLoopCount = statusResult::AwaitBack;
}

Routine<> ArcadeGame::awardsClosed() {
    if (achieveDeleteFlag) co_return;
    // The overlays say they have closed from their own update, which comes after this scene's; the show goes on in
    // the frame after.
    co_await until([this] { return achieveDeleteFlag; });
    co_await nextFrame();
}

Routine<> ArcadeGame::hopForJoy(engine::Handle<engine::Node> chara, engine::Handle<engine::Node> twin) {
    while (resultNuvegoYJumpCount > 0) {
        // Lowering the count first keeps the index within 35 to 0. The table's steps add up to
        // zero, so the characters end at the height they started from.
        --resultNuvegoYJumpCount;
        const engine::Vec3 hop{4, nuvegoYJumpTable[resultNuvegoYJumpCount], 0};
        if (chara) chara->setLocalPosition(chara->localPosition() + hop);
        if (twin && futagoFlag) twin->setLocalPosition(twin->localPosition() + hop);
        co_await nextFrame();
    }
}

// Rolls the digits up from the ones place, each one stopping at the score's own digit. For 120 the
// ones run 1 to 9 and on to 0, the tens show 10 and 20, and then 120 appears: 13 steps of a tenth
// of a second. A score of 0 skips the roll.
Routine<> ArcadeGame::ResultScoreAnime() {
    int digits[5] = {0, 0, 0, 0, 0};
    int p = 0;
    const auto digitOfScore = [this](int place) {
        int value = nowScore;
        for (int i = 0; i < place; ++i) value /= 10;
        return value % 10;
    };
    while (true) {
        nowScore2 = digits[0] + 10 * digits[1] + 100 * digits[2] + 1000 * digits[3] + 10000 * digits[4];
        // Five digits are the most that roll. A longer score leaves the loop here, and the full
        // number is written below.
        if (nowScore2 >= nowScore || p > 4) break;
        digits[p] = (digits[p] + 1) % 10;
        std::string shown;
        for (int i = p; i >= 0; --i) shown += char('0' + digits[i]);
        if (resultNodes.score) resultNodes.score->setText(shown);
        if (digits[p] == digitOfScore(p)) ++p;
        co_await seconds(0.1f);
    }
    nowScore2 = nowScore;
    if (resultNodes.score) resultNodes.score->setText(std::to_string(nowScore));
    _resultScoreAnimeFLag = true;
}

// The flag is lowered before the overlay is added and stays up when nothing was earned, so
// awardsClosed() then passes without a wait.
void ArcadeGame::achievementsStep(statusResult next) {
    resultLoopCount = next;
    achieveDeleteFlag = true;
    if (!mResultData.achieves.empty()) {
        achieveDeleteFlag = false;
        AchievementRewardAdd();
    }
}

// Without a camera the depth counts as 0, so the overlays still get depths 1 and 2.
int ArcadeGame::cameraDepth() const {
    const auto* camera = CameraObj ? CameraObj->get<engine::Camera>() : nullptr;
    return camera ? int(camera->depth) : 0;
}

void ArcadeGame::AchievementRewardAdd() {
    ManagerObject::view->add("Achieve_Clear", {mResultData.achieves, cameraDepth() + 1});
}

void ArcadeGame::AchievementListAdd() {
    ManagerObject::view->add("Achieve2", {cameraDepth() + 2});
}

// Closing the first overlay ends the wait only if ndAchieveFlag is unset. Otherwise the list opens
// in its place, the flag stays down, and the wait ends when that closes. Other labels are ignored.
void ArcadeGame::AchieveClearDelete(const std::string& label) {
    if (label == "Achieve_Clear") {
        ManagerObject::view->Delete("Achieve_Clear");
        if (mResultData.ndAchieveFlag) {
            achieveDeleteFlag = false;
            AchievementListAdd();
        } else {
            achieveDeleteFlag = true;
        }
    } else if (label == "Achieve2") {
        achieveDeleteFlag = true;
        ManagerObject::view->Delete("Achieve2");
    }
}

// Only the state changes here; the title is hidden and the visitors are drawn in the next
// update().
void ArcadeGame::ButtonStartClick() {
    Parts::playSe(tapSound);
    jobCount = statusJobCount::PlayPressed;
}

// This does not change the state: update() leaves Play only when GameMainLoop() answers true, so
// the score is sent on the usual path.
void ArcadeGame::ButtonYameruClick() {
    Parts::playSe(closeSound);
    gameMainLoopFlag = true;
}

void ArcadeGame::ButtonHelpModoruClick() {
    if (EventHelp) EventHelp->setActive(false);
    Parts::playSe(closeSound);
}

void ArcadeGame::showHelpPanel() {
    if (EventHelp) EventHelp->setActive(true);
    Parts::playSe(tapSound);
}

// Leaves for another scene without setting resultItemGetFlag, so the show stays behind the reward
// panel until the change.
void ArcadeGame::ButtonTakuhaiClick() {
    Parts::playSe(closeSound);
    Log::info("プレゼントボックスへ・・・");
    ManagerObject::view->change("ItemBox", {});
}

void ArcadeGame::ButtonTojiruClick() {
    Parts::playSe(closeSound);
    resultItemGetFlag = true;
}

// Ends the Result state in the next update(), which hides the panel and returns to the title.
void ArcadeGame::ButtonModoruClick() {
    Parts::playSe(closeSound);
    resultMainLoopFlag = true;
}

}  // namespace Rux2App::Arcade
