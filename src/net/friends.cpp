// Friends: the two lists and the applications, searching by user code, applying, answering and parting.
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "frame/manager_object.h"
#include "frame/model/friend.h"
#include "net/connect_manager.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

namespace {

enum Mode { Friends = 0, Applications = 1 };

/// The answer codes the friends scene knows.
enum Code { WrongParameters = 0, Full = 1, BadCode = 2, ToyFriends = 3, Departed = 8, Refused = 9 };

// True when each byte of the code is in the alphabet: "A2B" passes, "A1B" fails because 1 is
// absent, and so do lower-case letters. An empty code passes too, so the caller has to test for
// that first.
bool inAlphabet(std::string_view code) {
    const std::string_view alphabet = ConnectManagerDriver::inputCodeText;
    return std::all_of(code.begin(), code.end(), [&](char c) { return alphabet.find(c) != std::string_view::npos; });
}

}  // namespace

// Turns reply entries into users and appends them to the list that belongs to the mode. The other
// list pointer is not touched and may be null. An entry is appended only once it has been read
// completely, so a failure part-way leaves nothing half-filled in the list.
void ConnectManager::createflist(int mode, const std::vector<Json>& entries, std::vector<FriendPtr>* friends,
                                 std::vector<FriendData::ApplyUser>* applys) const {
    // The mode picks the field names: the user id is read from "friend_uid" for a friend and from
    // "apply_uid" for an application, while "friend_id" keeps its name in both.
    const std::string prefix = mode == Friends ? "friend_" : "apply_";
    for (const Json& entry : entries) {
        // One entry that does not read is left out, not the whole list.
        try {
            const int fid = GetIntFJ(entry, "friend_id");
            const int uid = GetIntFJ(entry, prefix + "uid");
            const int lang = GetIntFJ(entry, prefix + "user_lang");
            // The object must really be a Friend in Friends mode, because the static cast below
            // relies on it without a check.
            UserPtr user = mode == Friends ? std::make_shared<Friend>(uid, fid) : std::make_shared<User>(uid);
            user->ukind = UserKind::ANOTHER;
            user->utype = UserType(GetIntFJ(entry, prefix + "user_kind"));
            initprofile(*user, "", "0", GetTextFJ(entry, "avatar_data"), lang, {0, 0, 0});
            uinitchara(GetTextFJ(entry, prefix + "toy_key"), GetTextFJ(entry, "chara_data"), lang, *user);
            if (mode == Friends)
                friends->push_back(std::static_pointer_cast<Friend>(user));
            else
                applys->push_back({.aid = fid, .user = std::move(user), .aDate = {}});
        } catch (const std::exception& error) {
            Log::warning("createflist: an entry unreadable, skipped: {}", error.what());
        }
    }
}

// Fetches all three lists in one exchange, stores the two friend lists in the player and answers
// the call with the whole set. ReplyFriend and DeleteFriend end with it after a success, handing
// over their own call to be answered here.
Routine<> ConnectManager::GetFriendInfo(Events::CallPtr call) {
    co_await showBusy();
    const Reply reply = co_await exchange(request(Command::FriendList));
    FriendData data;
    createflist(Friends, reply.list("FriendAppList"), &data.appfriends, nullptr);
    createflist(Friends, reply.list("FriendToyList"), &data.toyfriends, nullptr);
    createflist(Applications, reply.list("AppApplyList"), nullptr, &data.applys);
    Player& player = me();
    // These copies come before the data is moved into the answer. The size of friends1 is what
    // ApplyFriend and ReplyFriend later compare with the limit.
    player.friends1 = data.appfriends;
    player.friends2 = data.toyfriends;
    call->answer(true, std::move(data));
    co_await hideBusy();
}

// Looks users up by code and answers with a list, which is empty when the reply holds no usable
// item. The parameter checks come before the busy display, so their early returns have nothing to
// hide.
Routine<> ConnectManager::SearchFriend(Events::CallPtr call) {
    const Values& parameter = call->parameter();
    if (parameter.size() != 1) co_return call->answer(false, int(WrongParameters));
    const std::string code = parameter[0].valueOr<std::string>();
    if (code.empty()) co_return call->answer(false, int(Full));
    if (!inAlphabet(code)) co_return call->answer(false, int(BadCode));

    co_await showBusy();
    SendParam param = request(Command::SearchFriend);
    param.m = code;
    const Reply reply = co_await exchangeRecord(param);
    std::vector<UserPtr> found;
    const Json items = reply.json().value("FriendSearchList", Json::array());
    for (const Json& item : items.is_array() ? items : Json::array()) {
        // The uid is the one number an item cannot do without: a missing language or kind falls
        // back to 0, but without a uid the item is skipped.
        const std::optional<int> uid = text::toInt(GetTextFJ(item, "uid"));
        if (!item.is_object() || !uid) {
            Log::warning("SearchFriend: an item without a readable uid, skipped");
            continue;
        }
        const int lang = text::toInt(GetTextFJ(item, "user_lang")).value_or(0);
        auto user = std::make_shared<User>(*uid);
        user->ukind = UserKind::ANOTHER;
        user->utype = UserType(text::toInt(GetTextFJ(item, "user_kind")).value_or(0));
        initprofile(*user, GetTextFJ(item, "user_code"), "0", GetTextFJ(item, "avatar_data"), lang, {0, 0, 0});
        uinitchara(GetTextFJ(item, "toy_key"), GetTextFJ(item, "chara_data"), lang, *user);
        found.push_back(std::move(user));
    }
    call->answer(true, std::move(found));
    co_await hideBusy();
}

Routine<> ConnectManager::ApplyFriend(Events::CallPtr call) {
    if (call->parameter().size() != 1) co_return call->answer(false, int(WrongParameters));
    const UserPtr target = userOf(call->parameter()[0]);
    // Counts the app friends as last fetched, not the toy friends: with a limit of 20, 19 friends
    // may still apply and 20 are answered with Full before anything is sent.
    if (int(me().friends1.size()) >= me().maxFriends1) co_return call->answer(false, int(Full));

    co_await showBusy();
    SendParam param = request(Command::ApplyFriend);
    addressUser(param, *target);
    const Reply reply = co_await exchangeRecord(param);
    // Details 0 and 1 both count as success; a detail without its own case, such as 3, becomes
    // Refused.
    switch (reply.detail()) {
        case 0:
        case 1: call->answer(true); break;
        case 2: call->answer(false, int(Full)); break;
        case 4: call->answer(false, int(ToyFriends)); break;
        default: call->answer(false, int(Refused));
    }
    co_await hideBusy();
}

// Accepts or refuses an application, given the application and a bool. Only accepting is held to
// the friend limit, so a player with a full list can still refuse.
Routine<> ConnectManager::ReplyFriend(Events::CallPtr call) {
    if (call->parameter().size() != 2) co_return call->answer(false, int(WrongParameters));
    const FriendData::ApplyUser application = call->parameter()[0].as<FriendData::ApplyUser>();
    const bool accept = call->parameter()[1].as<bool>();
    ManagerObject::PutLog(fmt::format("friend1:{}", me().friends1.size()));
    if (accept && int(me().friends1.size()) >= me().maxFriends1) co_return call->answer(false, int(Full));

    co_await showBusy();
    SendParam param = request(accept ? Command::AcceptFriend : Command::RefuseFriend);
    // The application's own number, read from "friend_id" by createflist, not the applicant's user
    // id.
    param.n = application.aid;
    const Reply reply = co_await exchangeRecord(param);
    switch (reply.detail()) {
        // GetFriendInfo answers the call with the fresh lists, so this case must not answer it
        // again.
        case 0: co_await GetFriendInfo(call); break;
        // The one refusal after which everything else goes on.
        case 1: throw SystemFault::detail(param.c, 1).keepRoutines();
        case 2: call->answer(false, int(ToyFriends)); break;
        case 4: call->answer(false, int(BadCode)); break;
        default: call->answer(false, int(Refused));
    }
    co_await hideBusy();
}

Routine<> ConnectManager::DeleteFriend(Events::CallPtr call) {
    if (call->parameter().size() != 1) co_return call->answer(false, int(WrongParameters));
    co_await showBusy();
    const FriendPtr gone = call->parameter()[0].valueOr<FriendPtr>();
    if (!gone) throw SystemFault::text("90900", "DeleteFriend: not a friend");
    SendParam param = request(Command::DeleteFriend);
    // The server is told the number of the friendship, not the friend's user id.
    param.n = gone->fid();
    const Reply reply = co_await exchangeRecord(param);
    // Only detail 1 is answered as a failure the scene can handle; other non-zero details are
    // thrown as a system fault.
    switch (const int detail = reply.detail()) {
        case 0: co_await GetFriendInfo(call); break;
        case 1: call->answer(false, int(Departed)); break;
        default: throw SystemFault::detail(param.c, detail);
    }
    co_await hideBusy();
}

}  // namespace Rux2App::Lib::Net
