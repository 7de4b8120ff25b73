/*
 * Fills the avatar and birthplace holders and builds the lists that the birthplace pictures come
 * from. The avatar setters pass straight through to the view handle and do nothing while it is
 * empty. Birthplaces works by position: pictures and names are made as two lists of equal length,
 * and PrefectureElement shows the same entry of both. The names come from a shipped text table
 * that is read once and shared by both name lists.
 */
#include "scenes/home/profile/profile_elements.h"

#include <fmt/format.h>

#include "engine/assets/shipped.h"
#include "engine/core/log.h"
#include "engine/core/text.h"

namespace Rux2App::Profile::Elements {

using namespace engine;
using Model::NuvAvatar;
using Model::NuvAvatarPtr;

void AvatarElement::SetupAvatar(const NuvAvatarPtr& avatar) {
    if (!avatar) {
        Log::error("NuvAvatar data is null!");
        return;
    }
    if (!AvatarPrefab) return;
    if (!AvatarPrefab->node().activeSelf()) AvatarPrefab->node().setActive(true);
    AvatarPrefab->init(*avatar);
}

void AvatarElement::ChangeSex(int sex) {
    if (AvatarPrefab) AvatarPrefab->chSex(sex);
}
void AvatarElement::ChangeBody(int id) {
    if (AvatarPrefab) AvatarPrefab->chBody(id);
}
void AvatarElement::ChangeFace(int id) {
    if (AvatarPrefab) AvatarPrefab->chFace(id);
}
void AvatarElement::ChangeHair(int id) {
    if (AvatarPrefab) AvatarPrefab->chHair(id);
}
void AvatarElement::ChangeTops(int id) {
    if (AvatarPrefab) AvatarPrefab->chTops(id);
}
void AvatarElement::ChangeBottoms(int id) {
    if (AvatarPrefab) AvatarPrefab->chBottoms(id);
}

// Never null: with no view attached it wraps a default NuvAvatar.
NuvAvatarPtr AvatarElement::GetAvatar() const {
    return std::make_shared<NuvAvatar>(AvatarPrefab ? AvatarPrefab->generateData() : NuvAvatar());
}

bool AvatarElement::EnabledBottoms(int index) const {
    return AvatarPrefab && AvatarPrefab->enabledBottomsAt(index);
}

// Keeps the number as given even when it is outside the list. With 66 pictures, SetPrefecture(70)
// shows the last one, yet GetPrefecture then answers 0.
void PrefectureElement::SetPrefecture(int num) {
    Prefecture = num;
    const bool inList = num >= 0 && num < PrefecturePlaceList.Count();
    if (PrefecturePlace) PrefecturePlace->sprite = inList ? PrefecturePlaceList[num] : PrefecturePlaceList.Last();
    if (PrefectureName && !PrefectureNames.empty()) {
        const std::size_t at =
            inList && std::size_t(num) < PrefectureNames.size() ? std::size_t(num) : PrefectureNames.size() - 1;
        PrefectureName->setText(PrefectureNames[at]);
    }
}

int PrefectureElement::GetPrefecture() const {
    return Prefecture >= 0 && Prefecture < PrefecturePlaceList.Count() ? Prefecture : 0;
}

namespace {

// The older entries fill 0 to 99, so that in the panel lists an entry equals its code: the place
// of code 103 is entry 103.
constexpr int kUnchosenEntry = 48, kOlderEntries = 100;
constexpr const char* kUnchosen = "Not chosen yet";
constexpr const char* kFaraway = "A faraway land";

/// The names by code, as the content ships them ("code<TAB>name" a line).
const std::vector<std::string>& names() {
    // Built at the first call and kept. If the text is missing, all 66 names stay empty from then
    // on, but the length still matches the pictures.
    static const std::vector<std::string> table = [] {
        std::vector<std::string> read(Birthplaces::kCount);
        const TextAssetPtr asset = shippedText("profile/birthplaces");
        if (!asset) return read;
        for (const std::string& line : text::split(std::string(asset->text()), '\n')) {
            const auto tab = line.find('\t');
            if (tab == std::string::npos) continue;
            // A line that starts without a number gives 0 from atoi, hence index -100, and is
            // dropped below; "103" gives index 3.
            const int index = std::atoi(line.substr(0, tab).c_str()) - Birthplaces::kFirstCode;
            if (index >= 0 && index < Birthplaces::kCount) read[std::size_t(index)] = line.substr(tab + 1);
        }
        return read;
    }();
    return table;
}

}  // namespace

UI::SpriteList Birthplaces::choosable() {
    UI::SpriteList list;
    for (int i = 0; i < kCount; ++i)
        list.Sprites.push_back(shippedSprite(fmt::format("profile/birthplace_{}", kFirstCode + i)));
    return list;
}

std::vector<std::string> Birthplaces::choosableNames() {
    return names();
}

UI::SpriteList Birthplaces::panel() {
    UI::SpriteList list;
    const SpritePtr far = shippedSprite("profile/birthplace_far"), none = shippedSprite("profile/birthplace_none");
    for (int i = 0; i < kOlderEntries; ++i) list.Sprites.push_back(i == kUnchosenEntry ? none : far);
    const UI::SpriteList ours = choosable();
    list.Sprites.insert(list.Sprites.end(), ours.Sprites.begin(), ours.Sprites.end());
    return list;
}

std::vector<std::string> Birthplaces::panelNames() {
    std::vector<std::string> list(kOlderEntries, kFaraway);
    // Must be the same entry that panel() gives the `none` picture.
    list[kUnchosenEntry] = kUnchosen;
    list.insert(list.end(), names().begin(), names().end());
    return list;
}

}  // namespace Rux2App::Profile::Elements
