#pragma once

#include <array>
#include <vector>

#include "engine/core/handle.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text.h"
#include "frame/model/family_tree.h"
#include "frame/model/records.h"
#include "frame/view/chara/chara_behaviour.h"
#include "frame/view/ui/data_elements.h"
#include "frame/view/ui/element_list_dialog.h"

/// A user's pet history: the family tree, one row per generation, and the growth record's album frames.
namespace Rux2App::Profile {

namespace Elements {

/// One generation: its character in the middle, a twin on the right, a spouse on the left, the line up to the
/// parents' row, and the ghost in place of a character that died before it was grown up.
class FamilyTreeElement final : public UI::Elements::DataElement<Model::FamilyTreePtr> {
public:
    engine::Handle<engine::Image> BG;
    engine::Handle<engine::Text> GenerationText;
    engine::Handle<engine::Node> TopEdge, LeftEdge, RightEdge;
    engine::Handle<View::CharaBehaviour> LeftCharacter, MiddleCharacter, RightCharacter;
    engine::Handle<engine::Node> Wispo;
    bool mflag = false;
    int mgene = 0;

    void SetData(const Model::FamilyTreePtr& data) override;
    /// `current` marks the player's own generation, labelled "My Nuv"; even rows are white.
    void SetGenerationNumber(int number, bool current);
    void ShowTopEdge(bool show);
    bool GetMarriaged() const { return mflag; }

private:
    void draw(const engine::Handle<View::CharaBehaviour>& view, const Model::NuvCharaPtr& chara);
};

}  // namespace Elements

/// The family tree, oldest generation first; it scrolls to the current one once the last row is in.
class FamilyTreeWindow final
    : public UI::Dialogs::ElementListDialog<Elements::FamilyTreeElement, Model::FamilyTreePtr> {
public:
    /// How many rows will be added; the opener sets it before adding them.
    int listCount = 0;
    engine::Handle<engine::ScrollView> scrollRect;

protected:
    void ElementAdded(Elements::FamilyTreeElement& element, int n) override;

private:
    engine::Routine<> scrollToBottom();
};

/// Shown in place of the tree when there is no generation to list: the first character alone.
class FamilyTreeExceptionWindow final : public UI::UIWindow {
public:
    engine::Handle<View::CharaBehaviour> Chara;

    void SetupCharacter(const Model::NuvCharaPtr& chara);
};

/// Up to five album frames of the player's characters.
class GrowthRecordWindow final : public UI::UIWindow {
public:
    static constexpr int kFrames = 5;

    std::array<engine::Handle<View::CharaBehaviour>, kFrames> Character1, Character2;
    std::array<engine::Handle<engine::Node>, kFrames> Frames;

    GrowthRecordWindow& SetupCharacters(const std::vector<Model::AlbumData>& albums);
};

}  // namespace Rux2App::Profile
