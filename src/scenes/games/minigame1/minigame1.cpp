/*
 * Runs a catching game: prizes fall, the player's pet walks towards taps on the screen, and a
 * catch adds the prize's score or, if that is negative, ends the game. receive asks for the game's
 * data, and mGetMinigameInfo stores it and starts mStart, which prepares pictures and characters.
 * GameMainInit starts ItemDown, which launches an ItemDownSub routine for each prize, while
 * GameMainLoop moves the pet and runs the clock. They meet in shared members: gameMainLoopFlag
 * ends the play, itemGetNumber sets the difficulty, and the pet's "shock" label holds pet and
 * prizes still.
 */
#include "scenes/games/minigame1/minigame1.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/model/random_streams.h"
#include "frame/view/ui_function.h"
#include "scenes/games/arcade/event_pictures.h"
#include "scenes/scene_parts.h"

namespace Rux2App::MiniGame1 {
namespace {

using Arcade::statusJobCount;

constexpr int music = 21;
constexpr int tapSound = 11, closeSound = 17, jumpSound = 24, catchSound = 25, badSound = 26;

/// The difficulty by prizes caught: the seconds between prizes, the seconds a prize takes to fall 1000 units, and
/// the weights of kinds 0 to 5 (each row adds up to 100).
struct Row {
    float interval, fall;
    int weights[6];
};
constexpr Row rowPairs[11] = {{2, 6, {60, 40, 0, 0, 0, 0}},           {2, 5.8f, {50, 50, 0, 0, 0, 0}},
                              {2, 5.6f, {40, 40, 20, 0, 0, 0}},       {1.8f, 5.4f, {40, 35, 20, 0, 0, 5}},
                              {1.8f, 5.2f, {30, 25, 20, 15, 0, 10}},  {1.8f, 5, {25, 25, 25, 10, 5, 10}},
                              {1.5f, 4.8f, {25, 25, 20, 15, 5, 10}},  {1.5f, 4.6f, {20, 20, 20, 15, 10, 15}},
                              {1.2f, 4.4f, {15, 15, 20, 20, 15, 15}}, {1.2f, 4.2f, {10, 15, 20, 20, 20, 15}},
                              {1, 4, {10, 10, 15, 15, 30, 20}}};
/// Rows come in equal pairs, and from row 20 on they stay the same.
const Row& itemTable(int row) {
    // Seven catches give pair 3, with 1.8 seconds between prizes. The limit of 10 keeps higher
    // counts inside the table: 29 would otherwise ask for pair 14.
    return rowPairs[std::min(row / 2, 10)];
}

/// The bounce of a missed prize, step by step.
constexpr float itemYJumpTable[40] = {2,     1.8f,  1.8f,  1.5f,  1.5f,  1.1f,  1.1f,  1.1f,  0.6f,  0.6f,
                                      0.6f,  0.6f,  0,     0,     0,     0,     0,     0,     -0.6f, -0.6f,
                                      -0.6f, -0.6f, -1.1f, -1.1f, -1.1f, -1.5f, -1.5f, -1.8f, -1.8f, -2,
                                      -2.2f, -2.4f, -2.6f, -2.9f, -3.2f, -3.5f, -3.5f, -3.5f, -3.5f, -3.5f};
/// The pet's height during a jump, by the jump counter; 0 is the ground.
constexpr float nuvegoYJumpIdouTable[36] = {
    -320,    -314,    -309,    -304,    -300.2f, -296.4f, -292.6f, -290.2f, -287.8f, -285.4f, -283,    -281.8f,
    -280.6f, -279.4f, -278.2f, -277,    -277,    -277,    -277,    -277,    -277,    -278.2f, -279.4f, -280.6f,
    -281.8f, -283,    -285.4f, -287.8f, -290.2f, -292.6f, -296.4f, -300.2f, -304,    -309,    -314,    -320};
/// How far a score pop-up rises, read from the end.
constexpr float scoreYIdouTable[60] = {0, 0, 0,    0,    0,    0, 0, 0, 0,    0,    0,    0,    0,    0,    0,
                                       0, 0, 0,    0,    0,    0, 0, 0, 0,    0,    0,    0,    0,    0,    0,
                                       0, 0, 0,    0,    0,    0, 0, 0, 0,    0,    0,    0,    0,    0,    0,
                                       0, 0, 0.5f, 0.5f, 0.5f, 1, 1, 1, 1.8f, 1.8f, 1.8f, 2.8f, 2.8f, 2.8f, 3};

/// Where the characters stand on the panels, by the entries of the start-place table.
constexpr engine::Vec2 nuvegoCharaPositionInitTable[21] = {
    {0, -320},   {0, -320},    {75, -320},   {-75, -320},  {75, -320},   {-75, -320},  {0, 700},
    {0, 700},    {0, 5000},    {-470, -200}, {470, -200},  {-300, -200}, {300, -200},  {-470, -200},
    {470, -200}, {-300, -200}, {300, -200},  {-310, -200}, {310, -200},  {-480, -200}, {480, -200}};

// Units per sixtieth of a second, so 264 units a second once scaled by the frame time.
constexpr float walkSpeed = 4.4f;
constexpr float fallFloor = -350, spawnHeight = 600;
// The units differ: jumpWindow counts calls of GameMainLoop, jumpLength sixtieths of a second,
// badDelay and popLength steps of the prize routines. jumpLength must equal the size of the jump
// table, and popLength that of the pop-up table.
constexpr int jumpWindow = 15, jumpLength = 36, badDelay = 30, popLength = 60;
/// Pets stand 150 apart as twins; the pair's middle is 75 to the left of the pet.
constexpr float twinGap = 150, twinHalf = 75;

}  // namespace

void MiniGame1::awake() {
    Log::info("MiniGame1.Awake");
    ArcadeGame::awake();
}

void MiniGame1::start() {
    Log::info("MiniGame1.Start");
}

void MiniGame1::onDestroy() {
    Log::info("MiniGame1.OnDestroy");
}

void MiniGame1::Destroy() {
    Log::info("MiniGame1.Destroy");
}

// Only the request is made here. The set-up waits for the answer, since the season's pictures are
// chosen from the data it brings.
void MiniGame1::receive(const Values& parameter) {
    Log::info("MiniGame1.receive");
    mparam = parameter;
    Parts::send(*this, "GetMinigameInfo", {1},
                [this](bool success, const Value& data) { mGetMinigameInfo(success, data); });
}

void MiniGame1::mGetMinigameInfo(bool success, const Value& data) {
    Log::info("{}/{}", success ? "True" : "False", data.toString());
    if (success) {
        mData = data.valueOr<MinigameData>({});
        startRoutine(mStart());
        return;
    }
    // On failure the data is read as a number, and anything that is not one counts as 0. Only 4
    // goes on to the alert, which leads back to the town when it is answered.
    if (data.valueOr<int>(0) != 4) return;
    show(MinigameRoot.get(), "base/bg", true);
    mready = true;
    ManagerObject::view->dialog("alert", {"minigame1", 4}, [](int) { ManagerObject::view->change("Town", {}); });
}

// mData must be filled before this runs, because SeasonImageSet reads it. mready and startEndFlag
// are set last, after both characters have finished their awaited init.
Routine<> MiniGame1::mStart() {
    muser1 = ManagerObject::player;
    SeasonImageSet();
    itemroot = playNodes.items;
    scoreroot = playNodes.scores;
    mesroot = playNodes.messages;
    NpcDispFlag.fill(false);
    Parts::playBgm(music, true);
    show(MinigameRoot.get(), "base/bg", true);
    jobCount = statusJobCount::ShowTitle;
    startEndFlag = false;
    if (playNodes.base) playNodes.base->setLocalScale({1, 1, 1});
    // Decides for the whole game whether a twin walks along. Positions, hit area, walking limits
    // and animations all depend on it.
    futagoFlag = muser1 && muser1->chara2 != nullptr;
    if (muser1 && muser1->chara1 && cbCharaNuvegoMain[0]) co_await cbCharaNuvegoMain[0]->init(muser1->chara1);
    if (futagoFlag && cbCharaNuvegoMain[1]) co_await cbCharaNuvegoMain[1]->init(muser1->chara2);
    mready = true;
    startEndFlag = true;
}

// Swaps in pictures one by one: a picture or an image that is missing is passed over, leaving what
// the scene had. The prize pictures put into playNodes.looks are the ones ItemDownSub later copies
// onto falling prizes.
void MiniGame1::SeasonImageSet() {
    const std::optional<Arcade::SeasonImg> pictures = Arcade::SeasonImg::from(mData.assetBundle);
    if (!pictures) {
        Log::warning("MiniGame1: no season pictures; the scene keeps its own");
        return;
    }
    const auto put = [](const engine::Handle<Image>& image, const SpritePtr& sprite) {
        if (image && sprite) image->sprite = sprite;
    };
    put(season.backdrop, pictures->ImgBG);
    for (const auto& cloud : season.clouds) put(cloud, pictures->ImgKumo);
    put(season.title, pictures->ImgTitle);
    for (const auto& garland : season.garlands) put(garland, pictures->ImgMomiji);
    for (std::size_t kind = 0; kind < pictures->ImgItem.size(); ++kind) {
        // The start panel's legend takes the season's prizes too, or it would score prizes that never fall.
        if (kind < season.legend.size()) put(season.legend[kind], pictures->ImgItem[kind]);
        if (kind < playNodes.looks.size()) put(playNodes.looks[kind], pictures->ImgItem[kind]);
    }
}

void MiniGame1::EventTitleShow(bool shown) {
    if (EventTitle) EventTitle->setActive(shown);
    // The parts are switched on even when the panel is being hidden, so that the next showing does
    // not inherit what onPlayPressed hid.
    for (const char* part : {"Button_red_start", "Button_red_help", "Button_red_close", "title"})
        show(EventTitle.get(), part, true);
}

// Hides the parts of the title but leaves its panel active; onStartShown switches the panel off.
void MiniGame1::onPlayPressed() {
    for (const char* part : {"Button_red_start", "Button_red_help", "Button_red_close", "title"})
        show(EventTitle.get(), part, false);
    // What the last game left lying about goes before the next one.
    for (engine::Node* root : {itemroot.get(), scoreroot.get(), mesroot.get()})
        if (root)
            for (engine::Node& child : root->children()) child.destroy();
}

// Entries 2 to 5 are the twins' places, and entry 8 lies far above the screen for slots that are
// not shown. From 9 on there are four entries for each panel, one per slot: slot 2 on the game
// panel takes 13 + 2 = 15, which is (-300, -200).
void MiniGame1::NuvegoCharaPositionInit() {
    const auto at = [](engine::Node* panel, const char* path, int entry) {
        place(panel, path, nuvegoCharaPositionInitTable[entry]);
    };
    at(EventStart.get(), "nuvego/chara", futagoFlag ? 2 : 0);
    at(EventGame.get(), "nuvego/chara", futagoFlag ? 4 : 1);
    if (futagoFlag) {
        at(EventStart.get(), "nuvego/charaF", 3);
        at(EventGame.get(), "nuvego/charaF", 5);
    }
    at(EventResult.get(), "treasure", 6);
    at(EventResult.get(), "result_text", 7);
    for (int slot = 0; slot < 4; ++slot) {
        const std::string path = "nuvego/chara" + std::to_string(slot);
        const bool shown = NpcDispFlag[std::size_t(slot)];
        at(EventStart.get(), path.c_str(), shown ? 9 + slot : 8);
        at(EventGame.get(), path.c_str(), shown ? 13 + slot : 8);
        at(EventResult.get(), path.c_str(), shown ? 17 + slot : 8);
    }
}

void MiniGame1::onStartShown() {
    NuvegoCharaPositionInit();
    if (EventTitle) EventTitle->setActive(false);
    if (EventStart) EventStart->setActive(true);
    for (std::size_t i = 0; i < 2; ++i)
        if (i == 0 || futagoFlag) playOn(cbCharaNuvegoMain[i].get(), "idle");
    for (std::size_t slot = 0; slot < 4; ++slot)
        if (NpcDispFlag[slot]) playOn(cbCharaNuvegoNpc[slot].get(), "idle");
}

void MiniGame1::onPlayShown() {
    GameMainInit();
    if (EventGame) EventGame->setActive(true);
}

// Ends ItemDown and the prizes still in flight. A stopped prize does not reach its own clean-up,
// so its copies stay until onPlayPressed empties the roots.
void MiniGame1::onGameOver() {
    stopAllRoutines();
}

void MiniGame1::onResultShown() {
    playOn(cbCharaNuvegoMain[0].get(), "idle");
    if (futagoFlag) playOn(cbCharaNuvegoMain[1].get(), "idle");
}

// Hands each character's animated node to the panel's matching place, so one set of animated
// characters serves all three panels. The twin's place is used only when there is a twin.
void MiniGame1::copyInto(engine::Node* panel) {
    if (!panel) return;
    show(panel, "nuvego/chara/Egg", muser1 && muser1->chara1 && muser1->chara1->IsNuvego());
    if (cbCharaNuvegoMain[0]) UI::UIFunction::NuvletImageMove(*panel, cbCharaNuvegoMain[0]->node(), "nuvego/chara/");
    if (futagoFlag && cbCharaNuvegoMain[1])
        UI::UIFunction::NuvletImageMove(*panel, cbCharaNuvegoMain[1]->node(), "nuvego/charaF/");
    for (std::size_t slot = 0; slot < 4; ++slot)
        if (cbCharaNuvegoNpc[slot])
            UI::UIFunction::NuvletImageMove(*panel, cbCharaNuvegoNpc[slot]->node(),
                                            "nuvego/chara" + std::to_string(slot) + "/");
}

void MiniGame1::NuvegoAnimeSprite() {
    switch (jobCount) {
        case statusJobCount::StartAnimation: copyInto(EventStart.get()); break;
        case statusJobCount::Play:
        case statusJobCount::AwaitResult: copyInto(EventGame.get()); break;
        case statusJobCount::Result:
            copyInto(EventResult.get());
            // The twin repeats the first character's current label, so the two act alike on the
            // result panel.
            if (futagoFlag && cbCharaNuvegoMain[0] && cbCharaNuvegoMain[0]->nowlabel())
                playOn(cbCharaNuvegoMain[1].get(), *cbCharaNuvegoMain[0]->nowlabel());
            break;
        default: break;
    }
}

// Each limit belongs to the higher rank: 199 gives rank 1 and 200 gives rank 2. Scores from 500 up
// give 4.
int MiniGame1::rankOf(int score) const {
    return score < 100 ? 0 : score < 200 ? 1 : score < 300 ? 2 : score < 500 ? 3 : 4;
}

void MiniGame1::showRewardNotes(const RewardData& reward) {
    const bool item = reward.kind == RewardKind::ITEM;
    show(EventItemget.get(), "getitem_text", item);
    show(EventItemget.get(), "getpoints_text", !item);
    show(EventItemget.get(), "getcolabo_text", false);
}

void MiniGame1::NuvletRandomGlad(View::CharaBehaviour* view) {
    static const char* const glad[] = {"glad1", "glad2", "glad3"};
    playOn(view, glad[RandomStreams::games().range(0, 2)]);
}

// Each character makes its own draw, so they may cheer in different ways.
void MiniGame1::cheer() {
    NuvletRandomGlad(cbCharaNuvegoMain[0].get());
    if (futagoFlag) NuvletRandomGlad(cbCharaNuvegoMain[1].get());
    for (std::size_t slot = 0; slot < 4; ++slot)
        if (NpcDispFlag[slot]) NuvletRandomGlad(cbCharaNuvegoNpc[slot].get());
}

void MiniGame1::ButtonCloseClick() {
    Parts::playSe(closeSound);
    Log::info("ぬぶタウンへ・・・");
    ManagerObject::view->change("Town", {});
}

void MiniGame1::ButtonHelpClick() {
    Parts::playSe(tapSound);
    ManagerObject::view->dialog("webview", {"minigame1"}, nullptr);
}

// ---- The play.

void MiniGame1::GameMainInit() {
    scoreYIdouNumber = missCount = charaAnimeFlag = itemGetNumber = charaJumpCheckFlag = 0;
    charaJumpCheckFlag2 = 0;
    // Cleared before ItemDown starts, since that routine drops prizes only until the flag is set.
    // The score and the clock are not reset here, only shown as they stand.
    gameMainLoopFlag = false;
    startRoutine(ItemDown());
    showNumber(EventGame.get(), "points", nowScore);
    showNumber(EventGame.get(), "timer", nowTime2);
    if (playNodes.pet) playNodes.pet->setLocalScale({2, 2, 1});
    if (playNodes.twin && futagoFlag) playNodes.twin->setLocalScale({2, 2, 1});
    const auto* canvas = MinigameRoot ? MinigameRoot->get<Canvas>() : nullptr;
    // Half the canvas width turns a tap into panel units. Without a canvas it is 0, and taps then
    // count as the middle.
    scrnOffX = canvas ? canvas->size().x / 2 : 0;
}

// One step of the play; the result is true once the game is over. A missing pet node or view ends
// it at once, as nothing could be steered.
bool MiniGame1::GameMainLoop() {
    engine::Node* node = playNodes.pet.get();
    View::CharaBehaviour* view = cbCharaNuvegoMain[0].get();
    if (!node || !view) return gameMainLoopFlag = true;
    Vec3 at = node->localPosition();
    // Leaving here stops taps, walking and the clock while the pet is shocked. ItemDownSub counts
    // the delay and then sets the flag that ends the game.
    if (view->nowlabel() == "shock") return gameMainLoopFlag;

    const Input& input = engine().input();
    // The window may have changed its size since the set-up: the tap is read against the screen of the moment.
    useScreenX = float(engine().screen().width);
    if (const auto* canvas = MinigameRoot ? MinigameRoot->get<Canvas>() : nullptr) scrnOffX = canvas->size().x / 2;
    if (input.pointerDown() && useScreenX > 0) {
        const float half = useScreenX / 2;
        // Maps screen pixels to units from the middle: on a screen 1080 wide with a canvas of
        // 1200, a tap at 810 gives 600 * 270 / 540 = 300. With twins 75 is added, so the pet stops
        // at 375 and the pair's middle at 300.
        tapPosX = int(scrnOffX * (input.pointerPosition().x - half) / half);
        if (futagoFlag) tapPosX += int(twinHalf);
        // The pet's own x decides the way it walks, as it decides where it stops.
        const bool right = at.x <= float(tapPosX);
        // 1 walks right, 2 walks left, 0 stands. The animation restarts only when the direction
        // changes, so repeated taps do not make it stutter.
        if (charaAnimeFlag != (right ? 1 : 2)) {
            playOn(view, "walk");
            node->setLocalScale({right ? -2.f : 2.f, 2, 1});
            charaAnimeFlag = right ? 1 : 2;
        }
        // A jump takes two taps: the first opens the window, and a second within the next 14 calls
        // starts it, as the window already loses one in the call that opens it. Taps during a jump
        // only steer.
        if (charaJumpCheckFlag2 == 0) {
            if (charaJumpCheckFlag != 0) {
                charaJumpCheckFlag2 = float(jumpLength);
                Parts::playSe(jumpSound);
            } else {
                charaJumpCheckFlag = jumpWindow;
            }
        }
    }
    if (charaJumpCheckFlag != 0) --charaJumpCheckFlag;
    if (charaJumpCheckFlag2 != 0) {
        // Stopping at exactly 0 makes the last step read entry 0, the ground at -320.
        charaJumpCheckFlag2 = std::max(0.f, charaJumpCheckFlag2 - 60 * Time::delta);
        // The table is read from its end to its start. The limit matters when no time has passed:
        // the counter is then still 36, one past the last entry.
        at.y = nuvegoYJumpIdouTable[std::min(int(charaJumpCheckFlag2), jumpLength - 1)];
    }

    const float step = walkSpeed * 60 * Time::delta;
    const auto stop = [&](float x) {
        playOn(view, "idle");
        charaAnimeFlag = 0;
        at.x = x;
    };
    if (charaAnimeFlag == 2) {
        at.x -= step;
        // The twin walks 150 to the left, so a pair stops at -450 to keep the twin at -600. To the
        // right the pet leads, and one limit serves both cases.
        const float stopAt = std::max(float(tapPosX), futagoFlag ? -450.f : -600.f);
        if (at.x <= stopAt) stop(stopAt);
    } else if (charaAnimeFlag == 1) {
        at.x += step;
        const float stopAt = std::min(float(tapPosX), 600.f);
        if (at.x >= stopAt) stop(stopAt);
    }

    node->setLocalPosition(at);
    // Done after the pet has moved, so that the twin copies this step's place, direction and
    // animation. Without a twin the node is parked far off the screen.
    if (engine::Node* pair = playNodes.twin.get()) {
        if (futagoFlag) {
            pair->setLocalPosition({at.x - twinGap, at.y, at.z});
            pair->setLocalScale(node->localScale());
            if (view->nowlabel()) playOn(cbCharaNuvegoMain[1].get(), *view->nowlabel());
        } else {
            pair->setLocalPosition({5000, 5000, 0});
        }
    }

    nowTime1 += Time::delta;
    if (nowTime1 >= 1) {
        // Subtracting 1 instead of clearing keeps the fraction, so the clock does not drift. The
        // game ends on the second after the display reaches 0: from 2 it shows 1, then 0, and
        // stops at the third second.
        nowTime1 -= 1;
        if (nowTime2 != 0)
            --nowTime2;
        else
            gameMainLoopFlag = true;
    }
    showNumber(EventGame.get(), "points", nowScore);
    showNumber(EventResult.get(), "points", nowScore2);
    showNumber(EventGame.get(), "timer", nowTime2);
    return gameMainLoopFlag;
}

// Starts prizes without waiting for them to land, so several may fall together. The interval is
// looked up after each start, so catches made meanwhile shorten the next wait.
Routine<> MiniGame1::ItemDown() {
    int slot = 0;
    co_await nextFrame();
    iMessageCounter = RandomStreams::games().range(2, 4);
    while (!gameMainLoopFlag) {
        startRoutine(ItemDownSub(slot));
        slot = (slot + 1) % kSlots;
        co_await seconds(itemTable(itemGetNumber).interval);
    }
}

// A single pet reaches 100 to each side. A pair reaches 175 from its middle, half the gap plus
// 100: with the pet at 75 that is -175 to 175. The edges themselves do not count as hits.
bool MiniGame1::HitCheck(Vec3 nuvegoPos, Vec3 itemPos) const {
    const float centre = nuvegoPos.x - (futagoFlag ? twinHalf : 0);
    const float half = futagoFlag ? 175.f : 100.f;
    return centre - half < itemPos.x && itemPos.x < centre + half && nuvegoPos.y - 100 < itemPos.y &&
           itemPos.y < nuvegoPos.y + 100;
}

// The life of one prize, by _itemIdouFlag: 0 chooses it, 1 falls, 2 bounces after a miss, 3 waits
// for the score pop-up, 5 counts down after a bad catch, 6 stands still during another prize's
// countdown. scoreYIdouNumber, missCount and iMessageCounter are members, shared by the prizes in
// flight.
Routine<> MiniGame1::ItemDownSub(int _num) {
    if (!itemroot || !scoreroot || !mesroot || !PrefabItem || !PrefabScore || !PrefabMessage) co_return;
    const std::size_t slot = std::size_t(_num);
    const std::string number = std::to_string(_num);
    engine::Node& item = itemroot->addChild("Item" + number, PrefabItem);
    engine::Node& pop = scoreroot->addChild("Score" + number, PrefabScore);
    // Filled by the callback below through the captured reference; a catch later shows one of
    // these three nodes.
    std::array<Handle<engine::Node>, 3> cheers;
    engine::Node& cheer =
        mesroot->addChild("Message" + number, [this, &cheers](engine::Node& node) { cheers = PrefabMessage(node); });
    prefabObjItem[slot] = item;
    prefabObjScore[slot] = pop;
    prefabObjMessage[slot] = cheer;
    // The loop tests these handles before it touches the plain references, because the nodes may
    // be destroyed while the routine waits for a frame.
    const Handle<engine::Node> itemHandle(item), popHandle(pop), cheerHandle(cheer);

    int _itemIdouFlag = 0;
    float _itemXbase = 0;
    int _itemYNumber = 0;
    float _itemDownSpeed = 0;
    GameItem _gameitem;
    while (itemHandle && popHandle && cheerHandle) {
        engine::Node* petNode = playNodes.pet.get();
        View::CharaBehaviour* view = cbCharaNuvegoMain[0].get();
        const Vec3 petAt = petNode ? petNode->localPosition() : Vec3{0, 0, 0};
        Vec3 itemAt = item.localPosition(), popAt = pop.localPosition(), cheerAt = cheer.localPosition();

        if (view && view->nowlabel() == "shock") {
            // Only the prize that caused the shock counts down; if the others did too, the delay
            // would shrink with the number of prizes in flight.
            if (_itemIdouFlag == 5) {
                if (--missCount == 0) gameMainLoopFlag = true;
            } else {
                _itemIdouFlag = 6;
            }
        } else {
            switch (_itemIdouFlag) {
                case 0: {
                    const int r = RandomStreams::games().range(0, 99);
                    _itemXbase = 10.f * float(RandomStreams::games().range(-59, 58));
                    _itemYNumber = 0;
                    const Row& row = itemTable(itemGetNumber);
                    // Fixed when the prize starts, so later catches do not speed it up. A fall
                    // time of 4 gives 1000 / 240, about 4.17 units per sixtieth of a second, and
                    // the 950 units to the floor take 3.8 seconds.
                    _itemDownSpeed = 1000 / (row.fall * 60);
                    int kind = 0, sum = 0;
                    // Adds up the weights until the draw is covered: with 40, 35, 20, 0, 0, 5 the
                    // sums are 40, 75, 95, 95, 95, 100, so 75 gives kind 1 and 96 gives kind 5. A
                    // zero weight after the first leaves the sum unchanged, so that kind is passed
                    // over.
                    for (int k = 0; k < 6; ++k) {
                        sum += row.weights[k];
                        if (r <= sum) {
                            kind = k;
                            break;
                        }
                    }
                    // Without a pgGameCore the score stays 0, and the prize counts as a good one
                    // worth nothing.
                    if (pgGameCore) _gameitem = pgGameCore->GameItemGet(kind);
                    const Image* from = playNodes.looks[std::size_t(kind)].get();
                    if (auto* image = item.get<Image>(); image && from) image->sprite = from->sprite;
                    itemAt = {_itemXbase, spawnHeight, itemAt.z};
                    _itemIdouFlag = 1;
                    break;
                }
                case 1: {
                    itemAt.y -= _itemDownSpeed * 60 * Time::delta;
                    if (itemAt.y <= fallFloor) {
                        itemAt.y = fallFloor;
                        _itemIdouFlag = 2;
                    }
                    // Tested after the floor check, so a prize can still be caught in the step in
                    // which it lands. Once it bounces it is no longer tested.
                    if (!HitCheck(petAt, itemAt)) break;
                    if (_gameitem.Score < 0) {
                        Parts::playSe(badSound);
                        playOn(view, "shock");
                        // The twin is set here because GameMainLoop, which otherwise copies the
                        // animation, returns early during a shock.
                        if (futagoFlag) playOn(cbCharaNuvegoMain[1].get(), "shock");
                        missCount = badDelay;
                        _itemIdouFlag = 5;
                        break;
                    }
                    Parts::playSe(catchSound);
                    scoreYIdouNumber = popLength;
                    if (auto* text = pop.getInChildren<Text>()) text->setText(std::to_string(_gameitem.Score));
                    const float centre = petAt.x - (futagoFlag ? twinHalf : 0);
                    popAt = {centre, petAt.y - 125, popAt.z};
                    if (--iMessageCounter == 0) {
                        iMessageCounter = RandomStreams::games().range(2, 4);
                        Parts::setShown(cheers[std::size_t(RandomStreams::games().range(0, 2))], true);
                        cheerAt = {centre, petAt.y + 20, cheerAt.z};
                    }
                    // Another routine or the clock may have ended the game earlier in the same
                    // frame; such a catch still plays its sound but adds nothing.
                    if (!gameMainLoopFlag) nowScore += _gameitem.Score;
                    _itemIdouFlag = 3;
                    itemGetNumber = std::min(itemGetNumber + 1, 29);
                    break;
                }
                case 2:
                    itemAt.y += itemYJumpTable[_itemYNumber];
                    // The bounce drifts towards the middle, 1.2 units a step and 48 over the 40
                    // steps.
                    itemAt.x += _itemXbase > 0 ? -1.2f : 1.2f;
                    // Returning to 0 at 40 ends the routine before the table would be read past
                    // its last entry.
                    if (++_itemYNumber >= 40) _itemIdouFlag = 0;
                    break;
                case 3:
                    if (scoreYIdouNumber == 0) _itemIdouFlag = 0;
                    break;
                default: break;
            }
        }
        // The counter is lowered before the read, so 60 starts at the last entry, 59: the pop-up
        // leaps by 3 first, then by less and less. At 0 it is parked above the screen.
        if (scoreYIdouNumber != 0) {
            --scoreYIdouNumber;
            popAt.y += scoreYIdouTable[scoreYIdouNumber];
        } else {
            popAt.y = 1000;
        }
        item.setLocalPosition(itemAt);
        pop.setLocalPosition(popAt);
        cheer.setLocalPosition(cheerAt);
        // 0 means both not yet started and finished. The test comes after the switch, so a new
        // prize has already moved on to 1, or to 6 during a shock, and only a finished one leaves
        // here.
        if (_itemIdouFlag == 0 || gameMainLoopFlag) break;
        co_await nextFrame();
    }
    // Each handle is tested again, since the loop may have ended because one of the nodes was
    // already gone.
    for (const Handle<engine::Node>& copy : {itemHandle, popHandle, cheerHandle})
        if (copy) copy->destroy();
}

}  // namespace Rux2App::MiniGame1
