#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "content/builder/games_art.h"
#include "content/builder/modules.h"
#include "content/builder/pictures.h"

/// The arcade (the catch game, the order game) and the event point shop: their own pictures, which ship with the
/// app, the packages that dress them for a season or an event, and the settings of the default event, whose shop
/// and guests these are.
namespace content {
namespace {

using json = nlohmann::ordered_json;

constexpr float kPixelsPerUnit = 1;

engine::Bytes png(const QImage& picture) {
    return pngOf(picture, {0.5f, 0.5f}, kPixelsPerUnit, engine::Filter::Smooth);
}

engine::Bytes jsonBytes(const json& value) {
    return engine::toBytes(value.dump(1));
}

/// The default event: a berry fair with a café that pays in event points, and a shop that takes them.
constexpr int kEventId = 1;
constexpr int kEventShopId = 3;
/// The event's key, which also names its café's how-to page; and its name, as its pictures show it.
constexpr const char* kEventKey = "berryfair";
constexpr const char* kEventTitle = "Berry Fair";
constexpr unsigned kBerryTone = 0xff8fb1;
/// The fair's guests at the café: grown-up characters, one per place in the queue.
const std::vector<int> kGuests = {12, 13, 14, 15, 16, 17, 19, 20, 21, 23, 25, 27};
/// Computer-run users who come to watch the games while the fair is on.
const std::vector<int> kVisitors = {49, 51, 53};

const std::vector<std::string> kCafeMenu = {"🍰", "🍩", "🍪", "🍮", "🧁", "🍨", "🥞", "🍫"};
const std::vector<std::string> kBerryMenu = {"🍓", "🍒", "🍇", "🫐", "🍑", "🍉", "🍋", "🥝"};

engine::Package::Entries catchSeasonPackage(int season) {
    const games::CatchSeason& look = games::catchSeason(season);
    engine::Package::Entries entries;
    const std::string tag = fmt::format("s{}", season);
    entries.emplace("bg_" + tag + ".png", png(games::catchBackdrop(season)));
    entries.emplace("title_" + tag + ".png", png(games::catchTitle(season)));
    entries.emplace("momiji_" + tag + ".png", png(games::garland(season)));
    entries.emplace("kumo_" + tag + ".png", png(games::cloud()));
    json items = json::array();
    for (std::size_t kind = 0; kind < look.items.size(); ++kind) {
        const std::string name = fmt::format("item_{}_{}", tag, kind);
        entries.emplace(name + ".png", png(games::prize(look.items[kind], kind + 1 == look.items.size())));
        items.push_back(name);
    }
    const json settings = {{"ImgTitle", "title_" + tag},
                           {"ImgBG", "bg_" + tag},
                           {"ImgMomiji", "momiji_" + tag},
                           {"ImgKumo", "kumo_" + tag},
                           {"ImgItem", items}};
    entries.emplace("SeasonImg_" + tag + ".json", jsonBytes(settings));
    return entries;
}

engine::Package::Entries cafePackage(int game, const std::string& title, const std::vector<std::string>& menu,
                                     unsigned tone) {
    engine::Package::Entries entries;
    const std::string tag = fmt::format("e{}", game);
    entries.emplace("bg_" + tag + ".png", png(games::cafeBackdrop(tone)));
    entries.emplace("title_" + tag + ".png", png(games::cafeTitle(title, tone)));
    entries.emplace("banner_" + tag + ".png", png(games::banner(title, menu.front(), tone)));
    json items = json::array();
    for (std::size_t i = 0; i < menu.size(); ++i) {
        const std::string name = fmt::format("menu_{}_{}", tag, i);
        entries.emplace(name + ".png", png(games::treat(menu[i])));
        items.push_back(name);
    }
    const json settings = {
        {"ImgBG", "bg_" + tag}, {"ImgTitle", "title_" + tag}, {"ImgBanner", "banner_" + tag}, {"ImgItem", items}};
    entries.emplace("MiniGame2EventImg_" + tag + ".json", jsonBytes(settings));
    return entries;
}

json eventSettings() {
    return {{"id", kEventId},     {"build", 1},
            {"title", kEventKey}, {"town_flag", false},
            {"game_flag", true},  {"game_sp_uids", kVisitors},
            {"shop_flag", true},  {"shop_guest_cids", kGuests},
            {"party_flag", false}};
}

}  // namespace

void planGames(Plan& plan) {
    const auto ship = [&plan](const std::string& name, std::function<QImage()> draw) {
        plan.file("app/games/" + name + ".png", {}, [draw = std::move(draw)] { return png(draw()); });
    };
    // The scenes' own pictures, which the packages replace for a season or an event.
    ship("catch/bg", [] { return games::catchBackdrop(0); });
    ship("catch/title", [] { return games::catchTitle(0); });
    ship("catch/momiji", [] { return games::garland(0); });
    ship("catch/kumo", [] { return games::cloud(); });
    const auto& plain = games::catchSeason(0).items;
    for (std::size_t kind = 0; kind < plain.size(); ++kind)
        ship(fmt::format("catch/item_{}", kind),
             [kind, &plain] { return games::prize(plain[kind], kind + 1 == plain.size()); });
    ship("order/bg", [] { return games::cafeBackdrop(0xffb184); });
    ship("order/title", [] { return games::cafeTitle("Nuvlet Café", 0xffb184); });
    ship("order/banner", [] { return games::banner("Café Time", "☕", 0xffb184); });
    for (std::size_t i = 0; i < kCafeMenu.size(); ++i)
        ship(fmt::format("order/item_{}", i), [i] { return games::treat(kCafeMenu[i]); });
    for (int shape = 0; shape < 4; ++shape)
        ship(fmt::format("order/bubble_{}", shape), [shape] { return games::orderBubble(shape); });
    ship("order/right", [] { return games::answerMark(true); });
    ship("order/wrong", [] { return games::answerMark(false); });
    ship("chest", [] { return games::chest(false); });
    ship("chest_open", [] { return games::chest(true); });
    ship("shop/base", [] { return games::shopStall("Point Shop", 0x7cc8f5); });

    for (int season = 1; season <= 4; ++season)
        plan.package(fmt::format("scenes_en/minigame1/season{}", season), {},
                     [season] { return catchSeasonPackage(season); });
    plan.package("scenes_en/minigame2/event2", {}, [] { return cafePackage(2, "Nuvlet Café", kCafeMenu, 0xffb184); });
    plan.package(fmt::format("scenes_en/minigame2/event{}", kEventShopId), {},
                 [] { return cafePackage(kEventShopId, "Berry Café", kBerryMenu, kBerryTone); });
    plan.package(fmt::format("scenes_en/pointshop/event{}", kEventShopId), {}, [] {
        engine::Package::Entries entries;
        entries.emplace("stall_e3.png", png(games::shopStall(kEventTitle, kBerryTone)));
        entries.emplace("PointShopEventImg_e3.json", jsonBytes({{"ImgBase", "stall_e3"}}));
        return entries;
    });
    plan.package(fmt::format("infos_en/coraboinfo{}", kEventId), {}, [] {
        engine::Package::Entries entries;
        entries.emplace(fmt::format("CoraboInfo{}.json", kEventId), jsonBytes(eventSettings()));
        return entries;
    });
}

}  // namespace content
