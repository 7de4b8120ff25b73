#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "frame/model/avatar.h"
#include "frame/view/chara/base_behaviour.h"

namespace Rux2App::Lib::View {

/// Draws a user's avatar from ready-made part sprites that the whole app shares: hair behind, body, face, bottoms,
/// tops and hair in front. It has no motions; the profile scenes change its parts and it redraws at once.
class AvatarBehaviour : public BaseBehaviour {
public:
    static constexpr int ID_BODY = 1, ID_FACE = 2, ID_HAIR = 3, ID_TOPS = 4, ID_BOTTOMS = 5;
    static constexpr int ID_FEMALE = 1, ID_MALE = 2;
    static constexpr int kLayerCount = 6;

    /// Takes the avatar's sex and parts and draws them; ready at once.
    void init(const NuvAvatar& avatar);
    int sex() const { return msex; }
    int body() const { return mpIds[ID_BODY - 1]; }
    int face() const { return mpIds[ID_FACE - 1]; }
    int hair() const { return mpIds[ID_HAIR - 1]; }
    int tops() const { return mpIds[ID_TOPS - 1]; }
    int bottoms() const { return mpIds[ID_BOTTOMS - 1]; }

    /// Each value above 0 replaces the current one.
    void change(int sex, int body, int face, int hair, int top, int bottom);
    /// Another sex, dressed in that sex's first parts (the female's eighth bottoms).
    void chSex(int sex);
    void chBody(int id) { chParts(ID_BODY, id); }
    void chFace(int id) { chParts(ID_FACE, id); }
    void chHair(int id) { chParts(ID_HAIR, id); }
    void chTops(int id) { chParts(ID_TOPS, id); }
    void chBottoms(int id) { chParts(ID_BOTTOMS, id); }
    /// The part of a kind (`ID_BODY` to `ID_BOTTOMS`).
    void chParts(int kind, int id);
    /// The part at that place of the current sex's list for the kind.
    void chPartsAt(int kind, int index);
    /// The avatar as shown now.
    NuvAvatar generateData() const;

    /// Whether these bottoms show under these tops (long tops hide some bottoms, dresses all).
    bool enabledBottoms(int topsId, int bottomsId) const;
    bool enabledBottoms(int bottomsId) const { return enabledBottoms(tops(), bottomsId); }
    bool enabledBottomsAt(int topsIndex, int bottomsIndex) const;
    bool enabledBottomsAt(int bottomsIndex) const;
    /// One flag for each bottoms of the current sex, under the current tops.
    std::vector<bool> enabledBottomsAll() const;

    /// Fetches the shared part sprites and id lists ("GetAvatarResource"); run once at start-up, before any avatar
    /// view draws.
    static engine::Routine<> preload();
    /// Forgets the shared data, as when the asset caches are emptied.
    static void reset();

    /// The shared data, as `preload` left it.
    static inline std::shared_ptr<const std::map<std::string, engine::SpritePtr>> mspa;
    static inline std::vector<std::vector<std::vector<int>>> midlist;
    static inline std::vector<std::vector<int>> mtlevels;
    static inline std::vector<std::vector<int>> mblevels;

private:
    void redraw();
    /// The ids of a kind for the current sex; empty for a sex or kind that has none.
    const std::vector<int>& idsOf(int kind) const;
    int indexOf(int kind, int id) const;

    int msex = ID_FEMALE;
    std::array<int, 5> mpIds{};
};

}  // namespace Rux2App::Lib::View
