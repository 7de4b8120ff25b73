/*
 * Runs a café game in which the first guest of a queue shows an order in a bubble and the player
 * taps the matching treat. The server's answer to receive leads to mStart, which loads the
 * characters and declares the scene ready; the panel hooks then line up the guests and reset the
 * play. GameMainLoop is a state machine advanced frame by frame, while routines do the walking and
 * shrinking and report back through _NextCounter and scoreAnimeCount. nuvletIdouTable holds the
 * order of the queue, and gameMainLoopFlag both ends the play and halts the walks made during it.
 */
#include "scenes/games/minigame2/minigame2.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/model/random_streams.h"
#include "frame/view/ui_function.h"
#include "scenes/games/arcade/event_pictures.h"
#include "scenes/scene_parts.h"

namespace Rux2App::MiniGame2 {
namespace {

using Arcade::statusJobCount;

constexpr int music = 22;
constexpr int tapSound = 11, closeSound = 17, menuSound = 27, rightSound = 28, wrongSound = 29;
/// Game 3 is the default event's café, in the town's mode.
constexpr int defaultGame = 3;

/// The guests' path from the head of the queue backward; the first twelve points are the places of the queue.
constexpr engine::Vec3 path[20] = {{260, -250, 0},    {510, -250, 0},    {760, -250, 0},    {760, -550, 0},
                                   {510, -550, 0},    {260, -550, 0},    {10, -550, 0},     {-240, -550, 0},
                                   {-490, -850, 0},   {-740, -1150, 0},  {-990, -1450, 0},  {-1240, -1750, 0},
                                   {-1490, -2050, 0}, {-1740, -2350, 0}, {-1990, -2650, 0}, {-2240, -2950, 0},
                                   {-2490, -3250, 0}, {-2740, -3550, 0}, {-2990, -3850, 0}, {-3240, -4150, 0}};
/// Where a served guest leaves the queue, and where it then waits to join its end.
constexpr engine::Vec3 exitPoint{-500, -250, 0}, returnPoint{-1000, -1500, 0};
// Far outside the panel: figures that should not be seen are put here and stay active.
constexpr engine::Vec3 parked{5000, 5000, 0};
constexpr float walkSpeed = 700;
// The visitors stand at the height of the player's pets, two on either side of them.
constexpr engine::Vec2 visitorPlaces[4] = {{-450, 370}, {450, 370}, {-700, 370}, {700, 370}};

// Gives back the target itself once it is within reach, so walk can compare positions exactly. The
// same test covers a distance of zero, which would otherwise be divided by.
engine::Vec3 moveTowards(engine::Vec3 from, engine::Vec3 to, float most) {
    const engine::Vec3 gap = to - from;
    const float length = std::sqrt(gap.x * gap.x + gap.y * gap.y + gap.z * gap.z);
    return length <= most ? to : from + gap * (most / length);
}

}  // namespace

// ---- The scene.

void MiniGame2::receive(const Values& parameter) {
    Log::info("MiniGame2.receive");
    // Without parameters the scene opens as the town's default game; a label alone keeps that
    // game's number as well.
    mparam = parameter.empty() ? Values{"Town", defaultGame} : parameter;
    mSceneLabel = mparam[0].valueOr<std::string>("Town");
    mMinigameID = mparam.size() > 1 ? mparam[1].valueOr<int>(defaultGame) : defaultGame;
    Parts::send(*this, "GetMinigameInfo", {mMinigameID},
                [this](bool success, const Value& data) { mGetMinigameInfo(success, data); });
}

void MiniGame2::mGetMinigameInfo(bool success, const Value& data) {
    Log::info("{}/{}", success ? "True" : "False", data.toString());
    if (success) {
        mData = data.valueOr<MinigameData>({});
        startRoutine(mStart());
        return;
    }
    // Of the failures, only code 4 is answered here: the backdrop comes up behind an alert, and
    // closing it leads back to where the player came from. The callback keeps its own copy of the
    // label, so it does not depend on this scene.
    if (data.valueOr<int>(0) != 4) return;
    show(MinigameRoot.get(), "bg", true);
    mready = true;
    ManagerObject::view->dialog("alert", {"minigame2", 4}, [mode = mSceneLabel](int) {
        ManagerObject::view->change(mode == "PapaMama" ? "PapaMama" : "Town", {});
    });
}

void MiniGame2::eventPictures() {
    const std::optional<Arcade::MiniGame2EventImg> event = Arcade::MiniGame2EventImg::from(mData.assetBundle);
    if (!event) {
        Log::warning("MiniGame2: no event pictures; the scene keeps its own");
        return;
    }
    // Changes a picture only if both the image and the new sprite are there, so a partly filled
    // event leaves the rest as it was.
    const auto put = [](Image* image, const SpritePtr& sprite) {
        if (image && sprite) image->sprite = sprite;
    };
    put(cafe.backdrop.get(), event->ImgBG);
    put(cafe.title.get(), event->ImgTitle);
    put(EventColaboShop ? EventColaboShop->get<Image>() : nullptr, event->ImgBanner);
    // A set of other than eight treats changes the first ones and keeps the rest.
    for (std::size_t i = 0; i < event->ImgItem.size() && i < std::size_t(kMenu); ++i) {
        if (!event->ImgItem[i]) continue;
        // The list and the button must change together: the bubble takes its picture from the
        // list, and the player compares it with the button.
        if (i < MenuImage.size()) MenuImage[i] = event->ImgItem[i];
        put(ButtonMenu[i] ? ButtonMenu[i]->get<Image>() : nullptr, event->ImgItem[i]);
    }
}

Routine<> MiniGame2::mStart() {
    muser1 = ManagerObject::player;
    eventPictures();
    const Screen& screen = engine().screen();
    const float ratio = float(screen.height) / float(std::max(screen.width, 1));
    // Shrinks the shop panel on screens wider than twice their height: at 2400 by 1080 the ratio
    // is 0.45 and the scale 0.9.
    const float r = ratio < 0.5f ? 2 * ratio : 1;
    if (EventColaboShop) EventColaboShop->setLocalScale({r, r, 1});
    startEndFlag = false;
    const float aspect =
        float(std::max(screen.width, screen.height)) / float(std::max(1, std::min(screen.width, screen.height)));
    // Only screens of about 4:3, such as 2048 by 1536, show the play panel at full size; a 16:9
    // screen gives 1.78 and gets 0.95. The longer side is divided by the shorter, so turning the
    // screen changes nothing.
    if (EventGame) EventGame->setLocalScale(aspect > 1.33f && aspect < 1.34f ? Vec3{1, 1, 1} : Vec3{0.95f, 0.95f, 1});

    futagoFlag = muser1 && muser1->chara2 != nullptr;
    if (muser1 && muser1->chara1 && muser1->chara1->IsNuvego()) {
        // An egg cannot serve: the first character of the game's list stands in, alone.
        futagoFlag = false;
        if (!mData.charaList.empty() && cbCharaNuvegoMain[0]) co_await cbCharaNuvegoMain[0]->init(mData.charaList[0]);
    } else {
        if (muser1 && muser1->chara1 && cbCharaNuvegoMain[0]) co_await cbCharaNuvegoMain[0]->init(muser1->chara1);
        if (futagoFlag && cbCharaNuvegoMain[1]) co_await cbCharaNuvegoMain[1]->init(muser1->chara2);
    }
    playOn(cbCharaNuvegoMain[0].get(), "idle");
    playOn(cbCharaNuvegoMain[1].get(), "idle");

    // The queue, its targets and the guests' views have twelve places, whatever the list holds.
    GuestMaxNumber = std::clamp(int(mData.charaList.size()) - 1, 1, kGuests);
    if (GuestMaxNumber <= 9) Log::error("お客さんの参加人数が足りない");
    for (int k = 0; k < kGuests && k < int(mData.charaList.size()) - 1; ++k) {
        if (!cbCharaNuvegoGuest[std::size_t(k)]) continue;
        co_await cbCharaNuvegoGuest[std::size_t(k)]->init(mData.charaList[std::size_t(k) + 1]);
        playOn(cbCharaNuvegoGuest[std::size_t(k)].get(), "idle");
    }

    // This loop has no end of its own; the handle is kept so that Destroy can stop it.
    sortLoop = startRoutine(NuvletSortLoop());
    Parts::playBgm(music, true);
    show(MinigameRoot.get(), "bg", true);
    startEndFlag = true;
    // Raised last, after the awaited views are set up, because the panel hooks place and animate
    // those views.
    mready = true;
}

void MiniGame2::onDestroy() {
    Destroy();
}

void MiniGame2::Destroy() {
    sortLoop.stop();
}

// The label decides which title is used: "PapaMama" has the plain one, any other scene the shop
// panel, whose points are read afresh from the player each time.
void MiniGame2::EventTitleShow(bool shown) {
    if (mSceneLabel == "PapaMama") {
        if (EventTitle) EventTitle->setActive(shown);
        return;
    }
    if (!EventColaboShop) return;
    EventColaboShop->setActive(shown);
    if (cafe.points) cafe.points->setText(std::to_string(muser1 ? muser1->evp : 0));
}

void MiniGame2::onTitle() {
    if (EventGameScore) EventGameScore->setActive(false);
}

void MiniGame2::onStartShown() {
    if (EventStart) EventStart->setActive(true);
    // The guests walk in while the start panel is up; the play's own state is reset later, in
    // onPlayShown.
    NuvletLoopInit();
}

void MiniGame2::onPlayShown() {
    if (EventGame) EventGame->setActive(true);
    GameMainInit();
}

void MiniGame2::onResultShown() {
    // The live figures leave the view and turn idle, while NuvegoAnimeSprite carries their
    // pictures over to the result panel's own figures.
    for (int k = 0; k < kGuests; ++k)
        if (engine::Node* node = guest(k)) node->setLocalPosition(parked);
    for (const auto& view : cbCharaNuvegoMain)
        if (view) view->node().setLocalPosition(parked);
    for (const auto& view : cbCharaNuvegoNpc)
        if (view) view->node().setLocalPosition(parked);
    for (int i = 0; i < 2; ++i) NuvletMainAnimeSet(i, "idle");
    for (int i = 0; i < 4; ++i) NuvletNpcAnimeSet(i, "idle");
}

void MiniGame2::NuvegoAnimeSprite() {
    if (jobCount != statusJobCount::Result || !EventResult) return;
    for (const auto& figure : cafe.results)
        if (figure) figure->setLocalScale({2, 2, 1});
    const auto copy = [this](std::size_t figure, const engine::Handle<View::CharaBehaviour>& view) {
        if (cafe.results[figure] && view) UI::UIFunction::NuvletImageMove(*cafe.results[figure], view->node());
    };
    // The result panel's figures are numbered from the back: 0 to 3 are the visitors, 4 is the
    // twin and 5 the pet. Visitors who did not come are passed over.
    copy(5, cbCharaNuvegoMain[0]);
    copy(4, cbCharaNuvegoMain[1]);
    for (std::size_t i = 0; i < 4; ++i)
        if (NpcDispFlag[i]) copy(i, cbCharaNuvegoNpc[i]);
}

int MiniGame2::rankOf(int score) const {
    // Each bound belongs to the higher rank: a score equal to GAME_CLEAR_MESSAGE1 gives 1. The
    // tests run upward, so the four bounds must rise.
    return score < GAME_CLEAR_MESSAGE1   ? 0
           : score < GAME_CLEAR_MESSAGE2 ? 1
           : score < GAME_CLEAR_MESSAGE3 ? 2
           : score < GAME_CLEAR_MESSAGE4 ? 3
                                         : 4;
}

void MiniGame2::showRewardNotes(const RewardData& reward) {
    engine::Node* panel = EventItemget.get();
    // The panel may still be arranged for an earlier reward, so the notes, the second button and
    // the place of the closing one are first put back. The last case below hides the second button
    // and centres the closing one.
    for (const char* note : {"getpoints_text", "getitem_text", "getcolabo_text"}) show(panel, note, false);
    show(panel, "Button_red_takuhai", true);
    place(panel, "Button_blue_tojiru", {250, -330});
    if (reward.kind == RewardKind::NUVLI_PT) {
        show(panel, "getpoints_text", true);
    } else if (reward.kind == RewardKind::ITEM) {
        show(panel, "getitem_text", true);
    } else {
        show(panel, "getcolabo_text", true);
        show(panel, "Button_red_takuhai", false);
        place(panel, "Button_blue_tojiru", {0, -330});
    }
}

void MiniGame2::cheer() {
    for (int i = 0; i < 2; ++i) NuvletMainAnimeSet(i, "glad1");
    for (int i = 0; i < 4; ++i) NuvletNpcAnimeSet(i, "glad1");
}

void MiniGame2::ButtonCloseClick() {
    Parts::playSe(closeSound);
    ManagerObject::view->change(mSceneLabel == "PapaMama" ? "PapaMama" : "Town", {});
}

void MiniGame2::ButtonChangeClick() {
    Parts::playSe(tapSound);
    ManagerObject::view->change("PointShop", {mMinigameID});
}

void MiniGame2::ButtonHelpClick() {
    Parts::playSe(tapSound);
    ManagerObject::view->dialog("webview", {"help", mData.title}, nullptr);
}

// ---- The play.

engine::Node* MiniGame2::guest(int num) const {
    // The number must lie between 0 and kGuests - 1, as it is not checked. A place without a view
    // gives null, which the callers test for.
    const auto& view = cbCharaNuvegoGuest[std::size_t(num)];
    return view ? &view->node() : nullptr;
}

void MiniGame2::NuvletLoopInit() {
    for (int k = 0; k < kGuests; ++k)
        if (engine::Node* node = guest(k)) node->setActive(true);
    for (int i = 0; i < 2; ++i) {
        if (!cbCharaNuvegoMain[std::size_t(i)]) continue;
        engine::Node& node = cbCharaNuvegoMain[std::size_t(i)]->node();
        node.setActive(true);
        NuvletMainAnimeSet(i, "idle");
        // Twins stand at -110 and 110. A single pet stands in the middle, and the second figure is
        // sent out of sight at 5000.
        const float x = futagoFlag ? (i == 0 ? -110.f : 110.f) : (i == 0 ? 0.f : 5000.f);
        node.setLocalPosition({x, 370, 0});
    }
    for (int i = 0; i < 4; ++i) {
        if (!cbCharaNuvegoNpc[std::size_t(i)]) continue;
        engine::Node& node = cbCharaNuvegoNpc[std::size_t(i)]->node();
        node.setActive(true);
        NuvletNpcAnimeSet(i, "idle");
        node.setLocalPosition(NpcDispFlag[std::size_t(i)] ? Vec3{visitorPlaces[i].x, visitorPlaces[i].y, 0} : parked);
    }
    // Guest k starts seven steps behind its place plus one: guest 0 appears on path[8] and walks
    // to path[0], guest 11 appears on path[19] and walks to path[11]. The path's twenty points are
    // just enough for twelve guests.
    for (int k = 0; k < kGuests; ++k) startWalk(k, NuvletStartPositionSet(k, k + 7));
}

void MiniGame2::startWalk(int num, Routine<> route) {
    // A guest follows one route at a time. Without this stop, an unfinished walk would go on
    // pulling it towards its old goal.
    walks[std::size_t(num)].stop();
    walks[std::size_t(num)] = startRoutine(std::move(route));
}

// Moves a guest in a straight line, one step a frame, and returns true on arrival. With
// stopsAtTheEnd it returns false as soon as the play is over, leaving the guest where it is. A
// guest without a view counts as arrived, so nobody waits for it.
Routine<bool> MiniGame2::walk(int num, Vec3 to, bool stopsAtTheEnd) {
    engine::Node* node = guest(num);
    if (!node) co_return true;
    while (true) {
        if (stopsAtTheEnd && gameMainLoopFlag) co_return false;
        NuvletAnimeFlipSet(num, "walk", to);
        const Vec3 at = node->localPosition();
        // The step is measured in x and y only, and the guest's own depth is added back. At 60
        // frames a second a step is about 11.7 units.
        node->setLocalPosition(moveTowards({at.x, at.y, 0}, {to.x, to.y, 0}, walkSpeed * Time::delta) +
                               Vec3{0, 0, at.z});
        const Vec3 now = node->localPosition();
        if (now.x == to.x && now.y == to.y) co_return true;
        co_await nextFrame();
    }
}

Routine<> MiniGame2::NuvletStartPositionSet(int num, int num2) {
    if (engine::Node* node = guest(num)) node->setLocalPosition(path[num2 + 1]);
    // These walks ignore the end of play: gameMainLoopFlag may still be set from the previous
    // round, as GameMainInit clears it only when the play panel opens.
    for (int i = 0; i <= 7; ++i) co_await walk(num, path[num2 - i], false);
    NuvletGuestAnimeSet(num, "idle", false);
}

Routine<> MiniGame2::NuvletSortLoop() {
    while (true) {
        // Lower guests stand nearer, so they are drawn over the ones above them.
        std::array<int, kGuests> order{};
        for (int k = 0; k < kGuests; ++k) order[std::size_t(k)] = k;
        // Equal heights are decided by number, the lower one in front. Without a fixed rule,
        // guests side by side in a row could change places from one frame to the next.
        std::sort(order.begin(), order.end(), [this](int a, int b) {
            const engine::Node *first = guest(a), *second = guest(b);
            const float ya = first ? first->localPosition().y : 0, yb = second ? second->localPosition().y : 0;
            return ya != yb ? ya > yb : a > b;
        });
        for (int rank = 0; rank < kGuests; ++rank)
            if (engine::Node* node = guest(order[std::size_t(rank)])) node->setSiblingIndex(rank);
        co_await nextFrame();
    }
}

// Brings the play back to its first turn: the menu off to the right, two treats on offer, no
// bubble and the queue in its starting order. Clearing gameMainLoopFlag lets the loop and the
// walks of the play run again.
void MiniGame2::GameMainInit() {
    for (const auto& button : ButtonMenu)
        if (button) button->setActive(false), button->setLocalScale({4, 4, 1});
    posMenu.x = 1500;
    if (EventGameMenu) EventGameMenu->setLocalPosition(posMenu);
    seikaiCount = 0;
    menuCount = 2;
    gameJobCount = statusGameCount::NewTurn;
    buttonCheckFlag = false;
    NuvletGameIdouInit();
    gameMainLoopFlag = false;
    fukidashiOff();
    for (int i = 0; i < 2; ++i) NuvletMainAnimeSet(i, "idle");
    for (int i = 0; i < 4; ++i) NuvletNpcAnimeSet(i, "idle");
}

std::vector<int> MiniGame2::menuItems() const {
    // Gives the numbers of the buttons on offer, each larger set containing the smaller ones. The
    // order in the bubble is drawn from the same list, so its button is always among those
    // switched on.
    switch (menuCount) {
        case 2: return {1, 6};
        case 4: return {1, 2, 5, 6};
        case 6: return {0, 1, 2, 5, 6, 7};
        default: return {0, 1, 2, 3, 4, 5, 6, 7};
    }
}

// Advances the turn by one frame and returns true when the play is over. A right answer goes
// through the phases in order and back to NewTurn; a wrong one ends the game. The clock below runs
// in every phase, so time also passes while the menu slides and the queue moves.
bool MiniGame2::GameMainLoop() {
    switch (gameJobCount) {
        case statusGameCount::NewTurn:
            for (const auto& button : ButtonMenu)
                if (button) button->setActive(false), button->setLocalScale({4, 4, 1});
            for (const int item : menuItems())
                if (ButtonMenu[std::size_t(item)]) ButtonMenu[std::size_t(item)]->setActive(true);
            posMenu.x = 1500;
            gameJobCount = statusGameCount::MenuSlidesIn;
            Parts::playSe(menuSound);
            break;
        case statusGameCount::MenuSlidesIn:
            // The speed is per frame at 60 frames a second, scaled by the real frame time and
            // turned to the left. At 30 frames a second each step is twice as long.
            posMenu.x += MENU_IDOU_SPEED * (Time::delta * -60);
            if (posMenu.x <= 0) {
                posMenu.x = 0;
                // The bubble appears and taps are accepted only once the menu stands still at 0;
                // buttonCheckFlag stays true until a tap is taken.
                gameJobCount = statusGameCount::AwaitTap;
                fukidashiInit();
                buttonCheckFlag = true;
            }
            break;
        case statusGameCount::AwaitTap:
            if (buttonCheckFlag) break;
            // This call also pays the points, so it must run once for a tap. Leaving AwaitTap in
            // either branch ensures that.
            if (fukidashiHantei()) {
                gameJobCount = statusGameCount::PointsPopUp;
                for (int i = 0; i < 2; ++i) NuvletMainAnimeSet(i, "glad1");
                for (int i = 0; i < 4; ++i) NuvletNpcAnimeSet(i, "glad1");
                NuvletGuestAnimeSet(nuvletIdouTable[0], "glad1", false);
                ScoreInit();
            } else {
                gameJobCount = statusGameCount::WrongAnswer;
                for (int i = 0; i < 2; ++i) NuvletMainAnimeSet(i, "shock");
            }
            break;
        case statusGameCount::PointsPopUp:
            if (!ScoreAnime()) break;
            gameJobCount = statusGameCount::MenuLeaves;
            fukidashiOff();
            for (int i = 0; i < 2; ++i) NuvletMainAnimeSet(i, "idle");
            for (int i = 0; i < 4; ++i) NuvletNpcAnimeSet(i, "idle");
            break;
        case statusGameCount::MenuLeaves:
            // The jump is not seen, since scoreAnimeLoop has switched every button off by now.
            // NewTurn then sets the menu on the right again.
            posMenu.x = -1500;
            gameJobCount = statusGameCount::QueueAdvances;
            break;
        case statusGameCount::QueueAdvances:
            if (NuvletGameIdouLoop()) gameJobCount = statusGameCount::TurnEnds;
            break;
        case statusGameCount::TurnEnds:
            ++seikaiCount;
            // The count grows by one a turn, so each bound is met exactly once and the menu keeps
            // its size until the next.
            if (seikaiCount == GAME_MENU_DIFFICULTY1) menuCount = 4;
            if (seikaiCount == GAME_MENU_DIFFICULTY2) menuCount = 6;
            if (seikaiCount == GAME_MENU_DIFFICULTY3) menuCount = 8;
            gameJobCount = statusGameCount::NewTurn;
            break;
        case statusGameCount::WrongAnswer: gameMainLoopFlag = true; break;
    }
    nowTime1 += Time::delta;
    if (nowTime1 >= 1) {
        // Taking one away instead of setting zero keeps the fraction of a second that is left
        // over. The play ends a second after the display reaches 0: from 3 it shows 2, 1 and 0,
        // and the fourth second sets the flag.
        nowTime1 -= 1;
        if (nowTime2 != 0)
            --nowTime2;
        else
            gameMainLoopFlag = true;
    }
    if (EventGameMenu) EventGameMenu->setLocalPosition(posMenu);
    showNumber(EventGame.get(), "points", nowScore);
    showNumber(EventResult.get(), "points", nowScore2);
    showNumber(EventGame.get(), "timer", nowTime2);
    return gameMainLoopFlag;
}

void MiniGame2::_buttonMenuClick(int Number) {
    // Only the first tap of a turn counts. Taps while the menu slides, or after a choice, are
    // dropped, so buttonNumber cannot change during the animation.
    if (!buttonCheckFlag) return;
    buttonCheckFlag = false;
    buttonNumber = Number;
}

void MiniGame2::fukidashiInit() {
    fukidashiNumber = RandomStreams::games().range(0, 3);
    const std::vector<int> orders = menuItems();
    // The upper bound of the draw is included, hence the size less one: with two treats it picks
    // entry 0 or 1 of {1, 6}. The order is settled before the test for the bubble's node, as the
    // verdict needs it even when nothing can be shown.
    fukidashiMenuNumber = orders[std::size_t(RandomStreams::games().range(0, int(orders.size()) - 1))];
    if (!EventGameFukidashi) return;
    const auto shows = [](const engine::Handle<engine::Node>& node, const SpritePtr& sprite) {
        if (!node) return;
        if (auto* image = node->get<Image>(); image && sprite) image->sprite = sprite;
        node->setActive(true);
    };
    shows(cafe.bubble, FukidashiImage[std::size_t(fukidashiNumber)]);
    shows(cafe.bubbleMenu,
          std::size_t(fukidashiMenuNumber) < MenuImage.size() ? MenuImage[std::size_t(fukidashiMenuNumber)] : nullptr);
    Parts::setShown(cafe.bubbleMark, false);
}

void MiniGame2::fukidashiOff() {
    for (const auto* part : {&cafe.bubble, &cafe.bubbleMenu, &cafe.bubbleMark}) Parts::setShown(*part, false);
    for (const auto& mark : cafe.marks) Parts::setShown(mark, false);
}

// Compares the tapped button with the order, adds the points for the current menu size to the
// score and marks the button. The pop-up's text is written here too, ahead of ScoreInit showing
// it.
bool MiniGame2::fukidashiHantei() {
    const bool right = buttonNumber == fukidashiMenuNumber;
    const SpritePtr& mark = CheckImage[right ? 0 : 1];
    if (right) {
        const int points = menuCount == 2   ? GAME_SCORE_POINT1
                           : menuCount == 4 ? GAME_SCORE_POINT2
                           : menuCount == 6 ? GAME_SCORE_POINT3
                                            : GAME_SCORE_POINT4;
        if (cafe.score) cafe.score->setText(std::to_string(points));
        nowScore += points;
    }
    Parts::playSe(right ? rightSound : wrongSound);
    const auto marked = [&mark](engine::Node* node) {
        if (auto* image = node ? node->get<Image>() : nullptr) image->sprite = mark;
        return node;
    };
    // The bubble's mark takes the verdict too but stays hidden: the tapped button alone shows it.
    marked(cafe.bubbleMark.get());
    if (engine::Node* onButton = marked(cafe.marks[std::size_t(buttonNumber)].get())) onButton->setActive(true);
    return right;
}

void MiniGame2::ScoreInit() {
    if (!EventGameScore) return;
    EventGameScore->setActive(true);
    const engine::Node* button = ButtonMenu[std::size_t(buttonNumber)].get();
    const Vec3 at = button ? button->localPosition() : Vec3{0, 0, 0};
    EventGameScore->setLocalPosition({at.x, at.y - 100, at.z});
    // The value 10 asks ScoreAnime to start, 11 means the animation is running and 12 that it is
    // done.
    scoreAnimeCount = 10;
}

bool MiniGame2::ScoreAnime() {
    if (scoreAnimeCount == 12) {
        if (EventGameScore) EventGameScore->setActive(false);
        return true;
    }
    if (scoreAnimeCount == 10) {
        // Moved on before the routine starts, so the calls of the following frames wait instead of
        // starting it again.
        scoreAnimeCount = 11;
        startRoutine(scoreAnimeLoop(12));
    }
    return false;
}

Routine<> MiniGame2::scoreAnimeLoop(int _num) {
    // One button's scale serves for all, since NewTurn sets every button to 4, even the hidden
    // ones. Taking 0.5 a frame gives seven visible steps, from 3.5 to 0.5, and the eighth ends the
    // loop.
    Vec3 s = ButtonMenu[0] ? ButtonMenu[0]->localScale() : Vec3{4, 4, 1};
    while (true) {
        s.x -= 0.5f;
        s.y -= 0.5f;
        if (s.x <= 0) break;
        for (int i = 0; i < kMenu; ++i)
            if (i != buttonNumber && ButtonMenu[std::size_t(i)]) ButtonMenu[std::size_t(i)]->setLocalScale(s);
        co_await nextFrame();
    }
    for (int i = 0; i < kMenu; ++i)
        if (i != buttonNumber && ButtonMenu[std::size_t(i)]) ButtonMenu[std::size_t(i)]->setActive(false);
    // The tapped treat stands alone with its mark for half a second, then shrinks in the same way
    // while the points rise by 5 a frame, 35 in all.
    co_await seconds(0.5f);
    engine::Node* tapped = ButtonMenu[std::size_t(buttonNumber)].get();
    s = tapped ? tapped->localScale() : Vec3{4, 4, 1};
    while (true) {
        s.x -= 0.5f;
        s.y -= 0.5f;
        if (s.x <= 0) break;
        if (tapped) tapped->setLocalScale(s);
        if (EventGameScore) EventGameScore->setLocalPosition(EventGameScore->localPosition() + Vec3{0, 5, 0});
        co_await nextFrame();
    }
    if (tapped) tapped->setActive(false);
    co_await seconds(0.1f);
    // Written at the very end: this is what lets the turn go on to the next phase.
    scoreAnimeCount = _num;
}

void MiniGame2::NuvletGameIdouInit() {
    for (int i = 0; i < GuestMaxNumber; ++i) nuvletIdouTable[std::size_t(i)] = i;
    _NextCounter = 0;
    _NextFlag = false;
}

// Called each frame until the queue has moved up. The first call starts the walks, later ones wait
// until every guest has reported, and then the served guest goes to the end of the table: {0, 1,
// 2} becomes {1, 2, 0}.
bool MiniGame2::NuvletGameIdouLoop() {
    if (!_NextFlag) {
        startRoutine(NuvletNextIdou());
        _NextFlag = true;
    }
    if (_NextCounter != GuestMaxNumber) return false;
    std::rotate(nuvletIdouTable.begin(), nuvletIdouTable.begin() + 1, nuvletIdouTable.begin() + GuestMaxNumber);
    _NextCounter = 0;
    _NextFlag = false;
    return true;
}

Routine<> MiniGame2::NuvletNextIdou() {
    _NextPos[0] = exitPoint;
    // Every goal is noted before anyone moves, because each is the spot where the guest ahead
    // stands now. Read during the walks, it would be a moving target.
    for (int i = 1; i < GuestMaxNumber; ++i) {
        const engine::Node* ahead = guest(nuvletIdouTable[std::size_t(i) - 1]);
        _NextPos[std::size_t(i)] = ahead ? ahead->localPosition() : path[i - 1];
    }
    startWalk(nuvletIdouTable[0], NuvegoNextIdou0(nuvletIdouTable[0], exitPoint));
    for (int i = 1; i < GuestMaxNumber; ++i)
        startWalk(nuvletIdouTable[std::size_t(i)],
                  NuvegoNextIdou(nuvletIdouTable[std::size_t(i)], _NextPos[std::size_t(i)]));
    co_await nextFrame();
}

Routine<> MiniGame2::NuvegoNextIdou0(int num, Vec3 pos) {
    const bool arrived = co_await walk(num, pos, true);
    // Counted at the exit already, so the next turn does not wait for the longer way to the return
    // point. If that turn comes first, startWalk replaces this route and the guest heads straight
    // for the end of the queue.
    ++_NextCounter;
    if (arrived) co_await walk(num, returnPoint, true);
    NuvletGuestAnimeSet(num, "idle", false);
}

Routine<> MiniGame2::NuvegoNextIdou(int num, Vec3 pos) {
    co_await walk(num, pos, true);
    // Counted even when the end of play cut the walk short, so the count does not depend on
    // arriving.
    ++_NextCounter;
    NuvletGuestAnimeSet(num, "idle", false);
}

std::string MiniGame2::gladFor(const std::string& status) const {
    static const char* const glad[] = {"glad1", "glad2", "glad3"};
    if (status == "glad1" && mSceneLabel == "PapaMama") return glad[RandomStreams::games().range(0, 2)];
    return status;
}

void MiniGame2::NuvletMainAnimeSet(int num, const std::string& status) {
    static const char* const glad[] = {"glad1", "glad2", "glad3"};
    // The player's own pets vary their joy in either mode, while guests and visitors go through
    // gladFor, which varies it only for "PapaMama".
    playOn(cbCharaNuvegoMain[std::size_t(num)].get(),
           status == "glad1" ? glad[RandomStreams::games().range(0, 2)] : status);
}

void MiniGame2::NuvletNpcAnimeSet(int num, const std::string& status) {
    if (!NpcDispFlag[std::size_t(num)]) return;
    playOn(cbCharaNuvegoNpc[std::size_t(num)].get(), gladFor(status));
}

void MiniGame2::NuvletGuestAnimeSet(int num, const std::string& status, bool flag) {
    View::CharaBehaviour* view = cbCharaNuvegoGuest[std::size_t(num)].get();
    playOn(view, gladFor(status));
    // A negative width mirrors the picture; the flag chooses the side and does not change the
    // size.
    if (view) view->node().setLocalScale({flag ? -6.f : 6.f, 6, 1});
}

void MiniGame2::NuvletAnimeFlipSet(int _num, const std::string& _anime, Vec3 pos) {
    const engine::Node* node = guest(_num);
    // Mirrored only when the goal lies to the right. On a straight way up or down, as from path[3]
    // to path[2], x is equal and the picture stays unmirrored.
    NuvletGuestAnimeSet(_num, _anime, node && node->localPosition().x < pos.x);
}

}  // namespace Rux2App::MiniGame2
