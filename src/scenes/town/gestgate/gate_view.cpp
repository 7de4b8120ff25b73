/*
 * Runs a gate through one cycle: with its buttons locked and its doors closed it draws random
 * parts and colours, builds a character from them, hands it to the view and then opens. The draw
 * spreads over several frames as a routine nested in the cycle, and its result reaches the view
 * through `mchara`. `chageChara` and `chageCharaTutorial` differ only in the flag that replaces
 * the draws with constants.
 */
#include "scenes/town/gestgate/gate_view.h"

#include "engine/core/random.h"
#include "frame/model/random_streams.h"
#include "scenes/scene_parts.h"
#include "toy/data/chara_management.h"

namespace Rux2App::Town {
namespace {

constexpr int kVersion = 30, kGrown = 4;
constexpr int kPartMin = 16, kPartMax = 43, kColourMax = 11;

void press(const engine::Handle<engine::Button>& button, bool on) {
    if (button) button->interactable = on;
}

}  // namespace

Model::NuvCharaPtr GateView::make(int part1, int part2, int part3, int part4, int colour1, int colour3, int sex) {
    // The second palette repeats one of the other two, depending on the head: with colour1 2 and
    // colour3 7, a head colour id of 1 gives {2, 7, 7} and another id gives {2, 2, 7}.
    const int colour2 = CharaManagement::getHeadColorId(kVersion, part1) == 1 ? colour3 : colour1;
    auto chara = std::make_shared<Model::NuvChara>(part1, std::string("Nuvlet"));
    chara->init(Model::CharaJson{.version = kVersion,
                                 .id = part1,
                                 .sex = sex,
                                 .grow = kGrown,
                                 .name = std::string("Nuvlet"),
                                 .parts = std::vector{part1, part2, part3, part4},
                                 .palettes = std::vector{colour1, colour2, colour3}});
    return chara;
}

void GateView::awake() {
    press(btn1, false);
    press(btn2, false);
    press(btn3, false);
    for (const auto* look : {&openc1, &openc2, &closec1, &closec2}) Parts::setShown(*look, false);
}

void GateView::start() {
    startRoutine(cycle(false));
}

void GateView::chageChara() {
    if (!mloopc.running()) mloopc = startRoutine(cycle(false));
}

void GateView::chageCharaTutorial() {
    if (!mloopc.running()) mloopc = startRoutine(cycle(true));
}

void GateView::looks(bool open) {
    Parts::setShown(openc1, open);
    Parts::setShown(openc2, open);
    Parts::setShown(closec1, !open);
    Parts::setShown(closec2, !open);
}

engine::Routine<> GateView::draw(bool fixed) {
    auto& dice = RandomStreams::town();
    const auto range = [&dice](int min, int max) { return dice.range(min, max); };
    int part1 = range(kPartMin, kPartMax), part2 = range(kPartMin, kPartMax), part4 = range(kPartMin, kPartMax);
    int colour1 = range(0, kColourMax), colour3 = range(0, kColourMax), sex = range(0, 1);
    int part3 = range(kPartMin, kPartMax);
    co_await engine::nextFrame();
    // The head may not repeat the base: the same picture twice makes no character.
    while (part3 == part1) {
        part3 = range(kPartMin, kPartMax);
        co_await engine::nextFrame();
    }
    // The constants replace the draws after the loop, so they have to keep its rule themselves:
    // part3 is 19 and part1 is 23.
    if (fixed) {
        part1 = 23, part2 = 23, part3 = 19, part4 = 42;
        colour1 = colour3 = 5;
        sex = 1;
    }
    mchara = make(part1, part2, part3, part4, colour1, colour3, sex);
}

engine::Routine<> GateView::cycle(bool fixed) {
    press(btn1, false);
    press(btn2, false);
    press(btn3, false);
    looks(false);
    co_await draw(fixed);
    if (charaBehaviour) charaBehaviour->init(mchara);
    co_await engine::seconds(1.25f);
    // The doors open 1.25 seconds after the view gets the character, and btn2 unlocks half a
    // second after the other two, 1.75 seconds in all.
    looks(true);
    press(btn1, true);
    press(btn3, true);
    co_await engine::seconds(0.5f);
    press(btn2, true);
    mloopc = {};
}

}  // namespace Rux2App::Town
