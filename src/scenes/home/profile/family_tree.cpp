/*
 * Fills the rows of the family tree and the frames of the growth record, hiding the parts a
 * generation lacks. A tree row needs SetData first, which stores the generation and the marriage
 * flag; ElementAdded then labels the row and asks the one before it whether its couple was
 * married. Rows must therefore come oldest first, with listCount already set. A missing character
 * is passed on as null, which hides its view and draws nothing.
 */
#include "scenes/home/profile/family_tree.h"

#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "scenes/home/profile/chara_show.h"
#include "scenes/scene_parts.h"

namespace Rux2App::Profile {

using namespace engine;
using Model::NuvCharaPtr;

namespace Elements {

namespace {

/// A character below this growth stage that died comes back as the ghost.
constexpr int kGrownUp = 4;

}  // namespace

void FamilyTreeElement::draw(const Handle<View::CharaBehaviour>& view, const NuvCharaPtr& chara) {
    if (!view) return;
    view->node().setActive(chara != nullptr);
    showChara(*this, view, chara);
}

void FamilyTreeElement::SetData(const Model::FamilyTreePtr& data) {
    if (!data) return;
    mgene = data->generation;
    mflag = data->marriage;
    Parts::setShown(RightEdge, false);
    const Model::FamilyTree& row = *data;
    // A dead character at stage 3 becomes the ghost, while one at stage 4 is still drawn as
    // itself. The early return leaves out twin and spouse too.
    if (row.death && row.chara1 && row.chara1->grow() < kGrownUp) {
        for (const auto& view : {MiddleCharacter, RightCharacter, LeftCharacter})
            if (view) view->node().setActive(false);
        Parts::setShown(LeftEdge, false);
        if (Wispo) Wispo->setActive(true);
        return;
    }
    draw(MiddleCharacter, row.chara1);
    draw(RightCharacter, row.twins ? row.chara2 : nullptr);
    // The spouse needs both the flag and a character. The row below goes by the flag alone,
    // through mflag.
    const bool spouse = row.chara3 && row.marriage;
    draw(LeftCharacter, spouse ? row.chara3 : nullptr);
    if (LeftEdge) LeftEdge->setActive(spouse);
}

void FamilyTreeElement::SetGenerationNumber(int number, bool current) {
    // The label takes the generation from the data, while `number`, the row's position, picks the
    // stripe: rows 2 and 4 turn white.
    if (GenerationText) GenerationText->setText(current ? "My Nuv" : std::to_string(mgene) + " GEN");
    if (number % 2 == 0 && BG) BG->color = Color::white();
}

void FamilyTreeElement::ShowTopEdge(bool show) {
    if (TopEdge) TopEdge->setActive(show);
}

}  // namespace Elements

void FamilyTreeWindow::ElementAdded(Elements::FamilyTreeElement& element, int n) {
    const int number = n + 1;
    element.SetGenerationNumber(number, number == listCount);
    // The parents' row is n - 1. For n = 2 the size test makes sure that index 1 exists, whether
    // or not this row is already in the list.
    const bool parentsMarried = n > 0 && std::size_t(n) <= Elements.size() && Elements[std::size_t(n - 1)] &&
                                Elements[std::size_t(n - 1)]->GetMarriaged();
    element.ShowTopEdge(parentsMarried);
    if (number == listCount) startRoutine(scrollToBottom());
}

Routine<> FamilyTreeWindow::scrollToBottom() {
    co_await seconds(0.2f);
    if (scrollRect) scrollRect->setVerticalNormalizedPosition(0);
}

void FamilyTreeExceptionWindow::SetupCharacter(const NuvCharaPtr& chara) {
    showChara(*this, Chara, chara);
}

GrowthRecordWindow& GrowthRecordWindow::SetupCharacters(const std::vector<Model::AlbumData>& albums) {
    const auto draw = [this](const Handle<View::CharaBehaviour>& view, const NuvCharaPtr& chara) {
        if (!view) return;
        view->node().setActive(chara != nullptr);
        showChara(*this, view, chara);
    };
    // Without albums the first frame shows the player's present characters instead.
    if (albums.empty()) {
        const auto& player = ManagerObject::player;
        if (Frames[0]) Frames[0]->setActive(true);
        if (player) {
            showChara(*this, Character1[0], player->chara1);
            draw(Character2[0], player->chara2);
        }
        for (int i = 1; i < kFrames; ++i)
            if (Frames[std::size_t(i)]) Frames[std::size_t(i)]->setActive(false);
        return *this;
    }
    // Two albums fill frames 0 and 1 and switch off 2 to 4; albums past the fifth are ignored.
    for (std::size_t i = 0; i < std::size_t(kFrames); ++i) {
        const bool shown = i < albums.size();
        if (Frames[i]) Frames[i]->setActive(shown);
        if (!shown) {
            if (Character1[i]) Character1[i]->node().setActive(false);
            if (Character2[i]) Character2[i]->node().setActive(false);
            continue;
        }
        showChara(*this, Character1[i], albums[i].chara1);
        draw(Character2[i], albums[i].chara2);
    }
    return *this;
}

}  // namespace Rux2App::Profile
