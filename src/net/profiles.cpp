// The profile book, family trees and the growth album.
#include "engine/core/log.h"
#include "frame/manager_object.h"
#include "net/connect_manager.h"
#include "toy/data/byte_management.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

// Replaces the player's whole list with the server's. The old list stays until the reply is there,
// and afterwards profiles holds a value even when the reply has no entries, which lets GetProfiles
// and ExchangeProfile dereference it without a check.
Routine<> ConnectManager::setprofilebooks() {
    const Reply reply = co_await exchange(request(Command::ProfileBook));
    Player& player = me();
    player.profiles.emplace();
    for (const Json& entry : reply.list("NotebookList")) {
        ProfileBookData book;
        book.id = GetIntFJ(entry, "notebook_id");
        auto user = std::make_shared<User>(GetIntFJ(entry, "profile_uid"));
        user->ukind = UserKind::ANOTHER;
        user->utype = UserType(GetIntFJ(entry, "profile_user_kind"));
        const int lang = GetIntFJ(entry, "profile_user_lang");
        // A user whose data cannot be read keeps its place in the list. The try does not cover
        // uinitchara below, so an exception from there ends the routine.
        try {
            user->init(GetTextFJ(entry, "profile_user_code"), GetTextFJ(entry, "address_code"),
                       GetTextFJ(entry, "avatar_data"), lang, {0, 0, 0});
        } catch (const std::exception& error) {
            Log::warning("setprofilebooks: profile of {} unreadable, defaults kept: {}", user->id(), error.what());
        }
        uinitchara(GetTextFJ(entry, "chara_toy_key"), GetTextFJ(entry, "chara_data"), lang, *user);
        book.user = std::move(user);
        player.profiles->push_back(std::move(book));
    }
}

Routine<> ConnectManager::GetProfiles(Events::CallPtr call) {
    co_await setprofilebooks();
    call->answer(true, *me().profiles);
}

Routine<> ConnectManager::ExchangeProfile(Events::CallPtr call) {
    SendParam param = request(Command::ExchangeProfile);
    const UserPtr other = userOf(call->parameter()[1]);
    addressUser(param, *other);
    // These values are set after addressUser so that they replace whatever it wrote for an NPC.
    if (other->ukind == UserKind::NPC) {
        param.k = 0;
        param.i = "0";
    }
    co_await exchange(param);
    co_await setprofilebooks();
    call->answer(true, *me().profiles);
}

Routine<> ConnectManager::DeleteProfile(Events::CallPtr call) {
    const ProfileBookData book = call->parameter()[0].as<ProfileBookData>();
    SendParam param = request(Command::DeleteProfile);
    param.n = book.id;
    co_await exchange(param);
    Player& player = me();
    if (!player.profiles) player.profiles.emplace();
    std::vector<ProfileBookData>& profiles = *player.profiles;
    // The users are compared by object identity, so the book must come from the list as it stands
    // now. Entries loaded again carry new User objects, even under the same id.
    const auto same = std::find_if(profiles.begin(), profiles.end(), [&](const ProfileBookData& entry) {
        return entry.id == book.id && entry.user == book.user;
    });
    if (same != profiles.end()) profiles.erase(same);
    call->answer(true, profiles);
}

// An NPC's tree is made without an exchange and holds one row, the present characters. For other
// users setfamilytree fills the same field, so ftrees has a value when it is dereferenced for the
// answer.
Routine<> ConnectManager::GetFamilyTree(Events::CallPtr call) {
    co_await showBusy();
    const UserPtr user = userOf(call->parameter()[0]);
    if (user->ukind != UserKind::NPC) {
        co_await setfamilytree(user);
    } else {
        // Emptied first because setnownuvftree appends; a second call would otherwise add the row
        // again.
        user->ftrees.emplace();
        setnownuvftree(*user);
    }
    call->answer(true, *user->ftrees);
    co_await hideBusy();
}

// A null user stands for the player. Detail 0 gives the stored rows followed by the present one,
// detail 4 throws before the old tree is dropped, and other details leave the present row alone in
// the tree. The user is held by value, which keeps whose valid across the exchange.
Routine<> ConnectManager::setfamilytree(UserPtr user) {
    SendParam param = request(user ? Command::FamilyTree : Command::OwnFamilyTree);
    User& whose = user ? *user : me();
    addressUser(param, whose);
    if (!user) param.o = 0;
    const Reply reply = co_await exchange(param);
    const int detail = reply.has("ResultDetail") ? reply.GetIntFJ("ResultDetail") : 0;
    if (detail == 4) throw SystemFault::detail(param.c, detail);
    whose.ftrees.emplace();
    if (detail == 0) {
        // Rows are read with the player's toy version, also for another user's tree.
        const int toyver = me().chara1 ? me().chara1->version : 0;
        for (const Json& entry : reply.list("FamilyTree")) {
            // The row is added after init has succeeded, so a half-read row does not reach the
            // tree.
            try {
                auto row = std::make_shared<FamilyTree>();
                row->id = GetIntFJ(entry, "family_id");
                row->init(toyver, ByteManagement::Base64url2Bin(GetTextFJ(entry, "tree_data")));
                whose.ftrees->push_back(std::move(row));
            } catch (const std::exception& error) {
                Log::warning("setfamilytree: a row of {} unreadable, skipped: {}", whose.id(), error.what());
            }
        }
    }
    setnownuvftree(whose);
}

// Appends the present characters as the last row. Without chara1 the generation and sex keep the
// defaults of FamilyTree, and a second character marks the row as twins.
void ConnectManager::setnownuvftree(User& user) {
    if (!user.ftrees) user.ftrees.emplace();
    auto row = std::make_shared<FamilyTree>();
    if (user.chara1) {
        row->generation = user.chara1->generation;
        row->sex = user.chara1->sex;
    }
    row->chara1 = user.chara1;
    row->chara2 = user.chara2;
    row->twins = user.chara2 != nullptr;
    user.ftrees->push_back(std::move(row));
}

Routine<> ConnectManager::getcharaalbum() {
    SendParam param = request(Command::Album);
    param.k = int(UserType::RUX2);
    param.i = me().toyKey.value_or("");
    const Reply reply = co_await exchange(param);
    // A fault here leaves the album loaded earlier in place, since calbums is assigned at the end.
    if (const int detail = reply.GetIntFJ("ResultDetail"); detail != 0) throw SystemFault::detail(param.c, detail);
    std::vector<AlbumData> album;
    for (const Json& entry : reply.list("GrowthList")) {
        AlbumData frame;
        // Both characters are read in one try. If chara1 reads well and chara2 throws, both are
        // replaced, and the frame still takes its place so that later frames do not move up.
        try {
            const ToyUserJson record = ByteManagement::GetToyUserJson(std::string_view(GetTextFJ(entry, "toy_ble")));
            // A disabled character becomes null, which is no error and does not lead to the egg.
            const auto chara = [](bool enabled, const CharaJson& json) -> NuvCharaPtr {
                if (!enabled) return nullptr;
                auto made = std::make_shared<NuvChara>(json.id);
                made->init(json);
                return made;
            };
            frame.chara1 = chara(record.enabledChara1, record.chara1);
            frame.chara2 = chara(record.enabledChara2, record.chara2);
        } catch (const std::exception& error) {
            Log::warning("getcharaalbum: a frame unreadable, an egg stands in: {}", error.what());
            frame.chara1 = std::make_shared<NuvChara>(-1, "guest_toychara");
            frame.chara1->version = 0;
            frame.chara2 = nullptr;
        }
        album.push_back(std::move(frame));
    }
    me().calbums = std::move(album);
}

// The call gets no answer here; the change to the profile view is the result. The player is
// updated before that change, and without a view manager the update is all that happens.
Routine<> ConnectManager::MoveProfile(Events::CallPtr) {
    co_await showCover();
    const Reply visit = co_await exchangeRecord(request(Command::VisitData));
    Player& player = me();
    player.init(visit.text("UserCode"), visit.text("ProfileAddressCode"), visit.text("ProfileAvatarData"),
                {visit.GetIntFJ("LikeCount"), visit.GetIntFJ("LikeTotal"), 0});
    if (viewm) viewm->change("Profile", {ManagerObject::player});
}

}  // namespace Rux2App::Lib::Net
