/*
 * Keeps a sex and five part ids, and turns them into layer sprites looked up by key in a table
 * that the avatars share. Every change to the ids ends in `redraw`, which rebuilds the six keys
 * and hands the results to `SetLayer` of the base class. The id lists give a part its index, and
 * the level lists at that index decide whether the bottoms show. `preload` has to finish before
 * the first drawing, because without its data the layers come out blank.
 */
#include "frame/view/chara/avatar_behaviour.h"

#include <algorithm>

#include "engine/core/log.h"
#include "frame/call_label.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/model/records.h"

namespace Rux2App::Lib::View {

using namespace engine;

namespace {

// Lets `idsOf` return a reference even when there is no list.
const std::vector<int> kNone;

/// The level of an entry of a per-sex level list; unknown entries are plain (0).
int levelAt(const std::vector<std::vector<int>>& levels, int sex, int index) {
    // Sexes count from 1 and lists from 0. Testing for less than 1 first keeps the cast from
    // wrapping to a huge index.
    if (sex < 1 || std::size_t(sex) > levels.size()) return 0;
    const std::vector<int>& list = levels[std::size_t(sex - 1)];
    return index >= 0 && std::size_t(index) < list.size() ? list[std::size_t(index)] : 0;
}

}  // namespace

const std::vector<int>& AvatarBehaviour::idsOf(int kind) const {
    // A sex from outside may be anything; one without lists has no parts, rather than someone else's.
    if (msex < 1 || std::size_t(msex) > midlist.size()) return kNone;
    const auto& kinds = midlist[std::size_t(msex - 1)];
    return kind >= 1 && std::size_t(kind) <= kinds.size() ? kinds[std::size_t(kind - 1)] : kNone;
}

int AvatarBehaviour::indexOf(int kind, int id) const {
    const std::vector<int>& ids = idsOf(kind);
    const auto found = std::ranges::find(ids, id);
    return found == ids.end() ? -1 : int(found - ids.begin());
}

// Call it after `awake`, which hides the layers again and clears `mready`. The order of the ids
// must follow `ID_BODY` to `ID_BOTTOMS`, since the accessors index by those constants.
void AvatarBehaviour::init(const NuvAvatar& avatar) {
    msex = avatar.sex();
    mpIds = {avatar.body(), avatar.face(), avatar.hair(), avatar.tops(), avatar.bottoms()};
    redraw();
    mready = true;
}

// A value of 0 or less keeps what is there, so (0, 0, 0, 5, 0, 0) changes the hair alone. A new
// sex does not replace the other ids, unlike in `chSex`.
void AvatarBehaviour::change(int sex, int body, int face, int hair, int top, int bottom) {
    if (sex > 0) msex = sex;
    const std::array<int, 5> given{body, face, hair, top, bottom};
    for (std::size_t i = 0; i < given.size(); ++i)
        if (given[i] > 0) mpIds[i] = given[i];
    redraw();
}

void AvatarBehaviour::chSex(int sex) {
    msex = sex;
    for (int kind = ID_BODY; kind <= ID_BOTTOMS; ++kind) {
        const std::vector<int>& ids = idsOf(kind);
        // Index 7 is the eighth entry. When the list is shorter, the previous id stays in place
        // and a warning is logged.
        const std::size_t first = kind == ID_BOTTOMS && sex == ID_FEMALE ? 7 : 0;
        if (first < ids.size())
            mpIds[std::size_t(kind - 1)] = ids[first];
        else
            Log::warning("avatar has no part {} of kind {} for sex {}", first, kind, sex);
    }
    redraw();
}

// The id is not checked against the lists: one without a sprite is stored all the same, and
// `redraw` logs it and blanks the layer.
void AvatarBehaviour::chParts(int kind, int id) {
    if (kind < ID_BODY || kind > ID_BOTTOMS) return;
    mpIds[std::size_t(kind - 1)] = id;
    redraw();
}

void AvatarBehaviour::chPartsAt(int kind, int index) {
    const std::vector<int>& ids = idsOf(kind);
    if (index < 0 || std::size_t(index) >= ids.size()) {
        Log::warning("avatar part index out of range: kind {} index {}", kind, index);
        return;
    }
    chParts(kind, ids[std::size_t(index)]);
}

// Takes the stored ids, not the visible layers, so bottoms hidden by the tops are still in the
// result.
NuvAvatar AvatarBehaviour::generateData() const {
    NuvAvatar avatar;
    avatar.init(
        AvatarJson{.sex = msex, .body = body(), .hair = hair(), .face = face(), .tops = tops(), .bottoms = bottoms()});
    return avatar;
}

// An id missing from the current sex's list becomes index -1, for which the answer is false.
bool AvatarBehaviour::enabledBottoms(int topsId, int bottomsId) const {
    const int topsIndex = indexOf(ID_TOPS, topsId);
    if (topsIndex < 0) Log::warning("tindex not found:{}", topsId);
    const int bottomsIndex = indexOf(ID_BOTTOMS, bottomsId);
    if (bottomsIndex < 0) Log::warning("bindex not found:{}", bottomsId);
    return enabledBottomsAt(topsIndex, bottomsIndex);
}

bool AvatarBehaviour::enabledBottomsAt(int topsIndex, int bottomsIndex) const {
    if (topsIndex < 0 || bottomsIndex < 0) {
        Log::error("enabledBottomsAt parameter index >= 0");
        return false;
    }
    const int topsLevel = levelAt(mtlevels, msex, topsIndex), bottomsLevel = levelAt(mblevels, msex, bottomsIndex);
    // Tops of level 2 hide all bottoms, tops of level 1 hide those of level 1, and tops of level 0
    // hide none. Tops 1 with bottoms 0 therefore shows the bottoms.
    return !(topsLevel == 2 || (topsLevel == 1 && bottomsLevel == 1));
}

bool AvatarBehaviour::enabledBottomsAt(int bottomsIndex) const {
    return enabledBottomsAt(indexOf(ID_TOPS, tops()), bottomsIndex);
}

// Flag i belongs to entry i of the bottoms list, the same index that `chPartsAt` takes. With
// unknown tops all flags are false.
std::vector<bool> AvatarBehaviour::enabledBottomsAll() const {
    std::vector<bool> flags;
    const int topsIndex = indexOf(ID_TOPS, tops());
    for (std::size_t i = 0; i < idsOf(ID_BOTTOMS).size(); ++i) flags.push_back(enabledBottomsAt(topsIndex, int(i)));
    return flags;
}

void AvatarBehaviour::redraw() {
    const std::string hairId = std::to_string(hair());
    // Keys run from the back layer to the front. Hair 12 gives "12_2" behind and "12_1" in front;
    // bottoms that may not show give no key, which blanks their layer without an error.
    const std::array<std::optional<std::string>, kLayerCount> keys{
        hairId + "_2",
        std::to_string(body()),
        std::to_string(face()),
        enabledBottoms(tops(), bottoms()) ? std::optional(std::to_string(bottoms())) : std::nullopt,
        std::to_string(tops()),
        hairId + "_1",
    };
    for (int layer = 0; layer < kLayerCount && layer < layerCount(); ++layer) {
        const std::optional<std::string>& key = keys[std::size_t(layer)];
        SpritePtr sprite;
        if (key) {
            const auto found = mspa ? mspa->find(*key) : std::map<std::string, SpritePtr>::const_iterator();
            if (!mspa || found == mspa->end())
                Log::error("mspa not key:{}", *key);
            else if (!found->second)
                Log::warning("atlas not sprite:{}", *key);
            else
                sprite = found->second;
        }
        // Runs for a missing sprite too, so that the layer does not keep the previous part's
        // picture.
        SetLayer(layer, std::move(sprite));
    }
}

Routine<> AvatarBehaviour::preload() {
    Net::IConnector* connector = ManagerObject::connect.get();
    if (!connector) co_return;
    const CallPtr call = GameCall::create(CallLabel::GET_AVATAR_RESOURCE);
    auto got = std::make_shared<std::optional<Model::AvatarResourceData>>();
    // The kind of data decides here, not the success flag. `got` is shared because the callback
    // and this routine both need it.
    call->add([got](bool, const Value& data) {
        if (const auto* resource = data.tryAs<Model::AvatarResourceData>()) *got = *resource;
    });
    const RoutineHandle serving = connector->send(call);
    if (!call->answered()) co_await serving;
    // Without a resource the earlier shared data stays untouched. With one, all four tables are
    // replaced together, as the level lists are read by the index of an id in `midlist`.
    if (!*got) co_return;
    mspa = std::make_shared<const std::map<std::string, SpritePtr>>((*got)->parts);
    midlist = (*got)->idlist;
    mtlevels = (*got)->tlevels;
    mblevels = (*got)->blevels;
}

// Pictures are not redrawn here. A later `redraw` finds no sprites until `preload` has run again.
void AvatarBehaviour::reset() {
    mspa.reset();
    midlist.clear();
    mtlevels.clear();
    mblevels.clear();
}

}  // namespace Rux2App::Lib::View
