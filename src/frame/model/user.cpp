/*
 * Fills a user from a login reply, a link text, a sheet row, toy data or profile strings, and
 * works out its shown name and debug line. The larger forms feed the smaller ones: a sheet row
 * becomes a full user record, which hands its toy part to the form for toy data, while the profile
 * forms share initProfile. Forms for other users' data parse and build into locals before they
 * assign members, so that a FormatError on the way leaves the old user intact.
 */
#include "frame/model/user.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "frame/model/format_error.h"
#include "frame/model/friend.h"
#include "toy/data/chara_management.h"

namespace Rux2App::Lib::Model {
namespace {

namespace text = engine::text;

constexpr std::string_view kNpcToyKey = "npc-without-toy";

// Names longer than 10 characters go on two lines, and those of 20 or more are cut after 19 with an ellipsis.
std::string wrapped(const std::string& name) {
    const int length = text::length(name);
    // Nine characters and the ellipsis make the second line ten wide as well. A name of 19 still
    // fits whole, as 10 + 9.
    if (length >= 20) return text::slice(name, 0, 10) + "\n" + text::slice(name, 10, 9) + "…";
    if (length >= 11) return text::slice(name, 0, 10) + "\n" + text::slice(name, 10);
    return name;
}

const char* kindName(UserKind kind) {
    switch (kind) {
        case UserKind::NPC: return "NPC";
        case UserKind::ANOTHER: return "ANOTHER";
        case UserKind::MYSELF: return "MYSELF";
    }
    return "";
}

// Text that toInt refuses becomes a FormatError in which `what` names the field.
int number(std::string_view value, std::string_view what) {
    const std::optional<int> parsed = text::toInt(value);
    if (!parsed) throw FormatError(fmt::format("{} is not a number: {}", what, value));
    return *parsed;
}

// The value after the first "name=" that is followed by what `accept` takes; nothing when none is.
template <class Accept>
std::optional<std::string> linkValue(std::string_view link, std::string_view name, Accept accept) {
    const std::string key = std::string(name) + "=";
    // When `accept` refuses, the search resumes one character later, so a later pair can still
    // answer: with "gender=x&gender=1" and the digits "01", the first is refused and the second
    // gives "1".
    for (std::size_t at = link.find(key); at != std::string_view::npos; at = link.find(key, at + 1))
        if (std::optional<std::string> value = accept(link.substr(at + key.size()))) return value;
    return std::nullopt;
}

// The leading digits, possibly none. It never refuses, so the first match of the name decides.
// When all the rest is digits, the search gives npos and min brings that down to the size.
std::optional<std::string> digits(std::string_view rest) {
    return std::string(rest.substr(0, std::min(rest.size(), rest.find_first_not_of("0123456789"))));
}
// The value must be closed by "&": "Bob&x=1" gives "Bob", while a bare "Bob" at the end of the
// link is refused.
std::optional<std::string> upToAmpersand(std::string_view rest) {
    const std::size_t end = rest.find('&');
    if (end == std::string_view::npos) return std::nullopt;
    return std::string(rest.substr(0, end));
}
// Looks at the first character only, so "12" gives "1". The lambda holds a view of `allowed`,
// whose text must outlive it; the callers pass string literals.
auto oneDigitOf(std::string_view allowed) {
    return [allowed](std::string_view rest) -> std::optional<std::string> {
        if (rest.empty() || allowed.find(rest[0]) == std::string_view::npos) return std::nullopt;
        return std::string(1, rest[0]);
    };
}

// A character from its record; with the English rule it takes the default name.
NuvCharaPtr character(const CharaJson& json, bool english) {
    auto chara = std::make_shared<NuvChara>(json.id);
    chara->init(json);
    if (english) chara->SetCName(std::string(GuestName::DEFAULT_CHARA_EN));
    return chara;
}

}  // namespace

const char* typeName(UserType type) {
    switch (type) {
        case UserType::GEST: return "GEST";
        case UserType::YZID: return "YZID";
        case UserType::LINE: return "LINE";
        case UserType::RUX: return "RUX";
        case UserType::RUX2: return "RUX2";
    }
    // Reached for a number outside the enum, which the casts from a record's int can produce.
    return "";
}

User::User(int id) : mid_(id) {}

// An account user without an account name falls back to mname, unwrapped. A toy's name is returned
// as stored.
std::string User::nickname() const {
    switch (utype) {
        case UserType::YZID: return myzidname ? wrapped(*myzidname) : mname;
        case UserType::LINE: return wrapped(mname);
        case UserType::RUX2: return mtoyname ? *mtoyname : mname;
        default: return mname;
    }
}

void User::SetItemCount(int count) {
    mitemCount = count;
}

// Null entries are skipped, and a friend without a code matches nothing, not even an empty
// `ucode`.
bool User::containsFriends(std::string_view ucode) const {
    for (const auto* list : {&friends1, &friends2})
        for (const FriendPtr& user : *list)
            if (user && user->code == ucode) return true;
    return false;
}

bool User::containsProfiles(std::string_view ucode) const {
    if (!profiles) return false;
    for (const ProfileBookData& entry : *profiles)
        if (entry.user && entry.user->code == ucode) return true;
    return false;
}

void User::resetChara() {
    ftrees.reset();
    calbums.clear();
    // A fresh character with id -1 instead of null, so that GetCharaAt(0) still returns an object
    // after a reset.
    chara1 = std::make_shared<NuvChara>(-1, std::string(GuestName::DEFAULT_CHARA_JA));
    pet.reset();
    chara2.reset();
}

void User::resetToy() {
    mtoyname.reset();
    deathCount = 0;
    linkToyId = 0;
    binVisit.reset();
    // The account name outlives the toy and decides the type: with one the user is YZID again,
    // without one a guest, even if it was LINE before.
    utype = myzidname ? UserType::YZID : UserType::GEST;
    profiles.reset();
    mname = GuestName::DEFAULT_USER_JA;
    friends1.clear();
    friends2.clear();
    resetChara();
}

std::string User::createLog() const {
    return fmt::format(
        "id:{},code:{},kind:{},type:{},yzidname:{},toyname:{},name:{},linktoyid:{},toykey:{},"
        "toyflag:{},bplace:{},avatar:{}\n",
        mid_, code.value_or(""), kindName(ukind), typeName(utype), myzidname.value_or(""), mtoyname.value_or(""), mname,
        linkToyId, toyKey.value_or(""), toyFlag, bplace, avatar ? avatar->GetString() : "");
}

void User::init(const LoginJson& json) {
    // Parsed before any member is assigned, so a bad UserLang throws with the user unchanged.
    const int userLang = number(json.UserLang, "UserLang");
    utype = UserType(json.UserKind);
    if (json.YzidFlag == "ON") {
        utype = UserType::YZID;
        myzidname = json.YzidName;
    } else {
        // The account type counts only with the flag "ON": UserKind 1 without it makes a guest,
        // while 2 stays LINE.
        if (utype == UserType::YZID) utype = UserType::GEST;
        myzidname.reset();
    }
    // Puts back the default name and character; the type and account name set above are not
    // touched by it.
    init(userLang);
}

void User::init(int userLang) {
    ulang = userLang != 0 ? "en" : "ja";
    bplace = userLang != 0 ? GuestStatus::DEFAULT_BPLACE_EN : GuestStatus::DEFAULT_BPLACE_JA;
    mname = GuestName::DEFAULT_USER_JA;
    resetChara();
}

void User::init(const LineLinkJson& json) {
    const std::string_view link = json.LineApp;
    // Without a c_id the id 0 is looked up. When toInt refuses the digits, the sheet is not asked
    // and `row` stays empty.
    const std::optional<int> linecid = text::toInt(linkValue(link, "c_id", digits).value_or("0"));
    const std::optional<Entity_LineCharas::Param> row =
        linecid ? CharaManagement::getLineCharaInfo(*linecid) : std::nullopt;
    if (!row) {
        engine::Log::warning("unknown line_cid:{}", linecid.value_or(0));
        // Only the type changes here; the name and characters the user had stay.
        utype = UserType::GEST;
        return;
    }
    utype = UserType::LINE;
    mname = linkValue(link, "u_name", upToAmpersand).value_or("lineusername");
    const std::string name = linkValue(link, "c_name", upToAmpersand).value_or("linecharaname");
    const std::optional<std::string> period = linkValue(link, "period", oneDigitOf("0123456789"));
    const std::optional<std::string> gender = linkValue(link, "gender", oneDigitOf("01"));
    chara1 = std::make_shared<NuvChara>(int(row->charaid), name);
    // The link counts from 1 and SetGrow is given a number from 0: "3" gives 2, and a missing
    // period gives 0.
    chara1->SetGrow(period ? (*period)[0] - '0' - 1 : 0);
    // The digit is turned round: "0" gives sex 1 and "1" gives sex 0. Without a usable gender it
    // is 1.
    chara1->sex = !gender ? 1 : (*gender == "0" ? 1 : 0);
    chara1->version = int(row->toyver);
    chara1->accessory = int(row->accid);
    chara1->colors = {int(row->basecolor), int(row->headcolor), int(row->bodycolor)};
}

void User::init(const Entity_NpcList2::Param& row, std::string_view appLang) {
    const int c1base = int(row.c1base), c2base = int(row.c2base), pid = int(row.pid);
    const auto npcChara = [&](int base, int grow, int sex, const std::string& wend, bool twins, const std::string& name,
                              int face, int head, int body, std::vector<int> palette) {
        return CharaJson{.version = 34,
                         .id = base,
                         .sex = sex,
                         .grow = grow,
                         .age = 1,
                         .we = wend,
                         .ws = "",
                         .bm = 1,
                         .bd = 1,
                         .gene = 1,
                         .twins = twins,
                         .name = name,
                         .parts = std::vector{base, face, head, body},
                         .palettes = std::move(palette),
                         .accesory = int(row.acc)};
    };
    // Toyflag 2 makes the user English, other values Japanese. For an English one the toy form
    // later replaces the row's name with the default. No ucode is set, so the user ends up without
    // a code.
    UserJson json{.uid = int(row.uid),
                  .utype = int(UserType::RUX2),
                  .ukind = int(UserKind::NPC),
                  .uname = row.uname,
                  .uplace = int(row.birthplace),
                  .ulang = int(row.toyflag) == 2 ? "en" : "ja",
                  .avatar = {.sex = int(row.asex),
                             .body = int(row.abase),
                             .hair = int(row.ahair),
                             .face = int(row.aface),
                             .tops = int(row.atops),
                             .bottoms = int(row.abottoms)}};
    ToyUserJson& toy = json.toyuser;
    // The toy form takes the name from here, not from uname, and nickname() then shows it because
    // the type is RUX2.
    toy.nickname = row.uname;
    toy.enabledChara1 = c1base > 0;
    toy.enabledChara2 = c2base > 0;
    toy.enabledPet = pid > 0;
    toy.chara1 =
        npcChara(c1base, NuvChara::GetGrow(c1base), int(row.c1sex), row.wend, c2base > 0, row.c1name, int(row.c1face),
                 int(row.c1head), int(row.c1body), {int(row.c1color1), int(row.c1color2), int(row.c1color3)});
    // A base or pid of 0 or less means there is none: the record keeps its defaults, and the
    // enabled flag stops the toy form from reading it.
    if (c2base > 0)
        toy.chara2 =
            npcChara(c2base, NuvChara::GetGrow(c1base), int(row.c2sex), "", true, row.c2name, int(row.c2face),
                     int(row.c2head), int(row.c2body), {int(row.c2color1), int(row.c2color2), int(row.c2color3)});
    if (pid > 0) toy.pet = {.id = pid, .parts = std::vector{pid, pid}, .palettes = std::vector{int(row.pcolor)}};
    toy.toyKey = std::string(kNpcToyKey);
    toy.toylang = int(row.toyflag);
    init(json, appLang);
}

void User::init(const UserJson& data, std::string_view appLang) {
    auto face = std::make_shared<NuvAvatar>(0);
    face->init(data.avatar);
    const NullableText previous = ulang;
    ulang = data.ulang;  // the toy data's names depend on it
    // ulang is the one member changed ahead of the toy data, so it must be put back when that form
    // throws. The toy form assigns nothing until its own reading is done.
    try {
        init(data.toyuser, appLang);
    } catch (...) {
        ulang = previous;
        throw;
    }
    code = data.ucode;
    bplace = data.uplace;
    utype = UserType(data.utype);
    avatar = std::move(face);
}

void User::init(const ToyUserJson& data, std::string_view appLang) {
    // Either language gives the characters their default name, but the toy's name below looks at
    // ulang alone: a "ja" user read with appLang "en" keeps its nickname.
    const bool english = ulang == "en" || appLang == "en";
    // A disabled first character still leaves an object with the record's id, whereas a missing
    // twin or pet is null.
    NuvCharaPtr first = std::make_shared<NuvChara>(data.chara1.id);
    if (data.enabledChara1) first = character(data.chara1, english);
    NuvCharaPtr second = data.enabledChara2 ? character(data.chara2, english) : nullptr;
    NuvPetPtr companion;
    if (data.enabledPet) {
        companion = std::make_shared<NuvPet>(data.pet.id);
        companion->init(data.pet);
    }
    toyKey = data.toyKey;
    toyFlag = data.toylang;
    mtoyname = ulang == "en" ? NullableText(GuestName::DEFAULT_USER_EN) : data.nickname;
    chara1 = std::move(first);
    chara2 = std::move(second);
    pet = std::move(companion);
    binVisit = data.binData;
}

void User::init(const SaveCharaJson& data, std::string_view appLang) {
    const bool english = appLang == "en";
    NuvCharaPtr first = std::make_shared<NuvChara>(data.chara1.id);
    if (data.enabledChara1) first = character(data.chara1, english);
    NuvCharaPtr second = data.enabledChara2 ? character(data.chara2, english) : nullptr;
    NuvPetPtr companion;
    if (data.enabledPet) {
        companion = std::make_shared<NuvPet>(data.pet.id);
        companion->init(data.pet);
    }
    // The nickname goes to mname, not mtoyname, and a missing one gives an empty name, not the
    // default. The type, ulang and toy fields stay as they were.
    mname = data.nickname.value_or("");
    chara1 = std::move(first);
    chara2 = std::move(second);
    pet = std::move(companion);
}

void User::initProfile(const std::string& ucode, const std::string& uplace, const std::string& avastr) {
    auto face = std::make_shared<NuvAvatar>(0);
    face->init(avastr);
    // First of the three assignments because it can throw: with a birthplace of "x", the old code
    // and avatar remain.
    bplace = number(uplace, "birthplace");
    code = ucode;
    avatar = std::move(face);
}

void User::init(const std::string& ucode, const std::string& uplace, const std::string& avastr) {
    // Logged before parsing, so that strings which then fail to read can be found in the log.
    engine::Log::info("user_init:{},{},{}", ucode, uplace, avastr);
    initProfile(ucode, uplace, avastr);
}

void User::init(const std::string& ucode, const std::string& uplace, const std::string& avastr,
                const std::vector<int>& likes) {
    engine::Log::info("user_init:{},{},{},{}", ucode, uplace, avastr, fmt::join(likes, ","));
    // Checked before initProfile, which would otherwise have stored the profile by the time the
    // counts fail. Entries past the third are ignored.
    if (likes.size() < 3) throw FormatError("like counts missing");
    initProfile(ucode, uplace, avastr);
    like = likes[0];
    likeTotal = likes[1];
    likeRemain = likes[2];
}

void User::init(const std::string& ucode, const std::string& uplace, const std::string& avastr, int language,
                const std::vector<int>& likes) {
    init(ucode, uplace, avastr, likes);
    // Set last, so a throw above leaves the language alone. Unlike in init(int), a 2 gives "ja"
    // here.
    ulang = language == 1 ? "en" : "ja";
}

ProfileBookData::ProfileBookData(int id, int cid) : id(id), user(std::make_shared<User>(id)) {
    // Both objects exist from the start, so they are not null, but neither has been filled from a
    // record yet.
    user->avatar = std::make_shared<NuvAvatar>(0);
    user->chara1 = std::make_shared<NuvChara>(cid);
}

}  // namespace Rux2App::Lib::Model
