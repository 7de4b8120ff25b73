/*
 * Plays a couple's date as one long routine: the fair, the beach, the garden, then a farewell in a
 * field, after which the view changes to the town. The routine first waits for setup to build both
 * figures, then walks jobCount through its steps. Meanwhile update copies the two figures into the
 * places of each part in every frame, so a motion started on them serves whichever part is
 * showing. The farewell adds two side routines, for the walk and the balloons, which run until
 * whileEndFlag falls.
 */
#include "scenes/home/date/marriage_date.h"

#include <array>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/manager_object.h"
#include "frame/scene_label.h"
#include "frame/view/chara/motion_label.h"
#include "scenes/home/marriage/show_params.h"
#include "scenes/scene_parts.h"

namespace Rux2App::MarriageDate {

using namespace engine;
using Lib::ManagerObject;
using Lib::Model::MotionLabel;
using Step = MarriageDate::statusJobCount;

namespace {

// Each table holds two lines because EventEndMessageSet draws an index from 0 to 1; a longer table
// needs a wider draw.
constexpr std::array<const char*, 2> manMessageTable{"またいっしょに\nあそんでほしい（＋語尾）",
                                                     "また あいたい（＋語尾）"};
constexpr std::array<const char*, 2> womanMessageTable{"これからも\nなかよくしたい（＋語尾）",
                                                       "さそってくれて\nうれしかった（＋語尾）"};

// Puts the character's own ending in place of the first mark. With the ending "だよ", "また あいたい（＋語尾）"
// becomes "また あいたいだよ". An empty ending just drops the mark, and a line without one comes back
// unchanged.
std::string withEnding(std::string line, const std::string& wend) {
    static constexpr std::string_view mark = "（＋語尾）";
    if (const auto at = line.find(mark); at != std::string::npos) line.replace(at, mark.size(), wend);
    return line;
}

}  // namespace

void MarriageDate::receive(const Values& parameter) {
    Log::info("MarriageDate receive");
    mparam = parameter;
}

void MarriageDate::start() {
    startRoutine(sequence());
}

Routine<> MarriageDate::setup() {
    Log::info("MarriageDate start");
    const Marriage::ShowParams params = Marriage::ShowParams::read(mparam);
    muser1 = params.user1;
    mkind1 = params.kind1;
    muser2 = params.user2;
    mkind2 = params.kind2;
    jobCount = Step::marriageJobCount000;
    startEndFlag = false;
    waitCount = 1;
    Parts::setShown(EventPark, true);
    Parts::setShown(EventBeach, false);
    Parts::setShown(EventGarden, false);
    Parts::setShown(EventEnd, false);

    const Screen& screen = engine().screen();
    // The longer side over the shorter, so portrait and landscape give the same ratio; the inner
    // max keeps the divisor at 1 or more. A 1024 by 768 screen gives 1.333 and the scale 1.4,
    // while 1920 by 1080 gives 1.78 and 1.45.
    const float r =
        float(std::max(screen.width, screen.height)) / float(std::max(std::min(screen.width, screen.height), 1));
    const float scale = r > 1.33f && r < 1.34f ? 1.4f : 1.45f;
    if (EventDate) EventDate->setLocalScale({scale, scale, 1});

    if (muser1 && manChara1)
        if (auto chara = Marriage::takingPart(*muser1, mkind1)) co_await manChara1->init(chara);
    if (muser2 && womanChara1)
        if (auto chara = Marriage::takingPart(*muser2, mkind2)) co_await womanChara1->init(chara);
    // Raised even when a user or a figure is missing, since sequence waits for it before doing
    // anything else.
    startEndFlag = true;
}

void MarriageDate::update() {
    copyFigures();
}

// Yields a frame after setting the step, so each step passed through here lasts at least one
// frame.
Routine<> MarriageDate::to(Step step) {
    jobCount = step;
    co_await nextFrame();
}

Routine<> MarriageDate::sequence() {
    // The figures are built first; the date starts in the frame after they are.
    startRoutine(setup());
    co_await until([this] { return startEndFlag; });
    bothPlay(MotionLabel::WALK);
    Parts::playBgm(19, true);
    co_await to(Step::marriageJobCount010);

    // The fair shows without a fade.
    Parts::setShown(EventDate, true);
    // Raised before slideStrip is given it; playLegs later gets the same flag by address.
    whileParkFlag = true;
    move(Marriage::slideStrip(couples.park.strip, 0.075f, whileParkFlag));
    Log::info("遊園地");
    bothPlay(MotionLabel::WALK);
    co_await to(Step::marriageJobCount020);
    co_await playedOut(EventPark);
    co_await to(Step::marriageJobCount030);

    // Each leg lists its three steps, its part, a log line and the couple's motion. The beach adds
    // a strip, a speed and a flag; the garden, where the couple sits, leaves these out.
    co_await playLegs(jobCount,
                      {
                          {Step::marriageJobCount030, Step::marriageJobCount040, Step::marriageJobCount050, EventBeach,
                           "海岸", MotionLabel::WALK, couples.beach.strip, -0.6f, &whileBeachFlag},
                          {Step::marriageJobCount060, Step::marriageJobCount070, Step::marriageJobCount080, EventGarden,
                           "庭園", MotionLabel::SIT2},
                      },
                      &whileParkFlag, Step::marriageJobCount090);

    // The change to the field happens under white: the lines, motions and starting positions are
    // all set before the veil clears.
    co_await veil.whiten(EventWhite);
    showPart(EventEnd);
    Log::info("原っぱ");
    NuvletAnimeRandomChange(manChara1.get());
    NuvletAnimeRandomChange(womanChara1.get());
    // Kept as the baseline for markersLeft, so it has to be read before anything waits on that
    // check.
    if (man_walk3) manXposition = man_walk3->localPosition().x;
    if (woman_walk3) womanXposition = woman_walk3->localPosition().x;
    EventEndMessageSet();
    if (Node* hearts = field.hearts.get()) {
        const Vec3 at = hearts->localPosition();
        hearts->setLocalPosition({at.x - 23, at.y, at.z});
    }
    // Must be up before the two routines start, because their loops run only while it is set.
    whileEndFlag = true;
    startRoutine(EventEndCharaIdou());
    startRoutine(EventEndFukidashiCheck());
    co_await to(Step::marriageJobCount100);
    co_await veil.clear(EventWhite);
    co_await to(Step::marriageJobCount110);
    co_await until([this] { return markersLeft(); });
    co_await to(Step::marriageJobCount120);
    co_await playedOut(EventEnd);
    co_await to(Step::marriageJobCount130);
    co_await veil.whiten(EventWhite);
    // Lowered once the screen is white, so the walk and the balloons don't stop in view.
    whileEndFlag = false;
    co_await to(Step::marriageJobCount140);

    Log::info("ぬぶタウンへ・・・");
    jobCount = Step::marriageJobCount150;
    if (auto* view = ManagerObject::view.get()) view->change(Lib::Model::SceneLabel::TOWN, {});
}

// True as soon as either marker's x differs at all from the stored one. A missing marker counts as
// not having moved.
bool MarriageDate::markersLeft() const {
    return (man_walk3 && man_walk3->localPosition().x != manXposition) ||
           (woman_walk3 && woman_walk3->localPosition().x != womanXposition);
}

// Shows the given part and hides the other three. The last test covers an empty handle, which
// would otherwise match a part that is itself missing; with one, nothing is shown.
void MarriageDate::showPart(const Handle<Node>& part) {
    for (const auto* each : {&EventPark, &EventBeach, &EventGarden, &EventEnd})
        Parts::setShown(*each, each->get() == part.get() && part);
}

void MarriageDate::bothPlay(const char* label) {
    if (manChara1) manChara1->gotoAndPlay(label);
    if (womanChara1) womanChara1->gotoAndPlay(label);
}

void MarriageDate::NuvletAnimeRandomChange(Lib::View::CharaBehaviour* figure) {
    static constexpr const char* glad[] = {MotionLabel::GLAD1, MotionLabel::GLAD2, MotionLabel::GLAD3};
    // The bounds are the first and last index of the three motions. Each figure draws for itself,
    // so both may get the same one.
    if (figure) figure->gotoAndPlay(glad[Random::range(0, 2)]);
}

// A partner without a text node or a user is passed over. The ending comes from the character
// taking part, or is empty if there is none.
void MarriageDate::EventEndMessageSet() {
    const auto say = [](const Handle<Node>& text, const Lib::Model::UserPtr& user, int kind, const auto& table) {
        if (!text || !user) return;
        int index = kind;
        const auto chara = Marriage::takingPart(*user, index);
        if (auto* shown = text->get<Text>())
            shown->setText(withEnding(table[std::size_t(Random::range(0, 1))], chara ? chara->wend : ""));
    };
    say(man_text, muser1, mkind1, manMessageTable);
    say(woman_text, muser2, mkind2, womanMessageTable);
    for (const auto* stamp : {&field.manStamp, &field.womanStamp})
        if (*stamp && !StampImage.empty())
            if (auto* image = (*stamp)->get<Image>()) image->sprite = Random::pick(StampImage);
    // The balloons come back through EventEndFukidashiCheck, which follows the state of the texts.
    for (const auto* hidden : {&field.hearts, &field.goodbye, &field.manBalloon, &field.womanBalloon})
        Parts::setShown(*hidden, false);
}

// Needs both figures and otherwise ends at once. It waits for the same marker movement as the main
// routine, then half a second more, before the two walk.
Routine<> MarriageDate::EventEndCharaIdou() {
    Node* man = field.man.get();
    Node* woman = field.woman.get();
    if (!man || !woman) co_return;
    co_await until([this] { return markersLeft(); });
    co_await seconds(0.5f);
    // A negative x scale mirrors the man, while the woman keeps her drawn direction.
    man->setLocalScale({-1, 1, 0});
    woman->setLocalScale({1, 1, 0});
    bothPlay(MotionLabel::WALK);
    while (whileEndFlag) {
        const Vec3 m = man->localPosition(), w = woman->localPosition();
        // Scaled by the frame's time so that the pace doesn't hang on the frame rate: 0.8 a frame
        // at 60 frames a second, 1.6 at 30, and 48 a second in both cases. He moves towards higher
        // x, she towards lower.
        man->setLocalPosition({m.x + 0.8f * Time::delta * 60, m.y, m.z});
        woman->setLocalPosition({w.x - 0.8f * Time::delta * 60, w.y, w.z});
        co_await nextFrame();
    }
}

Routine<> MarriageDate::EventEndFukidashiCheck() {
    Node* manBalloon = field.manBalloon.get();
    Node* womanBalloon = field.womanBalloon.get();
    while (whileEndFlag) {
        // The field's animation brings each line in; its balloon follows.
        if (manBalloon && man_text) manBalloon->setActive(man_text->activeSelf());
        if (womanBalloon && woman_text) womanBalloon->setActive(woman_text->activeSelf());
        co_await nextFrame();
    }
}

// Covers all four parts in each call, whichever is showing. The field's couple is put together on
// the spot, with its third member left empty.
void MarriageDate::copyFigures() {
    Marriage::copyCouple(EventPark, couples.park, manChara1, womanChara1);
    Marriage::copyCouple(EventBeach, couples.beach, manChara1, womanChara1);
    Marriage::copyCouple(EventGarden, couples.garden, manChara1, womanChara1);
    Marriage::copyCouple(EventEnd, {field.man, field.woman, {}}, manChara1, womanChara1);
}

}  // namespace Rux2App::MarriageDate
