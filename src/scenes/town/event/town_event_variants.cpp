/*
 * Describes how each of the six named events is shown: which template objects the stage copies,
 * where the bubbles get their words, and when sounds play. Small helpers build the repetitive
 * lists of pairs, markers and waits, and build joins them into one table. That table is made on
 * the first call and not changed afterwards, so findVariant can return pointers into it. Names
 * here must match the objects, bubbles and markers of the story with the same event name.
 */
#include "scenes/town/event/town_event_variants.h"

#include <algorithm>

namespace Rux2App::TownEvent {
namespace {

using Copy = MirrorPair::Copy;

/// Pairs whose stage object is named like the template's with " (1)" after it.
std::vector<MirrorPair> copies(std::initializer_list<const char*> names) {
    std::vector<MirrorPair> pairs;
    // The template's name comes first and the stage's second, so "zel" is paired with "zel (1)".
    for (const char* name : names) pairs.push_back({name, std::string(name) + " (1)"});
    return pairs;
}

/// Pairs of one name in both trees.
std::vector<MirrorPair> same(std::initializer_list<const char*> names, Copy copy = Copy::Pose) {
    std::vector<MirrorPair> pairs;
    for (const char* name : names) pairs.push_back({name, name, copy});
    return pairs;
}

/// The markers "Text1" to "Text<count>" below `parent`.
std::vector<std::string> markers(const std::string& parent, int count) {
    std::vector<std::string> paths;
    // Numbering starts at 1, as in the paths that the story's script switches on and off.
    for (int i = 1; i <= count; ++i) paths.push_back(parent + "/Text" + std::to_string(i));
    return paths;
}

/// A first wait, then one play after each of the waits; every play is `sound` but the one that `other` names by its
/// place (0 first), which plays the effect it gives.
std::vector<TownEventSETable> schedule(float first, std::initializer_list<float> waits, int sound = 24,
                                       std::pair<std::size_t, int> other = {~std::size_t(0), 0}) {
    // Each entry holds the wait before its own play, not a time from the start, so changing one
    // wait shifts all later plays.
    std::vector<TownEventSETable> table{{first, sound}};
    for (const float wait : waits) table.push_back({wait, sound});
    // The default place is the largest possible index, which is never below the table's size, so
    // no entry is replaced unless a caller names one.
    if (other.first < table.size()) table[other.first].number = other.second;
    return table;
}

std::vector<EventVariant> build() {
    std::vector<EventVariant> variants;

    // Fields that are not named keep the defaults of the type.
    EventVariant easter{.name = "easter"};
    easter.mirrors = copies({"color_no", "color_yo", "color_cl", "color_wo", "color_bi"});
    // The words stand here because this story has no marker texts of its own; the same holds for
    // ev99. The other four events leave `messages` out and keep the words in the story.
    easter.bubbles = {{.markerParent = "fuki",
                       .shown = "fuki",
                       .text = "fuki/Text",
                       .markers = markers("fuki", 5),
                       .messages = {"Happy Easter!", "あなたとカラフルなまいにちを\nすごしたい", "I am Hoplin !",
                                    "OK, here you go..", "A present for you!"}}};
    easter.closedChestSound = 26;
    easter.openChestSound = 30;
    // The waits add up to plays at 3, 3.34, 3.68, 4.02, 10.22 and 10.52: four as the eggs grow,
    // then two from the opening of the chest.
    easter.sounds = schedule(3, {0.34f, 0.34f, 0.34f, 6.2f, 0.3f});
    variants.push_back(std::move(easter));

    EventVariant ev99{.name = "ev99"};
    ev99.mirrors = copies({"quil", "quil_sa", "quil_hp", "zel", "zel_sa", "zel_ku"});
    // The full-width underscore belongs to the first bubble's name.
    ev99.bubbles = {{.markerParent = "fuki＿quil",
                     .shown = "fukiL1",
                     .text = "fukiL1/Text",
                     .markers = markers("fuki＿quil", 5),
                     .messages = {"まっとったでぇ！", "いま いおうと おもったのに！", "それはさておき！",
                                  "いいもんもってきたで！", "ほんのきもちや とっときや"}},
                    {.markerParent = "fuki_zel",
                     .shown = "fukiL2",
                     .text = "fukiL2/Text",
                     .markers = markers("fuki_zel", 4),
                     .messages = {"うちの あいかたが\nおせわになりました。", "そんな こうふんせんでも・・・",
                                  "さておかれたっ！", "さすが クイロ！"}}};
    ev99.closedChestSound = 26;
    ev99.openChestSound = 30;
    // In the clip the chest drops to -262, bounces up to -225 and settles at -262, so it crosses
    // this height on the way.
    ev99.closedChestLanding = -250;
    // Place 3 is the fourth play, at 2.2 + 0.27 + 0.27 + 4.5 = 7.24 s, just after the jump at 7.2;
    // it gets effect 33.
    ev99.sounds = schedule(2.2f, {0.27f, 0.27f, 4.5f, 13.1f, 0.75f, 0.37f, 0.37f}, 24, {3, 33});
    variants.push_back(std::move(ev99));

    EventVariant fantasy{.name = "fantasy"};
    fantasy.mirrors = same({"fpikoran_no", "fpikoran_non", "fpikoran_yo", "fpikoran_si", "fpikoran_siy"});
    fantasy.bubbles = {{.markerParent = "fuki",
                        .shown = "fuki",
                        .text = "fuki/Text",
                        .markers = markers("fuki", 3),
                        .alignment = true}};
    // Plays at 3, 4.1, 8 and 8.5; the first three fall on changes of pose, and the chest opens at
    // 8.
    fantasy.sounds = schedule(3, {1.1f, 3.9f, 0.5f});
    variants.push_back(std::move(fantasy));

    EventVariant halloween{.name = "halloween"};
    halloween.mirrors = same({"Gourdelle"});
    // The two children have different names, and the clip swaps the picture, so this pair asks for
    // the picture.
    halloween.mirrors.push_back({"Gourdelle/purrl_no", "Gourdelle/chara", Copy::Picture});
    halloween.bubbles = {{.markerParent = "fuki_purrl",
                          .shown = "fuki",
                          .text = "fuki/Text",
                          .markers = markers("fuki_purrl", 3),
                          .alignment = true}};
    // The colour is needed as well as the pose because the story fades the smoke through it.
    halloween.afterChests = same({"kemuri1", "kemuri_s1", "kemuri_s2", "kemuri_s3", "kemuri_s4"}, Copy::ColourAndPose);
    halloween.sounds = schedule(3, {6.85f});
    variants.push_back(std::move(halloween));

    EventVariant plumo1{.name = "plumo1"};
    plumo1.mirrors = same({"purrl_no", "purrl_yo", "purrl_pu", "star1", "star2", "star3", "star4"});
    plumo1.bubbles = {{.markerParent = "fuki_purrl",
                       .shown = "fuki_purrl",
                       .text = "fuki_purrl/Text",
                       .markers = markers("fuki_purrl", 3)}};
    plumo1.sounds = schedule(3.3f, {0.5f});
    variants.push_back(std::move(plumo1));

    EventVariant plumo2{.name = "plumo2"};
    plumo2.mirrors = same({"myjingle_no", "myjingle_yo", "myjingle_pu", "star1", "star2", "star3", "star4"});
    plumo2.bubbles = {{.markerParent = "fuki_myjingle",
                       .shown = "fuki_myjingle",
                       .text = "fuki_myjingle/Text",
                       .markers = markers("fuki_myjingle", 3)}};
    // Plays at 3, 3.3 and 3.6 with the first three stars, then at 10.4 as the chest opens and at
    // 10.9.
    plumo2.sounds = schedule(3, {0.3f, 0.3f, 6.8f, 0.5f});
    variants.push_back(std::move(plumo2));
    return variants;
}

}  // namespace

const std::vector<EventVariant>& eventVariants() {
    // Built once, on the first call; keep it constant, since adding to the vector could move its
    // entries and break the pointers given out.
    static const std::vector<EventVariant> variants = build();
    return variants;
}

const EventVariant* findVariant(std::string_view name) {
    const auto& all = eventVariants();
    const auto found = std::find_if(all.begin(), all.end(), [&](const EventVariant& v) { return v.name == name; });
    // An unknown name gives null, which the scene takes as an event driven by its own fields.
    return found == all.end() ? nullptr : &*found;
}

}  // namespace Rux2App::TownEvent
