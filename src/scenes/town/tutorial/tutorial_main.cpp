/*
 * Runs the tutorial scenes: it fills their pages from the scene's package, wires the buttons and
 * animates the guide. `receive` sets the camera depth and starts `mStart`, which loads the texts,
 * shows the fitting page set and then raises `mready` and `pindloFLag`. `update` waits for that
 * flag, reads which picture each guide slot shows and lets `PindleAnime` start the matching loop.
 * A page button raises the flag again, and a close button asks the event handler to remove the
 * scene.
 */
#include "scenes/town/tutorial/tutorial_main.h"

#include "engine/core/log.h"
#include "engine/draw/camera.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "frame/call_label.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/view/theme/mascot_art.h"
#include "net/resource_manager.h"
#include "scenes/scene_parts.h"
#include "scenes/town/tutorial/tutorial_text.h"

namespace Rux2App::TownEvent {
namespace {

constexpr int kPageSound = 13, kCloseSound = 17;
constexpr float kStep = 0.5f;

/// Where a slot of the guide stands when an animation starts there: the middle, left and right ones of each set.
struct Slot {
    Vec3 position;
    Vec3 scale;
};
// Indexed by the same slot number that `guideIn` takes, so the order has to stay middle, left,
// right for each set, with `kSlots` entries. The values repeat the places and the mirroring that
// the layout gives the guide.
constexpr Slot kSlotTable[] = {
    {{0, -112, 0}, {1, 1, 1}}, {{-214, -112, 0}, {-1, 1, 1}}, {{231, -112, 0}, {1, 1, 1}},
    {{0, -112, 0}, {1, 1, 1}}, {{-214, -112, 0}, {-1, 1, 1}}, {{231, -112, 0}, {1, 1, 1}},
};

/// The guide's slot of that number: the middle, left and right one of each page set in turn.
Node* guideIn(const std::vector<Handle<tutorial_text>>& sets, int slot) {
    // Slot 4, for example, is in set 1 and has remainder 1, so it is the left guide of the second
    // set.
    const auto set = std::size_t(slot / 3);
    if (set >= sets.size() || !sets[set]) return nullptr;
    const tutorial_text& pages = *sets[set];
    const Handle<Node>* slots[] = {&pages.ch_c, &pages.ch_l, &pages.ch_r};
    return slots[slot % 3]->get();
}

// The picture's name selects the animation, so the names given in `pindleImages` have to stay in
// step with these. A missing picture counts as NORMAL2.
PindleAnimeTable kindOf(const engine::SpritePtr& picture) {
    const std::string name = picture ? picture->name : "";
    if (name == "pindle_4") return PindleAnimeTable::GUIDE;
    if (name == "pindle_5") return PindleAnimeTable::NORMAL;
    if (name == "pindle_6") return PindleAnimeTable::HAPPY;
    return PindleAnimeTable::NORMAL2;
}

}  // namespace

// Built once, on the first call. The order of the list is a contract: `picture` takes indexes into
// it, and the names carry the same numbers.
const std::vector<SpritePtr>& pindleImages() {
    static const std::vector<SpritePtr> images = [] {
        using theme::mascot_art::frames;
        using theme::mascot_art::Pose;
        // Two steps of a walk, a blink, a crouch, the guiding wave, standing, and the top of a jump.
        const SpritePtr pictures[] = {frames(Pose::Walk)[0].sprite,  frames(Pose::Walk)[2].sprite,
                                      frames(Pose::Idle)[1].sprite,  frames(Pose::Jump)[0].sprite,
                                      frames(Pose::Guide)[1].sprite, frames(Pose::Idle)[0].sprite,
                                      frames(Pose::Jump)[3].sprite};
        std::vector<SpritePtr> named;
        for (std::size_t i = 0; i < std::size(pictures); ++i) {
            // Each sprite is copied before it is named, so the mascot's shared frames keep their
            // own names.
            auto copy = std::make_shared<Sprite>(*pictures[i]);
            copy->name = "pindle_" + std::to_string(i);
            named.push_back(std::move(copy));
        }
        return named;
    }();
    return images;
}

std::string TutorialMain::label() const {
    return "TownEvent_tutorial" + std::to_string(number);
}

// The result has to match the node names that the layout gives the page sets. In the second scene
// a missing user gets "tutorial3".
std::string TutorialMain::pageSet() const {
    if (number != 2) return "tutorial1";
    return muser1 && muser1->utype == Model::UserType::RUX2 ? "tutorial2" : "tutorial3";
}

// The third scene has no slots to animate, so `update` starts nothing there.
int TutorialMain::slots() const {
    return number == 1 ? 3 : number == 2 ? kSlots : 0;
}

void TutorialMain::awake() {
    mready = false;
    // `kindOf` never returns DUMMY, so the first request in every slot differs from this and
    // starts. A zeroed array would mean NORMAL, and a first NORMAL request would be taken as
    // already running.
    animeFlag.fill(PindleAnimeTable::DUMMY);
    for (auto& routine : retPindle) routine = {};
}

void TutorialMain::receive(const Values& parameter) {
    mparam = parameter;
    if (mparam.empty()) mparam = Values{Model::RewardData{}, 4};
    // The depth is read only from a parameter of exactly two values. An empty one becomes a pair
    // with depth 4 above; a single value gives 5.
    const int depth = mparam.size() == 2 ? mparam[1].valueOr<int>(5) : 5;
    if (CameraObj)
        if (auto* camera = CameraObj->get<Camera>()) camera->depth = float(depth);
    startRoutine(mStart());
}

Routine<> TutorialMain::mStart() {
    Log::info("mStart");
    // The pages come with the scene's package, which the connector has just loaded.
    PackagePtr package;
    if (ManagerObject::connect) {
        // The callback writes to a local variable of this routine, so the call has to be awaited
        // before `package` is read.
        co_await Parts::send(*this, CallLabel::GET_ASSET_BUNDLE,
                             {std::string(Lib::Net::ResourceManager::folder(Lib::Net::FL_INDEX::SCENES)) +
                              "/townevent_tutorial" + std::to_string(number)},
                             [&package](bool, const Value& data) { package = data.valueOr<PackagePtr>(nullptr); });
    }
    nlohmann::json sets;
    // Parsing runs with exceptions off. Malformed text gives a discarded value, which is not an
    // object and so takes the same path as a missing package.
    if (package)
        if (const auto pages = package->textAsset("pages")) sets = nlohmann::json::parse(pages->text(), nullptr, false);
    if (!sets.is_object()) {
        // Without its pages the card still opens, with its close button, so that the town goes on.
        Log::warning("{}: the pages are missing", label());
        // The `value` lookups below throw on anything but an object, so an empty one stands in and
        // each page set gets its default.
        sets = nlohmann::json::object();
    }

    const auto clicks = [this](const Handle<Node>& button, auto listener) {
        if (auto* control = button ? button->get<Button>() : nullptr) control->onClick.add(*this, std::move(listener));
    };
    // The third scene has one set without page buttons, so it wires only the close button. It
    // becomes ready even if the set is gone.
    if (number == 3) {
        if (tutorial_text* pages = pageSets.empty() ? nullptr : pageSets[0].get()) {
            pages->load(sets.value("tutorial", nlohmann::json()), package.get(), PindleImage);
            clicks(pages->Close, [this] { ButtonClick(); });
        }
        mready = true;
        co_await nextFrame();
        co_return;
    }
    // Has to be set before the loop, because `pageSet` reads it to choose the set.
    muser1 = ManagerObject::player;
    for (const Handle<tutorial_text>& set : pageSets) {
        if (!set) continue;
        const std::string name = set->node().name();
        set->load(sets.value(name, nlohmann::json()), package.get(), PindleImage);
        for (const Handle<Node>& turn : {set->Next, set->Buck}) clicks(turn, [this] { PageButtonClick(); });
        // The name is captured by value because the listener outlives this pass of the loop.
        clicks(set->Close, [this, name] {
            if (number == 1)
                CloseButton1Click();
            else if (name == "tutorial2")
                CloseButton2Click();
            else
                CloseButton3Click();
        });
        set->node().setActive(name == pageSet());
    }
    // Raised only after the pages are loaded, so that `update` reads the pictures they chose.
    pindloFLag = true;
    mready = true;
    co_await nextFrame();
}

void TutorialMain::PageButtonClick() {
    // Only raises the flag. The pictures are read in a later `update`, after all listeners of this
    // click have run, the page turn from the layout among them, whatever their order.
    pindloFLag = true;
    Parts::playSe(kPageSound);
}

void TutorialMain::close(const std::string& scene) {
    Parts::playSe(kCloseSound);
    if (GEHandler) GEHandler->OnRemoveScene(scene);
}

void TutorialMain::CloseButton1Click() {
    close("TownEvent_tutorial1");
}

void TutorialMain::CloseButton2Click() {
    close("TownEvent_tutorial2");
}

// Names the second scene, because the sets "tutorial2" and "tutorial3" both live in it.
void TutorialMain::CloseButton3Click() {
    close("TownEvent_tutorial2");
}

void TutorialMain::ButtonClick() {
    close("TownEvent_tutorial3");
}

void TutorialMain::update() {
    if (!pindloFLag) return;
    // Covers the guides of the hidden set too; slots whose set or node is gone are skipped.
    for (int slot = 0; slot < slots(); ++slot) {
        Node* chara = guideIn(pageSets, slot);
        if (!chara) continue;
        const auto* image = chara->get<Image>();
        PindleAnime(slot, kindOf(image ? image->sprite : nullptr), *chara);
    }
    pindloFLag = false;
}

void TutorialMain::PindleAnime(int num, PindleAnimeTable animeNumber, Node& PindleChara) {
    // A kind already running in the slot is left alone, so turning to a page with the same kind
    // does not restart its rhythm.
    if (num < 0 || num >= kSlots || animeFlag[std::size_t(num)] == animeNumber) return;
    const Slot& slot = kSlotTable[num];
    // NORMAL leaves the node shifted and possibly turned about, so the next animation starts from
    // the slot's own place and scale.
    PindleChara.setLocalScale(slot.scale);
    PindleChara.setLocalPosition(slot.position);
    animeFlag[std::size_t(num)] = animeNumber;
    // The loops run for as long as the node exists. Without this stop, the old one would go on
    // changing the same guide beside the new one.
    retPindle[std::size_t(num)].stop();
    retPindle[std::size_t(num)] = {};
    const Handle<Node> chara(PindleChara);
    switch (animeNumber) {
        case PindleAnimeTable::NORMAL:
            retPindle[std::size_t(num)] = startRoutine(PindleAnimeNORMAL(chara, slot.position));
            break;
        case PindleAnimeTable::GUIDE: retPindle[std::size_t(num)] = startRoutine(PindleAnimeGUIDE(chara)); break;
        case PindleAnimeTable::HAPPY: retPindle[std::size_t(num)] = startRoutine(PindleAnimeHAPPY(chara)); break;
        case PindleAnimeTable::NORMAL2: retPindle[std::size_t(num)] = startRoutine(PindleAnimeNORMAL2(chara)); break;
        case PindleAnimeTable::DUMMY: break;
    }
}

void TutorialMain::picture(Node& PindleChara, int index) const {
    // An index outside the list leaves the current picture in place.
    if (index < 0 || index >= int(PindleImage.size())) return;
    if (auto* image = PindleChara.get<Image>()) image->sprite = PindleImage[std::size_t(index)];
}

Routine<> TutorialMain::flip(Handle<Node> PindleChara, int first, int second) {
    while (PindleChara) {
        picture(*PindleChara, first);
        co_await seconds(kStep);
        // The node may have been destroyed during the wait, so the handle is checked again before
        // use.
        if (!PindleChara) break;
        picture(*PindleChara, second);
        co_await seconds(kStep);
    }
}

Routine<> TutorialMain::PindleAnimeGUIDE(Handle<Node> PindleChara) {
    co_await flip(PindleChara, 4, 5);
}

Routine<> TutorialMain::PindleAnimeHAPPY(Handle<Node> PindleChara) {
    co_await flip(PindleChara, 5, 6);
}

Routine<> TutorialMain::PindleAnimeNORMAL2(Handle<Node> PindleChara) {
    co_await flip(PindleChara, 0, 1);
}

Routine<> TutorialMain::PindleAnimeNORMAL(Handle<Node> PindleChara, Vec3 _pos) {
    if (PindleChara) picture(*PindleChara, 5);
    // Hops in place, turns about and hops again.
    constexpr float hops[] = {2, -2, 2, -2, 0};
    while (PindleChara) {
        // One round has ten half-second steps: five at scale 1, then five mirrored. In a slot at y
        // -112 the heights are -110, -114, -110, -114 and -112. The scale set here replaces the
        // slot's own, the mirrored left one included.
        for (int step = 0; step < 10 && PindleChara; ++step) {
            if (step % 5 == 0) PindleChara->setLocalScale({step == 0 ? 1.f : -1.f, 1, 1});
            PindleChara->setLocalPosition({_pos.x, _pos.y + hops[step % 5], 0});
            co_await seconds(kStep);
        }
    }
}

// The loops read `PindleImage` from this component, so they are stopped before it goes away.
void TutorialMain::onDestroy() {
    for (auto& routine : retPindle) {
        routine.stop();
        routine = {};
    }
}

}  // namespace Rux2App::TownEvent
