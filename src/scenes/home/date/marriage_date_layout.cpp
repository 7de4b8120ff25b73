#include "scenes/home/date/marriage_date_layout.h"

#include "engine/anim/clip.h"
#include "engine/assets/shipped.h"
#include "engine/draw/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/view/chara/chara_views.h"
#include "frame/view/theme/kit.h"
#include "scenes/home/date/marriage_date.h"
#include "scenes/home/marriage/sets.h"
#include "scenes/home/marriage/show.h"

namespace Rux2App::MarriageDate {

using namespace engine;
using namespace theme;
using Marriage::picture;

namespace {

ClipKey at(float time, float x, float y) {
    return {time, {x, y, 0, 0}};
}

/// One side's farewell: its balloon over its head with a stamp and the line, which the field's clip brings in. The
/// balloon leans outwards, its tail on the inner side, so that the two balloons stand side by side.
struct Farewell {
    Handle<Node> balloon, stamp, line;
};
Farewell farewell(Node& figure, const std::string& textName, bool right) {
    Node& balloon = picture(figure, "fukidashi", right ? "speech_tail_left" : "speech_tail_right",
                            {right ? 110.f : -110.f, 156}, {440, 196});
    Node& stamp = picture(balloon, "stamp", "heart", {-160, 28}, {66, 60});
    Text& line = label(balloon, textName, {.at = {38, 28}, .size = {316, 110}, .text = "", .textSize = 28});
    return {balloon, stamp, line.node()};
}

/// The field where the couple parts, each with a line, then walks off to either side; about 12 s.
Node& field(Node& show, MarriageDate& date) {
    Node& part = Marriage::set(show, "EventEnd");
    AnimationClip clip;
    clip.length = 12;
    picture(part, "Backdrop", "field", {0, 0}, {1708, 732});
    picture(part, "cloud", "cloud", {-420, 260}, {240, 110});
    clip.key("cloud", Channel::Position, {at(0, -420, 260), at(12, -260, 260)});
    Node& stage = part.addChild("bg1");
    // Drawn larger than the show's standard figure, their feet where the standard ones stood: the field is wide.
    constexpr float kParting = 190, raise = (kParting - Marriage::kFigure) / 2;
    Node& man = Marriage::figureSlot(stage, "manChara", {120 + raise, -150 + raise}, kParting);
    Node& woman = Marriage::figureSlot(stage, "womanChara", {-120 - raise, -150 + raise}, kParting);
    const Farewell manFarewell = farewell(man, "man_text", true), womanFarewell = farewell(woman, "woman_text", false);
    date.man_text = manFarewell.line;
    date.woman_text = womanFarewell.line;
    clip.active("bg1/manChara/fukidashi/man_text", {{0, false}, {1.2f, true}, {7, false}});
    clip.active("bg1/womanChara/fukidashi/woman_text", {{0, false}, {3.6f, true}, {7, false}});
    // A pair of hearts and a wave goodbye float up once both have spoken.
    Node& hearts = picture(part, "serif_1", "heart", {23, 170}, {90, 82});
    Node& goodbye = picture(part, "serif 2", "seeyou", {0, 290}, {560, 120});
    date.field = {man,    woman,  manFarewell.balloon, womanFarewell.balloon, manFarewell.stamp, womanFarewell.stamp,
                  hearts, goodbye};
    clip.active("serif_1", {{0, false}, {6.2f, true}, {8, false}});
    clip.active("serif 2", {{0, false}, {7.5f, true}});
    clip.key("serif_1", Channel::Position, {at(6.2f, 0, 170), at(8, 0, 260)});
    // The markers step aside when it is time to part.
    Node& manMarker = part.addChild("man_walk3");
    Node& womanMarker = part.addChild("woman_walk3");
    date.man_walk3 = manMarker;
    date.woman_walk3 = womanMarker;
    clip.key("man_walk3", Channel::Position, {at(0, 0, 0), at(7.5f, 0, 0), at(8, 10, 0)});
    clip.key("woman_walk3", Channel::Position, {at(0, 0, 0), at(7.5f, 0, 0), at(8, -10, 0)});
    Marriage::play(part, std::move(clip));
    return part;
}

}  // namespace

void buildMarriageDate(Scene& scene) {
    Node& root = scene.create("MarriageDate");
    MarriageDate& date = root.add<MarriageDate>();
    auto& camera = scene.create("Main Camera").add<Camera>();
    camera.clearColor = Color::hex(0xffd9c7);
    Node& canvas = theme::canvas(scene, "Canvas", 0);
    canvas.get<Canvas>()->camera = camera;

    Node& actors = group(canvas, "Actors", {5000, 0});
    auto& hidden = actors.add<CanvasGroup>();
    hidden.alpha = 0;
    hidden.blocksRaycasts = false;
    const Lib::View::ViewLook look{.image = true, .size = Marriage::kFigure, .shadow = false};
    date.manChara1 = Lib::View::makeCharaView(actors, "manChara1", look);
    date.womanChara1 = Lib::View::makeCharaView(actors, "womanChara1", look);

    Node& show = group(canvas, "EventDate");
    show.setActive(false);
    date.EventDate = show;
    const Marriage::sets::Set park = Marriage::sets::park(show), beach = Marriage::sets::beach(show),
                              garden = Marriage::sets::garden(show);
    date.EventPark = park.part;
    date.EventBeach = beach.part;
    date.EventGarden = garden.part;
    date.couples = {park.couple, beach.couple, garden.couple};
    date.EventEnd = field(show, date);

    Node& white = group(canvas, "EventWhite");
    white.get<RectTransform>()->setStretched(Edges::all(-2000));
    white.add<Image>().color = Color::white().withAlpha(0);
    white.setActive(false);
    date.EventWhite = white;

    for (const char* stamp : {"heart", "sparkle", "butterfly", "petal"})
        date.StampImage.push_back(shippedSprite(std::string("show/") + stamp));
}

}  // namespace Rux2App::MarriageDate
