/*
 * Switches the views of the toy link scene between what they can show. The usual pattern is to
 * hide everything first and then turn on what the player's data or the caller's number selects.
 * Enabling the character view or an overlay hides its contents, so their `init` has to come after
 * that. The toy list is drawn from `ManagerObject::app.toys` and passes a touched toy on through
 * its handler, while the pass-code view gathers its fields into one string for `getPass`.
 */
#include "toy/scene/toy_link_views.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/view/chara/motion_label.h"

namespace Rux2App::ToyLink {
namespace {

void setActive(const engine::Handle<engine::Node>& node, bool active) {
    if (node) node->setActive(active);
}

/// A character outside the pass-code alphabet's plane: half of a surrogate pair.
bool surrogate(char32_t c) {
    return c >= 0xD800 && c <= 0xDFFF;
}

}  // namespace

void View1::onEnable() {
    // With no player loaded this is false, so `btn2` is the one that shows.
    const bool rux = ManagerObject::player && ManagerObject::player->utype == Model::UserType::RUX;
    setActive(btn1, rux);
    setActive(btn2, !rux);
}

void View5::onEnable() {
    for (auto& chara : charas)
        if (chara) chara->node().setActive(false);
}

void View5::init(const Model::User& user) {
    init(user.chara1, user.chara2);
}

void View5::init(Model::NuvCharaPtr first, Model::NuvCharaPtr second) {
    show(0, first);
    show(1, second);
}

// An empty place switches off the holder node above the character as well, and with it whatever
// else hangs there. The view has to sit under a parent node.
void View5::show(int place, const Model::NuvCharaPtr& chara) {
    auto& view = charas[std::size_t(place)];
    if (!view) return;
    engine::Node& holder = *view->node().parent();
    holder.setActive(bool(chara));
    view->node().setActive(bool(chara));
    if (!chara) return;
    if (auto& name = names[std::size_t(place)]) {
        name->setText(chara->cname());
        // A toy keeps an unnamed character's name as blanks, often full-width ones: such a name shows no empty plate.
        const std::u32string letters = text::decode(chara->cname());
        // Also true for an empty name, because `all_of` holds when there are no letters. The test
        // needs decoded characters, as a full-width blank is a single `char32_t` but several bytes
        // in UTF-8.
        const bool blank =
            std::all_of(letters.begin(), letters.end(), [](char32_t c) { return c == U' ' || c == U'\u3000'; });
        if (engine::Node* plate = name->node().parent()) plate->setActive(!blank);
    }
    view->init(chara);
}

void ToyLinkEventController::PrintEvent(const std::string& s) {
    engine::Log::info("PrintEvent: {} called at: {}", s, engine::Time::time());
    if (s != "idle" && s != "glad") return;
    // Outside the loop, so the cheer sounds once for both characters.
    if (s == "glad") ManagerObject::sound->playSe(15);
    for (const auto& holder : {ch1_1, ch1_2}) {
        // A hidden second place has no one to move, and an egg has no motions at all.
        auto* chara = holder && holder->activeInHierarchy() ? holder->get<View::CharaBehaviour>() : nullptr;
        const char* motion = s == "idle" ? Model::MotionLabel::IDLE : Model::MotionLabel::GLAD1;
        if (!chara || !chara->animations().contains(motion)) continue;
        if (s == "idle")
            chara->gotoAndPlay(motion, true);
        else
            chara->gotoAndStop(motion, 0);
    }
}

void View8::init(const engine::Values& option) {
    for (auto& text : texts) setActive(text, false);
    // Option 1 becomes index 0. Option 0 becomes -1 and, like a number past the last text, leaves
    // every text hidden.
    const int shown = option[0].valueOr<int>(1) - 1;
    if (shown >= 0 && shown < int(texts.size())) setActive(texts[std::size_t(shown)], true);
}

void View11::onEnable() {
    redraw();
}

void View11::mgettoylist(bool success, const engine::Value& data) {
    if (success) return redraw();
    engine::Log::error("View11.mgettoylist:{}", data.toString());
}

void View11::redraw() {
    // Until the rows are reset, `touchToy` does no more than play its sound.
    mready = false;
    for (auto& row : toys) setActive(row, false);
    for (auto& space : spaces) setActive(space, true);
    mready = true;
    const auto& stored = ManagerObject::app.toys;
    // Ends at the shorter list: 3 stored toys and 5 rows show rows 0 to 2 and leave two empty
    // places. `spaces` is indexed alongside `toys`, so it needs at least as many entries.
    for (std::size_t i = 0; i < stored.size() && i < toys.size(); ++i) {
        setActive(toys[i], true);
        setActive(spaces[i], false);
        // The number is the toy's place counted from 1: a third toy titled "Rux" reads "Rux 3".
        if (i < titles.size() && titles[i])
            titles[i]->setText(stored[i].title.value_or("") + " " + std::to_string(i + 1));
    }
}

void View11::touchToy(int index) {
    ManagerObject::sound->playSe(11);
    const auto& stored = ManagerObject::app.toys;
    if (!mready || index < 0 || index >= int(stored.size())) return;
    // Set before the event is raised, so a listener can already ask `GetDeleteIndex`.
    mdeleindex = index;
    if (handler) handler->OnToyListAction("delete", stored[std::size_t(index)]);
}

void View12::onEnable() {
    minputpass.clear();
    for (auto& input : inputs) {
        if (!input) continue;
        input->setText("");
        // Answers 0 for half a surrogate pair and passes any other character through unchanged.
        input->filter = [](const std::string&, int, char32_t added) -> char32_t {
            return surrogate(added) ? 0 : added;
        };
    }
    for (auto& button : btns)
        if (button) button->interactable = false;
}

void View12::onDisable() {
    for (auto& input : inputs)
        if (input) input->filter = nullptr;
}

void View12::InputUpdate() {
    // Cutting a field changes it again; the outer update counts the code once all are cut.
    if (mupdating) return;
    mupdating = true;
    for (auto& input : inputs) {
        const std::u32string typed = input ? engine::text::decode(input->text()) : std::u32string();
        if (typed.size() > 4) input->setText(engine::text::encode(typed.substr(0, 4)));
    }
    mupdating = false;
    // Joined in field order with no separator: "ab", "" and "cd" give "abcd".
    minputpass.clear();
    for (auto& input : inputs)
        if (input) minputpass += input->text();
    if (btns[0]) btns[0]->interactable = !minputpass.empty();
    // Counts characters, not bytes. With four fields cut to 4 each, more than 15 means 16, so
    // every field is full.
    if (btns[1]) btns[1]->interactable = engine::text::decode(minputpass).size() > 15;
}

void View12::touchFirst() {
    ManagerObject::sound->playSe(11);
    for (auto& input : inputs)
        if (input) input->setText("");
    // Cleared here too, so the result doesn't depend on whether `setText` has run `InputUpdate`.
    minputpass.clear();
    touchInput();
    if (btns[0]) btns[0]->interactable = false;
    if (btns[1]) btns[1]->interactable = false;
}

void View12::touchInput() {
    if (!inputs.empty() && inputs[0]) engine::InputField::focus(inputs[0].get());
}

void Overlay::onEnable() {
    hideAll();
}

void Overlay::hideAll() {
    for (auto& text : texts) setActive(text, false);
    for (auto& set : btns) setActive(set, false);
}

void Overlay::init(int kind) {
    hideAll();
    // Kind 1 picks `texts[0]`. A kind without a text still gets a set of buttons, since that
    // choice is made separately.
    if (kind >= 1 && kind <= int(texts.size())) setActive(texts[std::size_t(kind - 1)], true);
    const bool second = std::find(secondSet.begin(), secondSet.end(), kind) != secondSet.end();
    setActive(btns[second ? 1 : 0], true);
}

}  // namespace Rux2App::ToyLink
