/*
 * Builds the prototype party's scene in code and ties its scripts together. Three canvases are
 * stacked as hall, floor and front panels, with the particles living in the world outside them.
 * The controller gets handles to the figures and pointers to the panel scripts, and most panels
 * get the controller's node in return, so that control can pass both ways. Events of the panels'
 * animators are bound by name to script methods, which is how a finished animation is reported.
 * Floor places are in stage units, enlarged sevenfold by the stage's scale, while panels and
 * particles use full-size units.
 */
#include "scenes/party/prototype/macicon_layout.h"

#include <algorithm>
#include <array>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/assets/shipped.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "frame/view/theme/kit.h"
#include "frame/view/theme/mascots.h"
#include "scenes/party/machicon/party_art.h"
#include "scenes/party/prototype/fireworks.h"
#include "scenes/party/prototype/macicon_controller.h"
#include "scenes/party/prototype/macicon_motion.h"
#include "scenes/party/prototype/macicon_scripts.h"

namespace Rux2App::Prototype {
namespace {

using namespace theme;
using engine::Node;
namespace art = MachiCon::art;

/// The party's positions are in stage units; the stage draws them this many canvas units apart.
constexpr float unit = 7;
// In stage units: a table at x -22 is drawn 154 canvas units left of the middle.
constexpr std::array<Vec2, 4> tablePlaces{{{-22, -12}, {22, -12}, {-30, -36}, {30, -36}}};
constexpr const char* menNames[] = {"Pip", "Tobi", "Rolo", "Miko"};
constexpr const char* womenNames[] = {"Lulu", "Nana", "Coco", "Fifi"};

engine::Image& picture(Node& parent, std::string name, engine::SpritePtr sprite, Vec2 at, Vec2 size) {
    Node& node = group(parent, std::move(name), at, size);
    auto& image = node.add<engine::Image>(std::move(sprite));
    // Decoration only, so it must not catch clicks meant for something else.
    image.raycastTarget = false;
    image.preserveAspect = true;
    return image;
}

/// A picture drawn as a sprite of the stage's world, fitted into `box` with its shape kept.
engine::SpriteRenderer& sprite(Node& parent, std::string name, engine::SpritePtr picture, Vec2 at, Vec2 box,
                               int order) {
    Node& node = group(parent, std::move(name), at, box);
    const Vec2 own = picture ? picture->size() : box;
    // The smaller ratio wins, so the whole picture fits: 200 by 100 in a box of 18 by 16 gives
    // 0.09 and a size of 18 by 9. A picture without a size keeps a factor of 1 instead of dividing
    // by zero.
    const float fit = own.x > 0 && own.y > 0 ? std::min(box.x / own.x, box.y / own.y) : 1;
    // A sprite draws around its pivot; the box is filled from its middle, as a picture on the floor would be.
    const Vec2 pivot = picture ? picture->pivot : Vec2{0.5f, 0.5f};
    // Moves the drawing node to where the pivot falls in the centred picture. A pivot at the
    // bottom middle of a picture 9 high puts it 4.5 below the centre. The size and pivot are read
    // before the picture is moved into the renderer below.
    Node& drawn = group(node, "Sprite", (pivot - Vec2{0.5f, 0.5f}) * own * fit);
    auto& renderer = drawn.add<engine::SpriteRenderer>(std::move(picture));
    renderer.setSize(own * fit);
    renderer.sortingOrder = order;
    return renderer;
}

/// A figure: its picture first (its animator moves it), then its name bubble, drawn at the canvas's own size, whose
/// handle goes to `bubbleOf`.
Node& figure(Node& stage, std::string name, const char* shown, mascots::Mascot look, bool woman,
             engine::Handle<Node>& bubbleOf) {
    Node& chara = group(stage, std::move(name), {0, -80});
    // A sprite of the stage's world, so that the party can draw a couple in front of everyone else.
    sprite(chara, "Picture", mascots::sprite(look), {0, 7}, {14, 14}, 0);
    Node& bubble = group(chara, "Name", {0, 25});
    // Cancels the stage's scale, 7 times 1/7, and for a woman also the mirroring that the
    // controller's start() gives her, so the text comes out full size and the right way round.
    bubble.setLocalScale({(woman ? -1 : 1) / unit, 1 / unit, 1});
    badge(bubble, "Badge", {.size = {200, 64}, .text = shown, .icon = woman ? "🌸" : "⭐", .textSize = 30});
    // Hidden until the controller's fukidasi() shows it for a while.
    bubble.setActive(false);
    bubbleOf = bubble;
    chara.add<engine::Animator>(motion::figure());
    return chara;
}

Node& banner(Node& parent, std::string name, std::string text, const char* glyph, Tone tone) {
    Node& node = group(parent, std::move(name), {0, 120}, {700, 200});
    ribbon(node, "Ribbon", {.text = std::move(text), .icon = glyph, .tone = tone, .width = 640});
    return node;
}

/// Lets the animator's event call the script.
template <class Script>
void hear(engine::Animator& animator, const char* event, Script& script, void (Script::*operation)()) {
    // The script is held by reference and so has to live as long as the animator. The event's text
    // is dropped; a script that needs it is bound directly, as the consultation window's bubble
    // is.
    animator.onEvent(event, [&script, operation](const std::string&) { (script.*operation)(); });
}

engine::Gradient fading(engine::Color from) {
    // Full colour for the first 60% of a particle's life, then a fade in alpha alone, so the hue
    // does not darken on the way out.
    return {{{0, from}, {0.6f, from}, {1, {from.r, from.g, from.b, 0}}}};
}

engine::ParticleSystem& effect(Node& node, engine::SpritePtr sprite, const engine::ParticleSettings& settings) {
    auto& particles = node.add<engine::ParticleSystem>();
    particles.sprite = std::move(sprite);
    particles.settings = settings;
    // Effects wait for a script to play them; a caller that wants otherwise sets this again
    // afterwards.
    particles.playOnAwake = false;
    return particles;
}

/// A rocket with its burst, in the world below the floor's figures.
void rocket(engine::Scene& scene, Node& parent, std::string name, Vec3 at) {
    Node& node = scene.create(std::move(name));
    node.setParent(&parent);
    node.setPosition(at);
    auto& trail = effect(node, art::star(),
                         {.loop = true,
                          .rate = 50,
                          .lifetimeMin = 0.3f,
                          .lifetimeMax = 0.5f,
                          .speedMin = 10,
                          .speedMax = 40,
                          .sizeMin = 8,
                          .sizeMax = 14,
                          .direction = {0, -1, 0},
                          .spreadDegrees = 30});
    // The trail has no script call for its first flight, as Fireworks plays it only from
    // reset_F(), so it has to start by itself.
    trail.playOnAwake = true;
    Node& burstNode = scene.create("Burst_set");
    burstNode.setParent(&node);
    auto& burst = effect(burstNode, art::star(),
                         {.duration = 0.2f,
                          .rate = 0,
                          .burst = 70,
                          .lifetimeMin = 1,
                          .lifetimeMax = 1.6f,
                          .speedMin = 90,
                          .speedMax = 240,
                          .sizeMin = 12,
                          .sizeMax = 22,
                          .gravity = {0, -90, 0}});
    auto& fireworks = node.add<Fireworks>();
    fireworks.particle = trail;
    fireworks.Burst_set_part = burst;
    // Closes the loop: the rocket plays the burst, and the burst's end sends the rocket up again.
    // Without this component it would fly once.
    auto& callback = burstNode.add<Collback_pt>();
    callback.fscript = fireworks;
    callback.Burst_set_part = burst;
}

}  // namespace

void maciconLayout(engine::Scene& scene) {
    // The hall behind, then the world's particles, then the floor and the panels over them.
    auto& back = scene.create("BackCamera").add<engine::Camera>();
    back.depth = 0;
    // This camera takes in no world layers and is there for the hall canvas alone. Being the lower
    // of the two in depth, it leaves the particles of the main camera in front of the hall.
    back.cullingMask = 0;
    auto& camera = scene.create("Camera").add<engine::Camera>();
    camera.depth = 1;
    camera.orthographicSize = 512;

    Node& hall = theme::canvas(scene, "Hall", 0);
    hall.get<engine::Canvas>()->camera = back;
    Node& wall = group(hall, "Wall");
    fill(wall);
    wall.add<engine::Image>(art::hall()).raycastTarget = false;

    Node& floor = theme::canvas(scene, "Floor", 1);
    floor.get<engine::Canvas>()->camera = camera;
    Node& stage = group(floor, "Stage", {0, -40});
    // The controller's onScreen() reads this scale and the position above to turn floor places
    // into world places, so both can be changed here without touching it.
    stage.setLocalScale({unit, unit, 1});
    Node& tables = group(stage, "Tables");
    // Order -1 puts the tables behind the figures, whose pictures have order 0.
    for (std::size_t k = 0; k < tablePlaces.size(); ++k)
        sprite(tables, "table" + std::to_string(k + 1), art::table(), tablePlaces[k], {18, 16}, -1);

    // Made before the panels because they are given this node as they are built.
    Node& controllerNode = group(floor, "Macicon");
    auto& controller = controllerNode.add<Macicon_controller>();
    controller.tables = tables;
    constexpr mascots::Mascot looks[] = {mascots::Mascot::Sprout, mascots::Mascot::Cub, mascots::Mascot::Bunny};
    // The men alternate between Sprout and Cub, the women between Bunny and Cub. The women's
    // bubbles go to slots 4 to 7, matching the index the controller uses for all eight figures.
    for (std::size_t i = 0; i < 4; ++i) {
        controller.ch_m[i] =
            figure(stage, "ch" + std::to_string(i + 1) + "_m", menNames[i], looks[i % 2], false, controller.names[i]);
        controller.ch_w[i] = figure(stage, "ch" + std::to_string(i + 1) + "_w", womenNames[i], looks[2 - i % 2], true,
                                    controller.names[i + 4]);
    }
    Node& effects = group(stage, "Effects");
    Node& heart = group(effects, "Lovept", {0, 0}, {9, 8});
    heart.add<engine::Image>(art::heart()).raycastTarget = false;
    // Stays hidden until kekka() places it beside the woman and sends it off.
    heart.setActive(false);
    controller.effects = effects;
    controller.lovept = heart;
    controller.stage = stage;
    // Made at the top of the scene and not under the stage, so its position and particle sizes are
    // in world units and the stage's scale does not touch them.
    Node& trail = scene.create("lovept");
    auto& love = effect(trail, art::heart(),
                        {.loop = true,
                         .rate = 40,
                         .lifetimeMin = 0.6f,
                         .lifetimeMax = 1,
                         .speedMin = 20,
                         .speedMax = 60,
                         .sizeMin = 16,
                         .sizeMax = 28,
                         .startColor = engine::Color::hex(0xff8fc0),
                         .colorOverLifetime = fading(engine::Color::white())});
    // The same layer and order that the controller gives a couple, so the trail is not hidden
    // behind earlier couples.
    love.setSortingLayer("MachiCon_end");
    love.sortingOrder = 2;
    controller.loveparticle = love;

    Node& front = theme::canvas(scene, "Front", 5);
    front.get<engine::Canvas>()->camera = camera;
    Node& curtainNode = group(front, "Curtain");
    fill(curtainNode);
    auto& curtain = curtainNode.add<Curtain>();
    Node& bg = group(curtainNode, "bg");
    fill(bg);
    // Each half is 980 wide and centred 480 from the middle, so the left one reaches x 10 and the
    // right one x -10. The overlap of 20 leaves no gap when the curtain is closed.
    for (auto [name, x] : {std::pair{"Left", -480.f}, std::pair{"Right", 480.f}}) {
        Node& half = group(bg, name, {x, 0}, {980, 1100});
        half.add<engine::Image>(art::curtain()).raycastTarget = false;
    }
    // Sits on the node that holds both halves, so one animator can move the two.
    curtain.curten_animator = &bg.add<engine::Animator>(motion::curtain());
    // The controller calls its panel scripts without testing the pointers, so each one has to be
    // assigned in this function, before the controller starts.
    controller.cartenscript = &curtain;

    Node& titleNode = panel(front, "Title", {.size = {520, 560}});
    ribbon(titleNode, "Ribbon", {.at = {0, 250}, .text = "Party time", .icon = "💕", .tone = Tone::Sun, .width = 440});
    engine::Image& ring = picture(titleNode, "Ring", art::clockRing(), {0, -10}, {340, 340});
    ring.type = engine::Image::Type::Filled;
    ring.fillMethod = engine::geometry::FillMethod::Radial360;
    // The ring begins empty, and the script gets the image to work on.
    ring.fillAmount = 0;
    auto& title = titleNode.add<Title>();
    title.UIobj = &ring;
    // Loaded before the picture below, which opens on entry 10; the array therefore needs at least
    // eleven entries, named by their index.
    for (std::size_t n = 0; n < title.sprite.size(); ++n)
        title.sprite[n] = engine::shippedSprite("party/countdown_" + std::to_string(n));
    title.countimg = &picture(titleNode, "Count", title.sprite[10], {0, -10}, {240, 240});
    title.controller = controllerNode;
    titleNode.add<engine::Animator>(motion::title());
    controller.titlescript = &title;

    Node& phaseNode = group(front, "Phase", {0, 40}, {600, 500});
    ribbon(phaseNode, "Ribbon", {.at = {0, 170}, .text = "Round", .icon = "🎀", .tone = Tone::Pink, .width = 420});
    Node& number = panel(phaseNode, "Number", {.size = {220, 220}});
    auto& phase = phaseNode.add<Phase>();
    // The script knows the number panel under two names, and both have to point to the same node.
    phase.count_obj = number;
    phase.gObject = number;
    phase.countimg = &label(number, "Count", {.size = {200, 160}, .text = "1", .textSize = 120});
    phase.pt_star = picture(phaseNode, "Star", art::star(), {0, 150}, {70, 70}).node();
    phase.controller = controllerNode;
    auto& phaseAnimator = phaseNode.add<engine::Animator>(motion::phase());
    hear(phaseAnimator, "showAnimationText", phase, &Phase::showAnimationText);
    auto& sway = phaseNode.add<engine::Animation>();
    sway.add(motion::phaseSway());
    sway.playAutomatically = "Phase 0";
    controller.phasescript = &phase;

    Node& window = dialog(front, "Soudan", {.size = {860, 440}, .title = "Do you like someone?", .dim = false});
    // The dialog call gives back the inner window. The script and the animator go on its parent,
    // so that they govern the dialog as a whole.
    Node& soudanNode = *window.parent();
    auto& soudan = soudanNode.add<Soudan>();
    label(window, "Question", {.at = {90, 40}, .text = "Tell your friend what you think!", .textSize = 40});
    // Local, since no script is given this figure's name bubble; it stays hidden.
    engine::Handle<Node> yourName;
    Node& you = figure(window, "ch", "You", mascots::Mascot::Sprout, false, yourName);
    you.setLocalPosition({-330, -10, 0});
    // The window is not under the stage, so the figure needs the stage's scale itself: its 14-unit
    // picture becomes 98 wide, and the bubble's 1/7 is cancelled as on the floor.
    you.setLocalScale({unit, unit, 1});
    soudan.ch = you;
    // Captures nothing, so it can be called long after this function has returned. Its scale of
    // 1/7 expects a parent enlarged like the figure above.
    soudan.f_tenten = [](Node& parent) -> Node& {
        Node& bubble = group(parent, "tenten", {0, 0});
        bubble.setLocalScale({1 / unit, 1 / unit, 1});
        badge(bubble, "Badge", {.size = {120, 64}, .text = "…", .textSize = 30});
        return bubble;
    };
    button(window, "Button_yes", {.at = {-180, -110}, .text = "Yes", .icon = "💗", .tone = Tone::Confirm},
           [&soudan] { soudan.push_yes(); });
    button(window, "Button_no", {.at = {180, -110}, .text = "No", .icon = "💧", .tone = Tone::Cancel},
           [&soudan] { soudan.push_no(); });
    soudan.controller = controllerNode;
    auto& window_animator = soudanNode.add<engine::Animator>(motion::soudan());
    hear(window_animator, "waite_end", soudan, &Soudan::waite_end);
    hear(window_animator, "push_end", soudan, &Soudan::push_end);
    hear(window_animator, "soudan_end", soudan, &Soudan::soudan_end);
    // Bound directly because the event carries the text to show, which hear() would drop.
    window_animator.onEvent("fukidasi", [&soudan](const std::string& txt) { soudan.fukidasi(txt); });
    controller.soudanscript = &soudan;

    Node& cutinNode = group(front, "Cutin", {0, 80}, {520, 440});
    Node& burst = group(cutinNode, "Burst", {0, 0}, {520, 440});
    picture(burst, "Picture", art::burst(), {0, 0}, {520, 440});
    label(burst, "Wait", {.size = {400, 140}, .text = "Wait!", .textSize = 100});
    auto& cutin = cutinNode.add<Cutin>();
    cutin.controller = controllerNode;
    hear(cutinNode.add<engine::Animator>(motion::cutin()), "cutinend", cutin, &Cutin::cutinend);
    controller.cutinscript = &cutin;

    Node& kokuhakuNode = banner(front, "Kokuhaku", "Confession time!", "💌", Tone::Pink);
    auto& kokuhaku = kokuhakuNode.add<Kokuhaku>();
    kokuhaku.controller = controllerNode;
    // The event name goes both to the motion and to hear(); the two have to stay the same for the
    // end of the banner to reach the script.
    hear(kokuhakuNode.add<engine::Animator>(motion::banner("kokuhaku_end")), "kokuhaku_end", kokuhaku,
         &Kokuhaku::kokuhaku_end);
    controller.kokuhakuscript = &kokuhaku;
    Node& kokuOkNode = group(front, "Kokuhaku_Ok");
    auto& kokuOk = kokuOkNode.add<Kokuhaku_Ok>();
    // The banner is a child of the script's node, so it can be hidden without switching off the
    // script that has to show it.
    kokuOk.obj = banner(kokuOkNode, "Banner", "It's a match!", "💞", Tone::Sun);
    kokuOk.controller = controllerNode;
    hear(kokuOk.obj->add<engine::Animator>(motion::match()), "enend", kokuOk, &Kokuhaku_Ok::enend);
    controller.koku_okscript = &kokuOk;

    Node& endNode = group(front, "Evend");
    auto& evend = endNode.add<Evend>();
    Node& endPanel = panel(endNode, "Panel", {.at = {0, 260}, .size = {700, 260}});
    label(endPanel, "Couple", {.size = {700, 120}, .text = "A happy couple!", .textSize = 64});
    label(endPanel, "Over", {.size = {700, 120}, .text = "The party is over", .textSize = 64});
    icon(endPanel, "Icon", {.at = {0, 100}, .glyph = "🎉", .size = 80});
    // Arranged like the match banner, with the script on the outer node and the animated panel
    // below it.
    evend.obj = endPanel;
    hear(endPanel.add<engine::Animator>(motion::ending()), "particlestop", evend, &Evend::particlestop);
    Node& confetti = scene.create("EvendParticle");
    // In world units, a little above the middle of the ending panel at y 260.
    confetti.setPosition({0, 330, 0});
    evend.particle = effect(confetti, art::star(),
                            {.duration = 0.3f,
                             .rate = 0,
                             .burst = 90,
                             .lifetimeMin = 1.5f,
                             .lifetimeMax = 2.5f,
                             .speedMin = 150,
                             .speedMax = 420,
                             .sizeMin = 14,
                             .sizeMax = 26,
                             .spreadDegrees = 140,
                             .gravity = {0, -420, 0},
                             .startColor = engine::Color::hex(0xffe07a),
                             .colorOverLifetime = fading(engine::Color::white())});
    // Lifts the confetti into the layer of the couples, above the figures left on the floor.
    evend.particle->setSortingLayer("MachiCon_end");
    Node& sky = scene.create("Fireworks");
    // From y -380 the first burst comes 224 to 392 units higher, between -156 and 12. Later
    // flights reach -44 to 96.
    rocket(scene, sky, "Rocket_l", {-560, -380, 0});
    rocket(scene, sky, "Rocket_r", {560, -380, 0});
    rocket(scene, sky, "Rocket_c", {0, -420, 0});
    // Switched off once the rockets are under it, as their trails would otherwise play from the
    // opening of the scene.
    sky.setActive(false);
    evend.fireworks = sky;
    controller.evendscript = &evend;
}

}  // namespace Rux2App::Prototype
