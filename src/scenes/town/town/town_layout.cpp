#include "scenes/town/town/town_layout.h"

#include "engine/assets/shipped.h"
#include "engine/draw/camera.h"
#include "engine/draw/sprite_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "frame/scene_label.h"
#include "frame/view/chara/chara_views.h"
#include "frame/view/theme/kit.h"
#include "scenes/town/town/post_effect.h"
#include "scenes/town/town/street.h"
#include "scenes/town/town/town_effects.h"
#include "scenes/town/town/town_main.h"
#include "scenes/town/town/town_scripts.h"
#include "scenes/town/town/town_windows.h"

namespace Rux2App::Town {
namespace {

using namespace theme;

/// Town taps meet only interface elements named "Canvas": each control and window stands on one, invisible.
Node& shield(Node& parent, Vec2 size) {
    Node& canvas = group(parent, "Canvas", {0, 0}, size);
    canvas.get<RectTransform>()->setStretched();
    canvas.add<Image>().color = Color::clear();
    return canvas;
}

Button& townButton(Node& parent, std::string name, const RoundLook& look, std::function<void()> click) {
    Node& place = group(parent, name + " place", look.at, {look.size, look.size}, look.anchor);
    shield(place, {look.size, look.size});
    RoundLook inner = look;
    inner.at = {0, 0};
    inner.anchor = anchor::centre;
    return roundButton(place, std::move(name), inner, std::move(click));
}

/// One character's holder: the group with one or two views, their tap colliders and trigger, and the pet.
Node& holderPrefab(Node& parent, const std::string& name, bool player) {
    Node& holder = parent.addChild(name);
    auto& town = holder.add<TownUser>();
    town.LikeGetPrefab = [](Node& under) -> Node& { return makeGetLike(under); };
    Node& group = holder.addChild(player ? "PlayerCharas" : "Charas");
    auto& act = group.add<CharaAct>();
    const auto view = [&](const char* label, Handle<Node>& slot, Handle<Node>& collider, float x) {
        View::CharaBehaviour& chara = View::makeCharaView(group, label);
        chara.node().setLocalPosition({x, 0, 0});
        slot = chara.node();
        Node& hit = group.addChild(std::string("col") + label[2]);
        hit.setTag("Chara");
        hit.setLayer(8);
        hit.setLocalPosition({x, 0, 0});
        auto& box = hit.add<BoxCollider>();
        box.size = {1, 1.1f, 0.4f};
        box.center = {0, 0.55f, 0};
        collider = hit;
    };
    view("ch1", act.ch1, act.col1, 0);
    view("ch2", act.ch2, act.col2, 0.65f);
    Node& trigger = group.addChild("Round");
    auto& sense = trigger.add<BoxCollider>();
    sense.isTrigger = true;
    sense.size = {1.4f, 1, 0.8f};
    sense.center = {0, 0.5f, 0};
    trigger.add<CharaCollider>();
    town.charaAct = act;

    Node& petNode = holder.addChild("Pet");
    petNode.setTag("Pet");
    auto& pet = petNode.add<PetAct>();
    pet.pet = View::makePetView(petNode, "pet").node();
    Node& petSense = petNode.addChild("Round");
    auto& petBox = petSense.add<BoxCollider>();
    petBox.isTrigger = true;
    petBox.size = {0.8f, 0.6f, 0.6f};
    petBox.center = {0, 0.3f, 0};
    petSense.add<PetCollider>();
    town.petAct = pet;
    return holder;
}

/// A gate before one of the street's houses, which come from the street's file by name.
Node& door(Node& world, const char* name, const char* house, const Node& street) {
    Node& gate = world.addChild(name);
    if (Node* building = street.findChild(house)) gate.setPosition({building->position().x, -0.98f, -0.2f});
    return gate;
}

}  // namespace

void townLayout(engine::Scene& scene) {
    // ---- The world.
    Node& world = scene.create("Town");
    auto& main = world.add<TownMain>();
    auto& bus = world.add<TownEventHandler>();

    Node& cameraNode = world.addChild("Main Camera");
    cameraNode.setPosition({0, kCameraY, kCameraZ});
    auto& camera = cameraNode.add<Camera>();
    camera.orthographicSize = kCameraSize;
    camera.oblique = kCameraOblique;
    camera.clearColor = Color::hex(0xbfe6fa);
    auto& cb = cameraNode.add<CameraBehaviour>();
    cb.cam = camera;
    cb.handler = bus;
    main.cb = cb;

    Node& street = world.addChild("Street");
    main.street = street;
    StreetPictures& pictures = buildStreet(street, cameraNode);
    main.streetPictures = pictures;
    // The plain look's grass is green, and the pavement runs the whole street; seasons retint both.
    for (int i = 0; i < 3; ++i)
        if (Node* grass = street.findChild("grass (" + std::to_string(i) + ")"))
            if (auto* renderer = grass->get<SpriteRenderer>()) renderer->color = Color::hex(0xa9e6bb);
    // The two halves of the pavement meet end to end in the middle, where their stones run on.
    pictures.onDone = [&street] {
        for (int i = 0; i < 2; ++i)
            if (Node* field = street.findChild("field (" + std::to_string(i) + ")")) {
                constexpr float stretch = 1.65f;
                const auto* renderer = field->get<SpriteRenderer>();
                const float half = renderer && renderer->sprite ? renderer->sprite->size().x * stretch / 2 : 33;
                field->setLocalScale({stretch, 1, 1});
                field->setPosition({i == 0 ? -half : half, field->position().y, field->position().z});
            }
    };
    Node& ground = world.addChild("Ground");
    ground.setTag("Street");
    ground.setLayer(CameraBehaviour::kTapLayer);
    ground.setPosition({0, -1.0f, -2});
    auto& floor = ground.add<BoxCollider>();
    floor.size = {130, 0.04f, 4.6f};
    main.touchlist = {*street.findChild("nuvmachikon"), *street.findChild("gamecenter"),
                      *street.findChild("coraboshop")};
    cb.partyGate = door(world, "partyGate", "nuvmachikon", street);
    cb.gameGate = door(world, "gameGate", "gamecenter", street);
    cb.shopGate = door(world, "shopGate", "coraboshop", street);

    Node& people = world.addChild("TownUsers");
    main.TownUserParent = people;
    main.TownUserPrefab = [](Node& parent, const std::string& name) -> Node& {
        return holderPrefab(parent, name, false);
    };
    main.MoveLikePrefab = makeMoveLike;
    main.StampPrefab = makeStamp;
    main.LikeRankPrefab = makeLikeRank;
    Node& player = holderPrefab(people, "Player", true);
    main.tplayer = *player.get<TownUser>();
    main.tplayer->setpos(0, -2.5f);
    cb.tplayer = main.tplayer;
    main.root_ceffect = world.addChild("Effects");
    main.root_pack = world.addChild("Pack");
    main.mContainers = {people, *main.root_ceffect, street};

    // ---- The interface.
    Node& canvas = theme::canvas(scene, "Canvas");
    // Drawn with the town's camera, so that the overlays the town adds at higher depths lie above its buttons.
    canvas.get<Canvas>()->camera = camera;
    Node& buttons = group(canvas, "Buttons");
    fill(buttons);
    townButton(buttons, "Button_home", {.at = {40, -30}, .icon = "🏠", .anchor = anchor::topLeft},
               [&main] { main.chageScene(SceneLabel::HOME); });
    townButton(buttons, "Button_notify",
               {.at = {40, 40}, .icon = "🔔", .tone = Tone::Pink, .anchor = anchor::bottomLeft},
               [&main] { main.clickButton("notify"); });
    Button& party = townButton(buttons, "Button_party",
                               {.at = {-330, 40}, .icon = "💖", .tone = Tone::Pink, .anchor = anchor::bottomRight},
                               [&main] { main.clickButton("party"); });
    Button& game = townButton(buttons, "Button_game",
                              {.at = {-185, 40}, .icon = "🎮", .tone = Tone::Lilac, .anchor = anchor::bottomRight},
                              [&main] { main.clickButton("game"); });
    Button& shop = townButton(buttons, "Button_shop",
                              {.at = {-40, 40}, .icon = "🛍️", .tone = Tone::Mint, .anchor = anchor::bottomRight},
                              [&main] { main.clickButton("shop"); });
    main.btniconlist = {party.node(), game.node(), shop.node()};

    // Balloons of new notifications, beside the bell.
    auto& notices = canvas.add<Notification>();
    notices.handler = bus;
    main.notifiy = notices;
    Node& heartIcon = group(buttons, "HeartContainer", {130, 150}, {60, 60}, anchor::bottomLeft);
    label(heartIcon, "Heart", {.size = {60, 60}, .text = "💗", .textSize = 44});
    notices.HeartContainer = heartIcon;
    for (int i = 0; i < 2; ++i) {
        Node& balloon =
            panel(buttons, i == 0 ? "content" : "content2",
                  {.at = {180, 40.f + 130.f * float(i) + 90}, .size = {520, 120}, .anchor = anchor::bottomLeft});
        Text& words = label(balloon, "Fukidashi", {.size = {480, 110}, .text = "", .textSize = 32});
        (i == 0 ? notices.content : notices.content2) = balloon;
        (i == 0 ? notices.Fukidashi : notices.Fukidashi2) = words;
    }

    // Arrows at the edges, toward the player's character.
    Node& arrows = group(canvas, "Arrows");
    fill(arrows);
    for (int side = 0; side < 2; ++side) {
        Node& arrow = group(arrows, side == 0 ? "arrowL" : "arrowR", {side == 0 ? 108.f : -108.f, 0}, {96, 96},
                            side == 0 ? anchor::left : anchor::right);
        // Placed and mirrored about its middle: mirrored about its edge, the left one would hang off the screen.
        arrow.get<RectTransform>()->pivot = {0.5f, 0.5f};
        arrow.add<Image>(shippedSprite("town/arrow"));
        if (side == 0) arrow.setLocalScale({-1, 1, 1});
        arrow.setActive(false);
        (side == 0 ? cb.arrowL : cb.arrowR) = arrow;
    }

    Node& dim = dimmer(canvas, "blackcover");
    dim.setActive(false);
    main.blackcover = dim;

    Node& windows = group(canvas, "Windows");
    fill(windows);
    main.buildWindows = [&windows, &main, &bus] { buildTownWindows(windows, main, bus); };

    Node& cover = group(canvas, "readycover");
    fill(cover);
    // The street is still being set up behind it: a tap there would open a window before the town is ready.
    shield(cover, {});
    cover.add<Image>().color = theme::palette::cream;
    label(cover, "Getting ready", {.size = {900, 80}, .text = "Getting the town ready…", .textSize = 44});
    main.readycover = cover;
    Node& enter = group(canvas, "Cover");
    fill(enter);
    enter.add<Image>().color = Color::clear();
    enter.setActive(false);
    cb.Cover = enter;
    // The wipe that closes over the town as the player goes in at a door: the mask's rectangle sizes the circle that
    // stays open around the player's character, and the camera's picture passes through it.
    Node& mask = group(canvas, "Mask", {0, 0}, {400, 400});
    mask.add<Maskscript>();
    mask.setActive(false);
    cb.Mask = mask;
    auto& wipe = cameraNode.add<PostEffect>();
    wipe.wipeCircle.color = theme::palette::ink;
    wipe.cam = camera;
    wipe.Mask = mask;
    wipe.canvas = *canvas.get<Canvas>();
    wipe.target = main.tplayer->charaAct->node();
}

}  // namespace Rux2App::Town
