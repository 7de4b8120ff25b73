#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "content/builder/event_art.h"
#include "content/builder/modules.h"
#include "content/builder/pictures.h"

/// The seasonal events: each one's settings, the scene package with its pictures, and the cards that the town shows
/// of an event character that has already given its present.
namespace content {
namespace {

using json = nlohmann::ordered_json;

struct Event {
    int id;
    const char* title;
    /// The computer-run user it puts in the town, and the reward that user gives.
    int townUser;
    int reward;
    int spot;
    /// The pictures of its scene, by their names in the package.
    std::vector<std::string> figures;
    std::vector<std::string> props;
};

const std::vector<Event>& eventList() {
    static const std::vector<Event> list = {
        {21, "easter", 61, 21, 2, {"hoplin_no", "hoplin_yo", "hoplin_wo"}, {"egg_cluster", "egg_big"}},
        {22, "ev99", 62, 22, 3, {"quil", "quil_sa", "quil_hp", "zel", "zel_sa", "zel_ku"}, {}},
        {23, "fantasy", 64, 23, 1, {"fpikoran_no", "fpikoran_non", "fpikoran_yo", "fpikoran_si", "fpikoran_siy"}, {}},
        {24, "halloween", 65, 24, 2, {"purrl_no", "purrl_yo", "purrl_pu"}, {"coach", "kemuri"}},
        {25, "plumo1", 66, 25, 3, {"purrl_no", "purrl_yo", "purrl_pu"}, {"star"}},
        {26, "plumo2", 67, 26, 1, {"myjingle_no", "myjingle_yo", "myjingle_pu"}, {"star"}},
    };
    return list;
}

/// The card of each event character, by its user id, with the picture it shows.
struct Card {
    int uid;
    const char* figure;
    const char* name;
    unsigned tone;
};
constexpr Card kCards[] = {{61, "hoplin_yo", "Hoplin", 0xb9a2f2},    {62, "quil_hp", "Quil", 0x7fdcb4},
                           {63, "quil_hp", "Quil", 0x7fdcb4},        {64, "fpikoran_yo", "Pikoran", 0xb9a2f2},
                           {65, "purrl_yo", "Gourdy", 0xffb184},     {66, "purrl_yo", "Purrl", 0xff8fb1},
                           {67, "myjingle_yo", "Myjingle", 0x7cc8f5}};

engine::Bytes picture(const QImage& image) {
    return pngOf(image, {0.5f, 0.5f}, 1, engine::Filter::Smooth);
}

/// What the event brings: a character in the town. None of them holds a party.
json settingsOf(const Event& event) {
    const json guest = {{"uid", event.townUser}, {"spot", event.spot}, {"reward", event.reward}};
    return {{"id", event.id},     {"build", 1},       {"title", event.title},
            {"town_flag", true},  {"town_abkey", ""}, {"town_spusers", json::array({guest})},
            {"party_flag", false}};
}

}  // namespace

void planEvents(Plan& plan) {
    for (const Event& event : eventList()) {
        plan.package(fmt::format("infos_en/coraboinfo{}", event.id), {}, [event] {
            return engine::Package::Entries{
                {fmt::format("CoraboInfo{}.json", event.id), engine::toBytes(settingsOf(event).dump(1))}};
        });
        plan.package(fmt::format("scenes_en/townevent_{}", event.title), {}, [event] {
            engine::Package::Entries entries;
            entries.emplace("bg.png", picture(events::backdrop(event.title)));
            for (const std::string& name : event.figures) entries.emplace(name + ".png", picture(events::figure(name)));
            for (const std::string& name : event.props) entries.emplace(name + ".png", picture(events::prop(name)));
            for (const char* chest : {"takara", "takara_op"})
                entries.emplace(std::string(chest) + ".png", picture(events::prop(chest)));
            return entries;
        });
    }
    plan.package("npc/npcprof", {}, [] {
        engine::Package::Entries entries;
        for (const Card& card : kCards)
            entries.emplace(fmt::format("profileimg_{}.png", card.uid),
                            picture(events::profileCard(card.figure, card.name, card.tone)));
        return entries;
    });
}

}  // namespace content
