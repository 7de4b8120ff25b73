// The toy: finding one, reading its characters, a pass code instead, sending them home, gifts and marriages.
#include "engine/core/log.h"
#include "engine/core/text.h"
#include "frame/manager_object.h"
#include "frame/model/format_error.h"
#include "net/connect_manager.h"
#include "toy/data/byte_management.h"
#include "toy/data/chara_management.h"

namespace Rux2App::Lib::Net {

using namespace engine;
using namespace Model;

namespace {

/// The answer codes the toy scenes know.
enum Code {
    Failed = 1,
    NoToy = 2,
    // This value comes from ConnectManagerDriver, so the literal codes around it must stay
    // different from it or the scenes could not tell the answers apart.
    Busy = ConnectManagerDriver::toyBusy,
    TooManyToys = 4,
    NoneFound = 5,
    BluetoothOff = 7,
    Checksum = 8,
    Refused = 9
};

constexpr int passCodeSeconds = 300;

/// The toy version of a pass-code character's version number.
int passVersion(int ver) {
    static constexpr std::array<int, 8> versions{15, 17, 10, 20, 10, 10, 10, 21};
    // ver counts from one and the table from zero: ver 2 reads versions[1] and gives 17, while 0
    // or 9 lies outside the table and gives 10.
    return ver >= 1 && ver <= 8 ? versions[std::size_t(ver - 1)] : 10;
}

/// The linked toy, when the player's link names a stored toy.
const ToyData* linkedToy(const Player& player) {
    // linkToyId is a position counted from one, and zero or less means no link. With three toys
    // stored, link 3 returns toys[2] and link 4 is logged and returns null. The pointer reaches
    // into the app's vector, which may move its elements when it grows, so callers copy the uuid
    // out before they next wait.
    const std::vector<ToyData>& toys = ManagerObject::app.toys;
    if (player.linkToyId <= 0) {
        Log::error("link toy id none");
        return nullptr;
    }
    if (player.linkToyId > int(toys.size())) {
        Log::error("toy list count({}) <= index({})", toys.size(), player.linkToyId - 1);
        return nullptr;
    }
    return &toys[std::size_t(player.linkToyId - 1)];
}

void putlink(std::string_view step, const LinkAnswer& answer) {
    ManagerObject::PutLog(fmt::format("{}{},{}", step, text::fromBool(answer.ok), answer.data.toString()));
}

}  // namespace

IBLEConnecter& ConnectManager::link() const {
    if (!mblecon) throw SystemFault::text("90010", "link toy not found");
    return *mblecon;
}

// Turns the link's error text into a code for the scenes. A text that matches none of the three
// known ones, an empty one included, becomes Failed.
int ConnectManager::linkerror(const LinkAnswer& answer) {
    const std::string error = answer.error();
    if (error == "bleoff") return BluetoothOff;
    if (error == "csumerror") return Checksum;
    if (error == IBLEConnecter::BUSY) return Busy;
    return Failed;
}

// The turn is taken before the radio is used and stays in scope until the coroutine ends. A caller
// that gets none is answered Busy at once and does not wait; the other toy calls begin the same
// way.
Routine<> ConnectManager::BLEGetToy(Events::CallPtr call) {
    const auto turn = co_await toyturn();
    if (!turn) co_return call->answer(false, int(Busy));
    const LinkAnswer scan = co_await link().scan();
    putlink("ble_scan:", scan);
    if (!scan.ok) co_return call->answer(false, linkerror(scan));
    const auto* found = scan.data.tryAs<std::vector<PeripheralJson>>();
    if (!found) co_return call->answer(false, int(Failed));
    if (found->empty()) co_return call->answer(false, int(NoneFound));
    const std::vector<ToyData>& toys = ManagerObject::app.toys;
    const PeripheralJson* known = nullptr;
    // The loops run on after a match, so when several stored toys are in range the one latest in
    // the list wins. known points into the scan's own data, which must outlive the answer below.
    for (const ToyData& toy : toys)
        for (const PeripheralJson& near : *found)
            if (toy.uuid == near.uuid) known = &near;
    // The limit holds only for a toy not yet stored: with a full list, a known toy in range is
    // still accepted.
    if (!known && int(toys.size()) >= maxToys) co_return call->answer(false, int(TooManyToys));
    // The first value is true for a new toy. Without a known one, the first toy the scan found is
    // offered.
    call->answer(true, Values{!known, known ? *known : found->front()});
}

// Reads the toy, uploads its bytes, and then fills the player from the record the server returns,
// not from the bytes themselves. Failures up to the upload leave the player as it was, since
// nothing is written to it before the server's record has arrived.
Routine<> ConnectManager::BLEGetChara(Events::CallPtr call) {
    const auto turn = co_await toyturn();
    if (!turn) co_return call->answer(false, int(Busy));
    const PeripheralJson toy = call->parameter()[0].as<PeripheralJson>();
    const LinkAnswer visit = co_await link().visit(toy.uuid);
    putlink("ble_visit:", visit);
    if (!visit.ok) co_return call->answer(false, linkerror(visit));
    const auto* bytes = visit.data.tryAs<Bytes>();
    if (!bytes || bytes->empty()) co_return call->answer(false, int(Failed));

    SendParam upload = request(Command::UploadToy);
    upload.k = int(UserType::RUX2);
    upload.d = ByteManagement::Bin2Base64url(*bytes);
    const Reply uploaded = co_await exchange(upload);
    // Detail 2 is a refusal the scene can show, so it is answered as a code. Zero goes on, and any
    // other detail is thrown as a fault carrying the command and the detail.
    if (const int detail = uploaded.detail(); detail == 2)
        co_return call->answer(false, int(Refused));
    else if (detail != 0)
        throw SystemFault::detail(upload.c, detail);
    std::vector<AchieveData> achieves;
    if (isObjectFJ(uploaded.json(), "AchievementRewardList"))
        achieves = co_await createAchieveRewardList(uploaded.list("AchievementRewardList"));

    const Reply own = co_await exchangeRecord(request(Command::VisitData));
    Player& player = me();
    try {
        ToyUserJson record = ByteManagement::GetToyUserJson(std::string_view(own.text("CharaData")));
        record.toyKey = own.text("CharaToyKey");
        player.init(record, ManagerObject::app.lang);
    } catch (const std::exception& error) {
        Log::warning("BLEGetChara: the toy record unreadable, the fallback stands in: {}", error.what());
        ToyUserJson fallback = testtujson();
        // The toy key is read from the server's reply on this path too, so the player keeps the
        // real key even when the character record cannot be read.
        fallback.toyKey = own.text("CharaToyKey");
        player.init(fallback, ManagerObject::app.lang);
    }
    ManagerObject::PutLog("updated user type:RUX2");
    player.utype = UserType::RUX2;
    player.init(own.text("UserCode"), own.text("ProfileAddressCode"), own.text("ProfileAvatarData"),
                {own.GetIntFJ("LikeCount"), own.GetIntFJ("LikeTotal"), 0});

    std::vector<ToyData>& toys = ManagerObject::app.toys;
    // Searching from the back picks the latest entry when a uuid is stored twice, the same choice
    // BLEGetToy makes.
    const auto known = std::find_if(toys.rbegin(), toys.rend(), [&](const ToyData& t) { return t.uuid == toy.uuid; });
    if (known != toys.rend()) {
        // The distance from a reverse iterator to rend is the position counted from one: a match
        // at index 2 of four toys gives 3, which is what linkedToy expects.
        player.linkToyId = int(toys.rend() - known);
    } else {
        // The id is worked out before the list grows and the link after it, so both agree: with
        // two toys stored, the new one gets id 3 and link 3.
        toys.push_back({.id = int(toys.size()) + 1, .uuid = toy.uuid, .title = "My Nuvlet"});
        player.linkToyId = int(toys.size());
    }
    const ToyData& linked = toys[std::size_t(player.linkToyId - 1)];
    ManagerObject::PutLog(fmt::format("toy[{}] title={}", linked.id, linked.title.value_or("")));
    savetoy();

    co_await setfamilytree(nullptr);
    co_await getcharaalbum();
    co_await setprofilebooks();
    // The timer hooks may be unset, so each is tested before it is called.
    if (hideRuxTimer) hideRuxTimer();
    call->answer(true, std::move(achieves));
}

Routine<> ConnectManager::PassIn(Events::CallPtr call) {
    const auto turn = co_await toyturn();
    if (!turn) co_return call->answer(false, int(Busy));
    co_await showBusy();
    co_await nextFrame();
    const std::string code = call->parameter()[0].as<std::string>();
    const std::u32string alphabet = text::decode(inputPassText);
    const std::u32string typed = text::decode(code);
    // Both texts are decoded to code points first, so a character of several bytes is compared as
    // one. An empty code passes this test and is left to the server to judge.
    if (!std::all_of(typed.begin(), typed.end(),
                     [&](char32_t c) { return alphabet.find(c) != std::u32string::npos; })) {
        co_await hideBusy();
        co_return call->answer(false, "passward failed character");
    }
    SendParam param = request(Command::PassCode);
    param.w = code;
    const Reply reply = co_await exchangeRecord(param);
    if (reply.detail() != 0) {
        co_await hideBusy();
        co_return call->answer(false, "passward missmatch");
    }

    // A reply without RuxChara gives an empty object here, so the fields below are read from that.
    const Json rux = reply.json().value("RuxChara", Json::object());
    const int base = GetIntFJ(rux, "base");
    const int version = passVersion(GetIntFJ(rux, "ver"));
    const int pallet1 = GetIntFJ(rux, "pallet1"), pallet2 = GetIntFJ(rux, "pallet2");
    auto chara = std::make_shared<NuvChara>(base);
    // The middle palette depends on the head: with pallet1 = 3 and pallet2 = 5, a head colour id
    // of 1 gives {3, 5, 5} and any other gives {3, 3, 5}. The lookup takes the toy version from
    // passVersion, not the number in the reply.
    chara->init(CharaJson{
        .version = version,
        .id = base,
        .sex = GetIntFJ(rux, "gender"),
        .grow = ByteManagement::GetCharaGrow(base),
        .name = ByteManagement::GetNuvegoMoji(std::string_view(GetTextFJ(rux, "chara_name"))),
        .parts = std::vector{base, GetIntFJ(rux, "eye"), GetIntFJ(rux, "head"), GetIntFJ(rux, "body")},
        .palettes =
            std::vector{pallet1, CharaManagement::getHeadColorId(version, base) == 1 ? pallet2 : pallet1, pallet2}});
    Player& player = me();
    ManagerObject::PutLog("updated user type:RUX");
    player.utype = UserType::RUX;
    player.chara1 = std::move(chara);
    // The pass code gives one character: whatever a toy brought along goes.
    player.chara2 = nullptr;
    player.pet = nullptr;
    // The save serialises the player as it stands, so the type and all three character slots must
    // be set before it. It throws when the server rejects the save, and then the timer does not
    // start.
    co_await savecharadata(UserType::RUX);
    if (startRuxTimer) startRuxTimer(passCodeSeconds);
    // The cover goes first, so that the first tap on the view the answer opens is not lost on it.
    co_await hideBusy();
    call->answer(true);
}

Routine<> ConnectManager::BLEReturnToy(Events::CallPtr call) {
    const auto turn = co_await toyturn();
    if (!turn) co_return call->answer(false, int(Busy));
    Player& player = me();
    const ToyData* toy = linkedToy(player);
    if (!toy) co_return call->answer(false, int(Failed));
    const std::string uuid = toy->uuid.value_or("");
    const TexturePtr avatar = co_await createAvatarTexture(player.avatar ? *player.avatar : NuvAvatar());
    const LinkAnswer home = co_await link().backhome(uuid, avatar);
    putlink("ble_backhome:", home);
    if (!home.ok) co_return call->answer(false, linkerror(home));
    // The characters are held here because the reset follows; the answer can then still hand them
    // to the scene. The reset waits until the toy has confirmed, so a failed link leaves them with
    // the player.
    const NuvCharaPtr first = player.chara1, second = player.chara2;
    co_await resetcharadata();
    call->answer(true, Values{first, second});
}

// Does the same reset as BLEReturnToy but without contacting a toy, so it needs no linked one.
Routine<> ConnectManager::ResetToy(Events::CallPtr call) {
    const auto turn = co_await toyturn();
    if (!turn) co_return call->answer(false, int(Busy));
    co_await showBusy();
    co_await resetcharadata();
    if (hideRuxTimer) hideRuxTimer();
    co_await hideBusy();
    call->answer(true);
}

Routine<> ConnectManager::BLESendGift(Events::CallPtr call) {
    const auto turn = co_await toyturn();
    if (!turn) co_return call->answer(false, int(Busy));
    co_await nextFrame();
    const std::vector<ToyData>& toys = ManagerObject::app.toys;
    if (toys.empty()) co_return call->answer(false, int(NoToy));
    std::vector<std::string> uuids;
    // The link is given the uuids of all stored toys, not just the linked one.
    for (const ToyData& toy : toys) uuids.push_back(toy.uuid.value_or(""));
    const int points = call->parameter()[0].as<int>();
    std::optional<ItemData> item;
    TextAssetPtr record;
    if (call->parameter().size() > 1) {
        item = call->parameter()[1].as<ItemData>();
        const std::string package = std::string(folder(FL_INDEX::ITEM)) + "/" + item->version;
        // With version "v1" and code "0012", the package is the item folder plus "/v1", and the
        // key is that package plus "_0012_b".
        const std::string key = package + "_" + item->code + "_b";
        record = co_await GetText(package, item->code, key);
        if (!record) throw SystemFault::text("91100", "get data failed:" + package + "," + item->code + "," + key);
    }
    const LinkAnswer gift = co_await link().gift(uuids, points, record);
    putlink("ble_gift:", gift);
    if (!gift.ok) co_return call->answer(false, linkerror(gift));
    // The gift is in the toy: only now is it taken off the server's books.
    if (item && item->id > 0) {
        SendParam book = request(Command::BookItem);
        book.n = item->id;
        co_await exchangeRecord(book);
    }
    if (points > 0) {
        SendParam book = request(Command::BookPoints);
        book.p = points;
        co_await exchangeRecord(book);
    }
    // The success answer is left to GetPresents, which is handed the call; answering here as well
    // would answer it twice.
    co_await GetPresents(call);
}

// The five parameters are the kind, then our user and character slot, then the partner's user and
// slot. Any other count is thrown as a fault, not answered.
Routine<> ConnectManager::BLEKekkon(Events::CallPtr call) {
    const auto turn = co_await toyturn();
    if (!turn) co_return call->answer(false, int(Busy));
    const Values& parameter = call->parameter();
    if (parameter.size() != 5) throw SystemFault::text("90007", "parameter failed");
    const int kind = parameter[0].as<int>(), kind1 = parameter[2].as<int>(), kind2 = parameter[4].as<int>();
    const UserPtr user1 = userOf(parameter[1]), user2 = userOf(parameter[3]);
    const ToyData* toy = linkedToy(me());
    if (!toy) throw SystemFault::text("90010", "link toy not found");
    const std::string uuid = toy->uuid.value_or("");
    const NuvCharaPtr ours = user1->GetCharaAt(kind1), theirs = user2->GetCharaAt(kind2);
    // The partner's data come from another user's app: what the marriage copies is checked before the radio starts.
    if (!ours || !theirs || theirs->parts.size() < 4 || !user2->binVisit) {
        Log::warning("BLEKekkon: the partner's characters or toy data are incomplete");
        co_return call->answer(false, int(Failed));
    }
    ManagerObject::PutLog("createavatar");
    const TexturePtr avatar = co_await createAvatarTexture(user1->avatar ? *user1->avatar : NuvAvatar());
    ManagerObject::PutLog("createcharadata");
    // The image shows the partner's character but is built with our user's toyFlag, because it
    // goes into our toy.
    const Bytes image = co_await createCharaData(user1->toyFlag, *theirs);
    try {
        // The result is dropped: the call is made for its FormatError, so data that do not fit end
        // in a Failed answer before the link is used. Keep its arguments in step with those given
        // to kekkon below.
        ByteManagement::GetProposeBytes(0, kind2, kind1, kind, ours->sex, 0, *user2->binVisit, image, std::nullopt,
                                        avatar.get());
    } catch (const FormatError& error) {
        Log::warning("BLEKekkon: the partner's toy data do not fit a marriage: {}", error.what());
        co_return call->answer(false, int(Failed));
    }
    const LinkAnswer wedding =
        co_await link().kekkon(uuid, ours->sex, kind1, kind, *user2->binVisit, image, avatar, kind2);
    putlink("ble_kekkon:", wedding);
    if (!wedding.ok) co_return call->answer(false, linkerror(wedding));
    call->answer(true, true);
}

}  // namespace Rux2App::Lib::Net
