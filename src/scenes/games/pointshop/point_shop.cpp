/*
 * Runs the event point shop from the requested offer list to a finished purchase. receive asks for
 * the shop, InitMain builds the panels from the answer, and a pick followed by a buy sends the
 * chosen offer; the reply either counts the balance down and brings in the got-item panel or has
 * the guide explain the refusal. Picking, buying and leaving share the lock buttonSelectFlag: it
 * drops when a purchase is sent and rises again after a refusal or when the got-item panel is
 * closed. The guide's mood runs as one routine, stopped before the next one starts.
 */
#include "scenes/games/pointshop/point_shop.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/text.h"
#include "engine/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/model/random_streams.h"
#include "frame/view/widgets/reward_widgets.h"
#include "scenes/games/arcade/event_pictures.h"
#include "scenes/scene_parts.h"

namespace Rux2App::PointShop {
namespace {

constexpr int pickSound = 12, buySound = 13, closeSound = 17, tickSound = 6, gotSound = 15;
constexpr int defaultShop = 3;
/// Where the guide stands, and how large.
constexpr engine::Vec3 guideHome{517, -153, 0};
constexpr engine::Vec3 guideScale{5, 5, 1};
/// The got-item panel comes in to the middle and leaves far to the right.
constexpr engine::Vec3 onScreen{0, 0, 0}, offScreen{5000, 0, 0};

/// Toy names are spelt in full-width capitals, which wrap letter by letter; the shop's cards show them plain.
std::string plainLetters(const std::string& name) {
    // Decoding first lets the loop work on whole characters instead of bytes. The full-width forms
    // keep the order of ASCII, so one offset maps them: full-width A, U+FF21, is 0x20 past U+FF01
    // and becomes 0x21 + 0x20 = 0x41, a plain A.
    std::u32string letters = engine::text::decode(name);
    for (char32_t& c : letters) {
        if (c >= 0xFF01 && c <= 0xFF5E) c = c - 0xFF01 + U'!';
        // The ideographic space lies outside that run, so it needs a case of its own.
        if (c == 0x3000) c = U' ';
    }
    return engine::text::encode(letters);
}

void showItem(Model::ItemBehaviour* view, const ItemData& item) {
    if (!view) return;
    view->init(item);
    if (view->itemName) view->itemName->setText(plainLetters(item.title));
}

}  // namespace

void PointShop::receive(const Values& parameter) {
    // Opened without parameters, the scene shows shop 3. The fallback also keeps the list
    // non-empty, which the read of its first value relies on.
    mparam = parameter.empty() ? Values{defaultShop} : parameter;
    mMinigameID = mparam[0].valueOr<int>(defaultShop);
    Parts::send(*this, "GetShopInfo", {mMinigameID},
                [this](bool success, const Value& data) { mGetShopInfo(success, data); });
}

void PointShop::eventOver() {
    ManagerObject::view->dialog("alert", {"pointshop", 1}, [](int) { ManagerObject::view->change("Town", {}); });
}

void PointShop::mGetShopInfo(bool success, const Value& data) {
    Log::info("{}/{}", success ? "True" : "False", data.toString());
    if (success) {
        dataShop = data.valueOr<ShopInfoData>({});
        startRoutine(InitMain());
        return;
    }
    // On failure the data is read as a number in place of a shop, and code 1 leads to the
    // event-over notice. mready is set here because InitMain, which sets it otherwise, does not
    // run on this path.
    if (data.valueOr<int>(0) != 1) return;
    mready = true;
    eventOver();
}

Routine<> PointShop::InitMain() {
    EventSpriteSet();
    const Screen& screen = engine().screen();
    // Screens wider than 2:1 shrink both panels in proportion; others keep full size. At 2400 by
    // 1080, r is 0.45 and the scale 0.9. The max keeps a width of zero from dividing.
    const float r = float(screen.height) / float(std::max(screen.width, 1));
    const float s = r < 0.5f ? 2 * r : 1;
    for (engine::Node* panel : {ItemSelectEvent.get(), ItemGetEvent.get()})
        if (panel) panel->setLocalScale({s, s, 1});
    SetupWdth(ItemContainer.get(), 1);
    PrefabItemDataSet();
    PindleAnime(PindleAnimeTable::GUIDE);
    MessageJob(MessageTypeTable::MESS1);
    if (ItemSelectEvent) ItemSelectEvent->setLocalPosition({0, 5, 0});
    mready = true;
    co_await nextFrame();
}

void PointShop::EventSpriteSet() {
    const std::optional<Arcade::PointShopEventImg> event = Arcade::PointShopEventImg::from(dataShop.assetbundle);
    auto* image = ItemSelectEvent ? ItemSelectEvent->get<Image>() : nullptr;
    if (!event || !event->ImgBase || !image) {
        Log::warning("PointShop: no event picture; the shop keeps its own");
        return;
    }
    image->sprite = event->ImgBase;
}

void PointShop::SetupWdth(engine::Node* container, float GridRatio) {
    Parts::fitGridCells(container, GridRatio);
}

int PointShop::panels() const {
    // prefabObj and offers have ITEM_MAX slots, so a longer list is cut to its first 100 offers.
    // Loops over the panels use this count, not the list's size.
    return std::min(int(dataShop.itemlist.size()), ITEM_MAX);
}

void PointShop::showBalance() {
    if (balanceText) balanceText->setText(std::to_string(maxPoint));
}

// Rebuilds the grid from dataShop and takes the balance afresh from the player. ShoppingPointJob
// counts down from the old maxPoint, so after a purchase this has to wait until the countdown is
// done.
void PointShop::PrefabItemDataSet() {
    if (!ItemContainer || !PrefabItem) return;
    for (engine::Node& child : ItemContainer->children()) child.destroy();
    for (int i = 0; i < panels(); ++i) {
        const ShopItem& offer = dataShop.itemlist[std::size_t(i)];
        // The builder writes the panel's parts straight into this member slot, and the steps below
        // read them from there.
        OfferParts& parts = offers[std::size_t(i)];
        prefabObj[std::size_t(i)] = ItemContainer->addChild(
            "Item" + std::to_string(i), [this, &parts](engine::Node& node) { parts = PrefabItem(node); });
        for (const auto& view : parts.views) showItem(view.get(), offer.item);
        for (const auto& price : parts.prices)
            if (price) price->setText("CP " + std::to_string(offer.price));
        // The tap carries an index, not the offer itself, so the panels must be rebuilt whenever
        // dataShop is replaced, or a tap would pick a different item from the one shown.
        if (parts.tap) parts.tap->onClick.add(*parts.tap, [this, i] { ButtonClick(i); });
    }
    maxPoint = ManagerObject::player ? ManagerObject::player->evp : 0;
    showBalance();
    Parts::setShown(comment, true);
}

// Hiding a panel's button uncovers the picked look beneath it, and the same pass gives the earlier
// pick its button back. With three offers and num 1, buttons 0 and 2 show and panel 1 shows its
// picked face.
void PointShop::ButtonClick(int num) {
    if (!buttonSelectFlag) return;
    Parts::playSe(pickSound);
    itemNumber = num;
    for (int i = 0; i < panels(); ++i) {
        const OfferParts& parts = offers[std::size_t(i)];
        Parts::setShown(parts.button, i != num);
        Parts::setShown(parts.selected, true);
    }
    PindleAnime(PindleAnimeTable::SMILE);
    MessageJob(MessageTypeTable::MESS2);
    if (ButtonHai) ButtonHai->setActive(true);
}

void PointShop::ButtonClickHai() {
    if (!buttonSelectFlag || itemNumber >= int(dataShop.itemlist.size())) return;
    // Locks picks, a second buy and the way back while the reply is awaited, so itemNumber still
    // names the offer that was sent.
    buttonSelectFlag = false;
    Parts::playSe(buySound);
    Parts::send(*this, "BuyShopItem", {mMinigameID, dataShop.itemlist[std::size_t(itemNumber)]},
                [this](bool success, const Value& data) { mBuyShopItem(success, data); });
}

void PointShop::mBuyShopItem(bool success, const Value& data) {
    Log::info("{}/{}", success ? "True" : "False", data.toString());
    if (success) {
        // The new list is parked, because itemNumber is an index into the old one and
        // ShoppingPointJob still has to look up the bought item there.
        dataShopTemp = data.valueOr<ShopInfoData>({});
        ButtonClickHaiSub(0);
        return;
    }
    // Code 2 ends in the guide's line about a full item box, and code 3 in the one about too few
    // points.
    switch (data.valueOr<int>(0)) {
        case 1: eventOver(); break;
        case 2:
            dataShopTemp = dataShop;
            ButtonClickHaiSub(2);
            break;
        case 3:
            dataShopTemp = dataShop;
            ButtonClickHaiSub(3);
            break;
        default: break;
    }
}

// Plays out the result of a purchase: 0 starts the countdown and leaves the lock on until the
// got-item panel is closed, while a refusal unlocks at once and rebuilds the panels, which clears
// the pick.
void PointShop::ButtonClickHaiSub(int num) {
    if (ButtonHai) ButtonHai->setActive(false);
    if (num == 0) {
        PindleAnime(PindleAnimeTable::HAPPY);
        MessageJob(MessageTypeTable::MESS5);
        startRoutine(ShoppingPointJob());
        return;
    }
    // A draw of 1 shows TROUBLE for either refusal; otherwise a full box gives SURPRISE and too
    // few points give CRY.
    const bool troubled = RandomStreams::games().range(0, 1) == 1;
    PindleAnime(troubled ? PindleAnimeTable::TROUBLE : (num == 2 ? PindleAnimeTable::SURPRISE : PindleAnimeTable::CRY));
    MessageJob(num == 2 ? MessageTypeTable::MESS4 : MessageTypeTable::MESS3);
    buttonSelectFlag = true;
    PrefabItemDataSet();
}

Routine<> PointShop::ShoppingPointJob() {
    const int target = ManagerObject::player ? ManagerObject::player->evp : 0;
    // The steps divide as floats, so that a small difference still counts down in a hundred steps.
    const float step = float(maxPoint - target) / 100.f;
    // base keeps the fraction that the shown whole number drops. From 1000 to 970 the step is 0.3:
    // the first tick gives 999.7 and shows 999, where subtracting from maxPoint itself would lose
    // a whole point each time.
    float base = float(maxPoint);
    while (maxPoint != target) {
        Parts::playSe(tickSound);
        base -= step;
        maxPoint = int(base);
        // Stops the countdown exactly on the target despite rounding, which the loop's test for
        // equality needs. A balance that has risen gets there in a single tick.
        if (maxPoint <= target) maxPoint = target;
        showBalance();
        co_await seconds(0.01f);
    }
    co_await seconds(0.5f);
    if (itemNumber < int(dataShop.itemlist.size()))
        showItem(gotItem.get(), dataShop.itemlist[std::size_t(itemNumber)].item);
    if (ItemGetEvent) ItemGetEvent->setLocalPosition(onScreen);
    Parts::playSe(gotSound);
    // The new list takes over only now that the bought item has been read from the old one, and
    // the panels follow at once.
    dataShop = dataShopTemp;
    PrefabItemDataSet();
    co_await nextFrame();
}

// Ends a purchase: sends the got-item panel away, puts the guide back to the welcome and lifts the
// lock set in ButtonClickHai.
void PointShop::ButtonClickClose() {
    Parts::playSe(closeSound);
    if (ItemGetEvent) ItemGetEvent->setLocalPosition(offScreen);
    PindleAnime(PindleAnimeTable::GUIDE);
    MessageJob(MessageTypeTable::MESS1);
    for (int i = 0; i < panels(); ++i) {
        Parts::setShown(offers[std::size_t(i)].button, true);
        Parts::setShown(offers[std::size_t(i)].selected, true);
    }
    buttonSelectFlag = true;
}

void PointShop::ButtonClickModoru() {
    if (!buttonSelectFlag) return;
    Parts::playSe(closeSound);
    Log::info("MiniGame2に戻る・・・");
    ManagerObject::view->change("Minigame2", {"Town", mMinigameID});
}

void PointShop::MessageJob(MessageTypeTable num) {
    if (FukidashiChara) FukidashiChara->setActive(true);
    for (const auto& line : FukidashiMessage)
        if (line) line->setActive(false);
    const auto index = std::size_t(num);
    if (num != MessageTypeTable::MESS_OFF && index < FukidashiMessage.size() && FukidashiMessage[index])
        FukidashiMessage[index]->setActive(true);
}

void PointShop::showPindle(int picture) {
    auto* image = PindleChara ? PindleChara->get<Image>() : nullptr;
    // A negative picture turns into a huge size_t, so this one comparison rejects indexes on both
    // sides of the range.
    if (image && std::size_t(picture) < PindleImage.size()) image->sprite = PindleImage[std::size_t(picture)];
}

// Switches the guide's mood. Asking for the current mood returns early, so a running animation is
// not restarted.
void PointShop::PindleAnime(PindleAnimeTable num) {
    if (num == animeFlag) return;
    if (PindleChara) {
        // The moods tilt, mirror or move the same node and may be stopped halfway, so each new one
        // starts from the home pose.
        PindleChara->setLocalPosition(guideHome);
        PindleChara->setLocalScale(guideScale);
        PindleChara->setLocalEulerAngles({0, 0, 0});
    }
    animeFlag = num;
    retPindle.stop();
    switch (num) {
        case PindleAnimeTable::GUIDE: retPindle = startRoutine(PindleAnimeFlip(4, 5)); break;
        case PindleAnimeTable::HAPPY: retPindle = startRoutine(PindleAnimeFlip(5, 6)); break;
        case PindleAnimeTable::SMILE: retPindle = startRoutine(PindleAnimeFlip(2, 3)); break;
        case PindleAnimeTable::CRY: retPindle = startRoutine(PindleAnimeCRY()); break;
        case PindleAnimeTable::TROUBLE: retPindle = startRoutine(PindleAnimeTROUBLE()); break;
        case PindleAnimeTable::SURPRISE: retPindle = startRoutine(PindleAnimeSURPRISE()); break;
        case PindleAnimeTable::NORMAL: break;
    }
}

Routine<> PointShop::PindleAnimeFlip(int first, int second) {
    while (true) {
        showPindle(first);
        co_await seconds(0.5f);
        showPindle(second);
        co_await seconds(0.5f);
    }
}

Routine<> PointShop::PindleAnimeCRY() {
    showPindle(9);
    // Rocks between 1 and -1 degrees by flipping the sign, until PindleAnime stops the routine.
    for (float angle = 1;; angle = -angle) {
        if (PindleChara) PindleChara->setLocalEulerAngles({0, 0, angle});
        co_await seconds(0.2f);
    }
}

Routine<> PointShop::PindleAnimeTROUBLE() {
    showPindle(7);
    // A negative x scale mirrors the picture, so the guide seems to turn from side to side.
    for (float x = guideScale.x;; x = -x) {
        if (PindleChara) PindleChara->setLocalScale({x, guideScale.y, 1});
        co_await seconds(0.5f);
    }
}

Routine<> PointShop::PindleAnimeSURPRISE() {
    showPindle(8);
    engine::Vec3 target = guideHome;
    co_await seconds(0.1f);
    const struct {
        float rise, speed;
    } legs[] = {{30, 200}, {5, 25}, {-5, 25}, {-30, 200}, {5, 50}, {-5, 50}, {5, 50}, {-5, 50}};
    // The rises add up to zero, so the hops end at the home height. The first leg climbs 30 at 200
    // a second, about 0.15 seconds.
    for (const auto& leg : legs) {
        target.y += leg.rise;
        while (PindleChara && PindleChara->localPosition().y != target.y) {
            const engine::Vec3 at = PindleChara->localPosition();
            // The step follows the frame time, and the last one lands on target.y itself, so the
            // exact comparison in the loop comes true.
            const float most = leg.speed * Time::delta;
            const float dy = target.y - at.y;
            PindleChara->setLocalPosition(
                {at.x, std::abs(dy) <= most ? target.y : at.y + (dy > 0 ? most : -most), at.z});
            co_await nextFrame();
        }
    }
    while (true) co_await nextFrame();
}

void PointShop::onDestroy() {
    Log::info("Destroy");
    retPindle.stop();
}

}  // namespace Rux2App::PointShop
