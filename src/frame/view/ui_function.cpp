/*
 * Serves interface panels with three separate things: snapshots of a layered figure, fitted names
 * and a store of earned achievements. Both figure copies go through `copyLayers`, which matches
 * source and target layers by name. The achievements live in static lists shared by all callers:
 * the two setters append to them, the merge reads them, and they grow until `ProfileAchieveClear`
 * empties them.
 */
#include "frame/view/ui_function.h"

#include "engine/core/text.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace Rux2App::UI {

using namespace engine;

namespace {

/// Copies the composed figure: the layers' drawing order first, then which show, what they show and where. The places
/// go over as they stand, so a panel lays its layers out at the view's size (see `makeCharaImage`).
void copyLayers(Node& toObj, const Node& fromObj, const std::string& target, const std::vector<std::string>& names) {
    const Node* from = fromObj.findChild("Layers");
    Node* to = toObj.find(target);
    if (!from || !to) return;
    Node* toLayers = to->findChild("Layers");
    if (!toLayers) return;
    // Every target layer is looked up before any moves, since moving one changes the others' places.
    std::vector<Node*> ordered;
    for (const Node& layer : from->children()) ordered.push_back(toLayers->findChild(layer.name()));
    // Going upwards from 0 puts each layer behind those already placed, so later moves leave the
    // finished ones in order.
    for (int i = 0; i < int(ordered.size()); ++i)
        if (ordered[std::size_t(i)]) ordered[std::size_t(i)]->setSiblingIndex(i);
    // The target's own picture would show along with the layers. It is switched off only here,
    // after both "Layers" objects were found, so an early return leaves it as it was.
    if (auto* own = to->get<Image>()) own->setEnabled(false);

    std::vector<std::pair<const Node*, Node*>> pairs;
    for (const std::string& name : names) pairs.emplace_back(from->findChild(name), toLayers->findChild(name));
    for (const auto& [source, copy] : pairs) {
        if (!source || !copy) continue;
        const Image* shown = source->get<Image>();
        Image* image = copy->get<Image>();
        // A pair without a picture on either side skips only the picture; the loops below still
        // copy its position, scale and rotation.
        if (!shown || !image) continue;
        image->setEnabled(shown->enabled());
        image->sprite = shown->sprite;
    }
    for (const auto& [source, copy] : pairs)
        if (source && copy) copy->setLocalPosition(source->localPosition());
    for (const auto& [source, copy] : pairs)
        if (source && copy) copy->setLocalScale(source->localScale());
    for (const auto& [source, copy] : pairs)
        if (source && copy) copy->setLocalRotation(source->localRotation());
}

}  // namespace

void UIFunction::NuvletImageMove(Node& toObj, const Node& fromObj, const std::string& toStr) {
    copyLayers(toObj, fromObj, toStr + "CharaImg", {"Layer0", "Layer1", "Layer2", "Layer3", "Layer4"});
}

void UIFunction::NuvletPetImageMove(Node& toObj, const Node& fromObj, const std::string& toStr) {
    copyLayers(toObj, fromObj, toStr + "PetImg", {"Layer", "Layer (1)"});
}

std::string UIFunction::UserNicknameChange(const std::string* baseStr) {
    if (!baseStr) return "";
    if (text::length(*baseStr) <= 20) return *baseStr;
    // A name of 21 characters becomes 18 plus two ellipsis characters, 20 in all, so a cut name is
    // never longer than the longest uncut one.
    return text::slice(*baseStr, 0, 18) + "\u2026\u2026";
}

std::string UIFunction::UserNicknameRetInsert(const std::string* baseStr) {
    if (!baseStr) return "";
    if (text::length(*baseStr) < 13) return *baseStr;
    // A name of 13 characters splits into 10 and 3, while one of 12 stays whole, so the second
    // line has at least three characters.
    return text::slice(*baseStr, 0, 10) + "\n" + text::slice(*baseStr, 10);
}

void UIFunction::ProfileAchieveClear() {
    _AchievesAvaterData.clear();
    _AchievesBplaceData.clear();
    _AchieveFlag = false;
}

void UIFunction::ProfileAchieveAvaterDataSet(const std::vector<Model::AchieveData>& data) {
    // An empty result leaves the flag alone, so it cannot lower one that the other setter raised.
    if (data.empty()) return;
    _AchievesAvaterData.insert(_AchievesAvaterData.end(), data.begin(), data.end());
    _AchieveFlag = true;
}

void UIFunction::ProfileAchieveBplaceDataSet(const std::vector<Model::AchieveData>& data) {
    if (data.empty()) return;
    _AchievesBplaceData.insert(_AchievesBplaceData.end(), data.begin(), data.end());
    _AchieveFlag = true;
}

std::vector<Model::AchieveData> UIFunction::ProfileAchieveMargeDataGet() {
    // Starting over from the birthplace list on each call keeps repeated calls from piling up
    // duplicates.
    _AchievesMargeData = _AchievesBplaceData;
    _AchievesMargeData.insert(_AchievesMargeData.end(), _AchievesAvaterData.begin(), _AchievesAvaterData.end());
    return _AchievesMargeData;
}

}  // namespace Rux2App::UI
