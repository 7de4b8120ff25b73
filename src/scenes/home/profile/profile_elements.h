#pragma once

#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/model/avatar.h"
#include "frame/view/chara/avatar_behaviour.h"
#include "frame/view/ui/ui_events.h"
#include "frame/view/ui/ui_window.h"

/// The small view holders that the profile windows share: an avatar with part setters, and a birthplace picture.
namespace Rux2App::Profile::Elements {

/// An avatar view that the set-up window and its pickers dress part by part.
class AvatarElement final : public UI::UIElement {
public:
    engine::Handle<View::AvatarBehaviour> AvatarPrefab;

    int Sex() const { return AvatarPrefab ? AvatarPrefab->sex() : 0; }
    int Hair() const { return AvatarPrefab ? AvatarPrefab->hair() : 0; }
    int Face() const { return AvatarPrefab ? AvatarPrefab->face() : 0; }
    int Body() const { return AvatarPrefab ? AvatarPrefab->body() : 0; }
    int Tops() const { return AvatarPrefab ? AvatarPrefab->tops() : 0; }
    int Bottoms() const { return AvatarPrefab ? AvatarPrefab->bottoms() : 0; }

    /// Shows the view and dresses it as the avatar; a missing avatar is an error and leaves the view as it was.
    void SetupAvatar(const Model::NuvAvatarPtr& avatar);
    /// Another sex resets every part to that sex's first ones.
    void ChangeSex(int sex);
    void ChangeBody(int id);
    void ChangeFace(int id);
    void ChangeHair(int id);
    void ChangeTops(int id);
    void ChangeBottoms(int id);
    /// A new avatar of what the view shows now.
    Model::NuvAvatarPtr GetAvatar() const;
    /// Whether the bottoms at that place of the list can be worn with the current tops.
    bool EnabledBottoms(int index) const;
};

/// A birthplace picture out of a list of pictures, with the place's name beneath it.
class PrefectureElement final : public UI::UIElement {
public:
    UI::SpriteList PrefecturePlaceList;
    /// One name for each picture of the list.
    std::vector<std::string> PrefectureNames;
    engine::Handle<engine::Image> PrefecturePlace;
    engine::Handle<engine::Text> PrefectureName;
    int Prefecture = -1;

    /// Shows the entry; one outside the list shows the list's last picture.
    void SetPrefecture(int num);
    /// The entry shown when it is one of the list, else 0.
    int GetPrefecture() const;
};

/// The birthplaces a player can choose, codes `kFirstCode` onwards, as the app ships them.
struct Birthplaces {
    static constexpr int kFirstCode = 100, kCount = 66;

    /// The set-up window's list: entry i is the place of code 100 + i.
    static UI::SpriteList choosable();
    static std::vector<std::string> choosableNames();
    /// A profile panel's list, one entry per code up to 165: the codes of older versions (entries 0 to 98) name no
    /// place of ours and show a far-away land; entry 48 is a birthplace not chosen yet.
    static UI::SpriteList panel();
    static std::vector<std::string> panelNames();
};

}  // namespace Rux2App::Profile::Elements
