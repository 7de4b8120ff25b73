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

constexpr std::array<const char*, 2> manMessageTable{"またいっしょに\nあそんでほしい（＋語尾）",
                                                     "また あいたい（＋語尾）"};
constexpr std::array<const char*, 2> womanMessageTable{"これからも\nなかよくしたい（＋語尾）",
                                                       "さそってくれて\nうれしかった（＋語尾）"};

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
    startRoutine(setup());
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
    const float r =
        float(std::max(screen.width, screen.height)) / float(std::max(std::min(screen.width, screen.height), 1));
    const float scale = r > 1.33f && r < 1.34f ? 1.4f : 1.45f;
    if (EventDate) EventDate->setLocalScale({scale, scale, 1});

    if (muser1 && manChara1)
        if (auto chara = Marriage::takingPart(*muser1, mkind1)) co_await manChara1->init(chara);
    if (muser2 && womanChara1)
        if (auto chara = Marriage::takingPart(*muser2, mkind2)) co_await womanChara1->init(chara);
    startEndFlag = true;
}

void MarriageDate::update() {
    job();
    copyFigures();
}

void MarriageDate::job() {
    const auto done = [](const Handle<Node>& part) { return part && Marriage::partDone(*part); };
    switch (jobCount) {
        case Step::marriageJobCount000:
            if (!startEndFlag) break;
            bothPlay(MotionLabel::WALK);
            Parts::playBgm(19, true);
            jobCount = Step::marriageJobCount010;
            break;
        case Step::marriageJobCount010:
            Parts::setShown(EventDate, true);
            whileParkFlag = true;
            startRoutine(StripIdou(EventPark, 0.075f, whileParkFlag));
            Log::info("遊園地");
            bothPlay(MotionLabel::WALK);
            jobCount = Step::marriageJobCount020;
            break;
        case Step::marriageJobCount020:
            if (!done(EventPark)) break;
            panelWhite.alpha = 0;
            jobCount = Step::marriageJobCount030;
            break;
        case Step::marriageJobCount030:
            if (!panelWhite.fadeOut()) break;
            Parts::setShown(EventPark, false);
            Parts::setShown(EventBeach, true);
            whileParkFlag = false;
            whileBeachFlag = true;
            startRoutine(StripIdou(EventBeach, -0.6f, whileBeachFlag));
            Log::info("海岸");
            bothPlay(MotionLabel::WALK);
            jobCount = Step::marriageJobCount040;
            break;
        case Step::marriageJobCount040:
            if (panelWhite.fadeIn()) jobCount = Step::marriageJobCount050;
            break;
        case Step::marriageJobCount050:
            if (!done(EventBeach)) break;
            panelWhite.alpha = 0;
            jobCount = Step::marriageJobCount060;
            break;
        case Step::marriageJobCount060:
            if (!panelWhite.fadeOut()) break;
            Parts::setShown(EventBeach, false);
            Parts::setShown(EventGarden, true);
            whileBeachFlag = false;
            Log::info("庭園");
            bothPlay(MotionLabel::SIT2);
            jobCount = Step::marriageJobCount070;
            break;
        case Step::marriageJobCount070:
            if (panelWhite.fadeIn()) jobCount = Step::marriageJobCount080;
            break;
        case Step::marriageJobCount080:
            if (!done(EventGarden)) break;
            panelWhite.alpha = 0;
            jobCount = Step::marriageJobCount090;
            break;
        case Step::marriageJobCount090:
            if (!panelWhite.fadeOut()) break;
            Parts::setShown(EventGarden, false);
            Parts::setShown(EventEnd, true);
            Log::info("原っぱ");
            NuvletAnimeRandomChange(manChara1.get());
            NuvletAnimeRandomChange(womanChara1.get());
            if (man_walk3) manXposition = man_walk3->localPosition().x;
            if (woman_walk3) womanXposition = woman_walk3->localPosition().x;
            EventEndMessageSet();
            if (Node* serif = EventEnd->find("serif_1")) {
                const Vec3 at = serif->localPosition();
                serif->setLocalPosition({at.x - 23, at.y, at.z});
            }
            whileEndFlag = true;
            startRoutine(EventEndCharaIdou());
            startRoutine(EventEndFukidashiCheck());
            jobCount = Step::marriageJobCount100;
            break;
        case Step::marriageJobCount100:
            if (panelWhite.fadeIn()) jobCount = Step::marriageJobCount110;
            break;
        case Step::marriageJobCount110:
            if (markersLeft()) jobCount = Step::marriageJobCount120;
            break;
        case Step::marriageJobCount120:
            if (!done(EventEnd)) break;
            panelWhite.alpha = 0;
            jobCount = Step::marriageJobCount130;
            break;
        case Step::marriageJobCount130:
            if (!panelWhite.fadeOut()) break;
            whileEndFlag = false;
            jobCount = Step::marriageJobCount140;
            break;
        case Step::marriageJobCount140:
            Log::info("ぬぶタウンへ・・・");
            jobCount = Step::marriageJobCount150;
            if (auto* view = ManagerObject::view.get()) view->change(Lib::Model::SceneLabel::TOWN, {});
            break;
        case Step::marriageJobCount150: break;
    }
    panelWhite.paint(EventWhite.get());
}

bool MarriageDate::markersLeft() const {
    return (man_walk3 && man_walk3->localPosition().x != manXposition) ||
           (woman_walk3 && woman_walk3->localPosition().x != womanXposition);
}

void MarriageDate::bothPlay(const char* label) {
    if (manChara1) manChara1->gotoAndPlay(label);
    if (womanChara1) womanChara1->gotoAndPlay(label);
}

void MarriageDate::NuvletAnimeRandomChange(Lib::View::CharaBehaviour* figure) {
    static constexpr const char* glad[] = {MotionLabel::GLAD1, MotionLabel::GLAD2, MotionLabel::GLAD3};
    if (figure) figure->gotoAndPlay(glad[Random::range(0, 2)]);
}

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
    for (const char* stamp : {"bg1/manChara/fukidashi/stamp", "bg1/womanChara/fukidashi/stamp"})
        if (Node* node = EventEnd->find(stamp); node && !StampImage.empty())
            if (auto* image = node->get<Image>()) image->sprite = Random::pick(StampImage);
    for (const char* hidden : {"serif_1", "serif 2", "bg1/manChara/fukidashi", "bg1/womanChara/fukidashi"})
        if (Node* node = EventEnd->find(hidden)) node->setActive(false);
}

Routine<> MarriageDate::StripIdou(Handle<Node> part, float perFrame, const bool& flag) {
    return Marriage::slideStrip(std::move(part), perFrame, flag);
}

Routine<> MarriageDate::EventEndCharaIdou() {
    Node* man = EventEnd->find("bg1/manChara");
    Node* woman = EventEnd->find("bg1/womanChara");
    if (!man || !woman) co_return;
    co_await until([this] { return markersLeft(); });
    co_await seconds(0.5f);
    man->setLocalScale({-1, 1, 0});
    woman->setLocalScale({1, 1, 0});
    bothPlay(MotionLabel::WALK);
    while (whileEndFlag) {
        const Vec3 m = man->localPosition(), w = woman->localPosition();
        man->setLocalPosition({m.x + 0.8f * Time::delta * 60, m.y, m.z});
        woman->setLocalPosition({w.x - 0.8f * Time::delta * 60, w.y, w.z});
        co_await nextFrame();
    }
}

Routine<> MarriageDate::EventEndFukidashiCheck() {
    Node* manBalloon = EventEnd->find("bg1/manChara/fukidashi");
    Node* womanBalloon = EventEnd->find("bg1/womanChara/fukidashi");
    while (whileEndFlag) {
        // The field's animation brings each line in; its balloon follows.
        if (manBalloon && man_text) manBalloon->setActive(man_text->activeSelf());
        if (womanBalloon && woman_text) womanBalloon->setActive(woman_text->activeSelf());
        co_await nextFrame();
    }
}

void MarriageDate::copyFigures() {
    for (const auto* part : {&EventPark, &EventBeach}) {
        Marriage::copyFigure(*part, manChara1, "Chara/manChara/");
        Marriage::copyFigure(*part, womanChara1, "Chara/womanChara/");
    }
    for (const auto* part : {&EventGarden, &EventEnd}) {
        Marriage::copyFigure(*part, manChara1, "bg1/manChara/");
        Marriage::copyFigure(*part, womanChara1, "bg1/womanChara/");
    }
}

}  // namespace Rux2App::MarriageDate
