/*
 * Holds the six event stories as data: the actors and bubbles of each stage, plus a function that
 * writes the template's animation once the pictures can be looked up. Script collects tracks by
 * object path into one clip, and the helpers for hops, bobs, jumps, chests and stars supply its
 * keys. Times are seconds from the start of the clip, so poses, lines and chest must agree on the
 * same moments. Object and marker names, and the sound waits, are matched in the event variants.
 * storyOf builds the whole set on its first call and hands out references to it.
 */
#include "scenes/town/event/town_event_stories.h"

#include <algorithm>
#include <map>

namespace Rux2App::TownEvent {
namespace {

using engine::Align;
using engine::AnimationClip;
using engine::Channel;
using engine::ClipKey;
using engine::Vec2;

/// A time and a point.
struct At {
    float t, x, y;
};
using Path = std::vector<At>;
/// A window of time.
struct Span {
    float from, to;
};
// Far beyond the longest clip here (22.2 s). A span that ends at this value gets no off key, so
// its object stays on to the end.
constexpr float kForever = 1e6f;

/// Switch keys: off at 0, on during each span.
std::vector<std::pair<float, bool>> switches(std::vector<Span> spans) {
    // The loop compares a span with the last key alone, so the spans have to come in order of
    // their start.
    std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.from < b.from; });
    // For {0.6, 2.3}, {2.3, 3.3}, {3.8, kForever} the keys become off at 0, on at 0.6, off at 3.3
    // and on at 3.8.
    std::vector<std::pair<float, bool>> keys{{0, false}};
    for (const Span& span : spans) {
        // A span that starts as the last ends keeps the object on.
        if (keys.size() > 1 && !keys.back().second && keys.back().first >= span.from) {
            // Dropping the last off key joins both spans. The size test spares the first key: a
            // span that starts at 0 would otherwise remove it here and leave nothing to turn the
            // object on.
            keys.pop_back();
        } else if (span.from == 0) {
            // Reuses the key at 0, so that there are not two keys with opposite states for one
            // time.
            keys.back().second = true;
        } else {
            keys.emplace_back(span.from, true);
        }
        if (span.to < kForever) keys.emplace_back(span.to, false);
    }
    return keys;
}

/// Writes the tracks of one story, in seconds and stage units.
class Script {
public:
    explicit Script(float length) {
        clip_.name = "story";
        clip_.length = length;
    }

    Script& moves(const std::string& path, const Path& points) {
        std::vector<ClipKey> keys;
        for (const At& p : points) keys.push_back({p.t, {p.x, p.y, 0, 0}, nullptr});
        clip_.key(path, Channel::Position, std::move(keys));
        return *this;
    }
    // Width and height share one factor, while depth stays at 1.
    Script& scales(const std::string& path, const std::vector<std::pair<float, float>>& sizes) {
        std::vector<ClipKey> keys;
        for (const auto& [t, s] : sizes) keys.push_back({t, {s, s, 1, 0}, nullptr});
        clip_.key(path, Channel::Scale, std::move(keys));
        return *this;
    }
    // The angle travels in the first slot of the key; the other three are unused zeros.
    Script& turns(const std::string& path, const std::vector<std::pair<float, float>>& degrees) {
        std::vector<ClipKey> keys;
        for (const auto& [t, d] : degrees) keys.push_back({t, {d, 0, 0, 0}, nullptr});
        clip_.key(path, Channel::Rotation, std::move(keys));
        return *this;
    }
    /// White at these opacities.
    Script& fades(const std::string& path, const std::vector<std::pair<float, float>>& alphas) {
        std::vector<ClipKey> keys;
        for (const auto& [t, a] : alphas) keys.push_back({t, {1, 1, 1, a}, nullptr});
        clip_.key(path, Channel::Color, std::move(keys));
        return *this;
    }
    Script& shows(const std::string& path, std::vector<Span> spans) {
        clip_.active(path, switches(std::move(spans)));
        return *this;
    }
    /// Each line lights its marker ("Text1" …) during its span; the bubble's marker parent is on while any is.
    Script& says(const std::string& parent, const std::vector<std::pair<int, Span>>& lines) {
        // A marker may speak more than once. Grouping its spans first gives it one switch track
        // that holds them all.
        std::map<int, std::vector<Span>> byMarker;
        std::vector<Span> all;
        for (const auto& [marker, span] : lines) {
            byMarker[marker].push_back(span);
            all.push_back(span);
        }
        for (auto& [marker, spans] : byMarker) shows(parent + "/Text" + std::to_string(marker), spans);
        // Lines that follow without a gap merge in switches, so the parent does not blink between
        // them; a pause between lines turns it off.
        return shows(parent, all);
    }
    Script& pictures(const std::string& path, std::vector<std::pair<float, engine::SpritePtr>> keys) {
        clip_.sprites(path, std::move(keys));
        return *this;
    }
    // Moves the clip out, so the script is spent after this call.
    AnimationClip done() { return std::move(clip_); }

private:
    AnimationClip clip_;
};

/// Hops along the ground from one x to another, `count` hops of `height`.
Path hopping(float t0, float t1, float x0, float x1, float y, float height, int count) {
    // Even points lie on the ground and odd ones at the top. hopping(0, 2.8, 1150, 360, -140, 70,
    // 4) gives nine points 0.35 s apart, the first top at x 1051.25, y -70. `count` must be at
    // least 1, since it divides.
    Path points;
    for (int i = 0; i <= 2 * count; ++i) {
        const float k = float(i) / float(2 * count);
        points.push_back({t0 + (t1 - t0) * k, x0 + (x1 - x0) * k, i % 2 ? y + height : y});
    }
    return points;
}

/// Bobs up and down in the air about one place.
Path bobbing(float t0, float t1, float x, float y, float height, float period = 0.8f) {
    Path points;
    int i = 0;
    // One key each half period, low first: from 2.8 with the default period the body is low at
    // 2.8, high at 3.2 and low at 3.6. The period must be above zero or the loop would not end.
    for (float t = t0; t <= t1; t += period / 2, ++i) points.push_back({t, x, i % 2 ? y + height : y});
    return points;
}

Path operator+(Path a, const Path& b) {
    // Points are appended as they come, not sorted. A part that starts where the last one ended
    // makes the figure stand still in between.
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

/// One jump on the spot at `t`.
Path jump(float t, float x, float y, float height = 60) {
    // Lasts 0.3 s and ends on the point where it began, so it can be added to a path without
    // shifting the figure.
    return {{t, x, y}, {t + 0.15f, x, y + height}, {t + 0.3f, x, y}};
}

/// The closed chest during `closed`, then the open one, which swells as it springs open.
void chests(Script& s, Span closed, Vec2 at) {
    // One chest goes off at the very moment the other comes on, so the two are not seen together
    // and leave no gap.
    s.shows("takara", {closed}).shows("takara_op", {{closed.to, kForever}});
    // The closed chest's own path is left to the caller. It must end at `at`, or the chest would
    // leap as it opens.
    s.moves("takara_op", {{0, at.x, at.y}});
    s.scales("takara_op", {{closed.to, 0.9f}, {closed.to + 0.2f, 1.12f}, {closed.to + 0.45f, 1}});
}

/// Stars that burst out from the chest to four corners around it.
void starBurst(Script& s, float t, Vec2 from, float spin) {
    const Vec2 to[] = {{-260, 120}, {-40, 230}, {180, 160}, {60, -20}};
    for (int i = 0; i < 4; ++i) {
        const std::string star = "star" + std::to_string(i + 1);
        // The corners are offsets from the chest: from (-150, -255) the first star flies to (-410,
        // -135) in half a second.
        s.moves(star, {{t, from.x, from.y}, {t + 0.5f, from.x + to[i].x, from.y + to[i].y}});
        s.scales(star, {{t, 0}, {t + 0.35f, 1.2f}, {t + 0.6f, 0.9f}, {t + 1.2f, 1}});
        // Neighbouring stars turn opposite ways: with a spin of 200 the first goes to 200 degrees
        // and the second to -200.
        s.turns(star, {{t, 0}, {t + 2, spin * float(i % 2 ? -1 : 1)}});
    }
}

constexpr float kGround = -140;
// Where the chest comes to rest. ev99 takes only the x from here and has its own height.
constexpr Vec2 kChest{-150, -255};

Story easter() {
    Story story;
    // With " (1)" these are the stage's objects; the clip below moves the template's objects,
    // which lack the suffix.
    story.actors = {{"color_bi (1)", "egg_big", {250, 316}},
                    {"color_no (1)", "hoplin_no", {380, 380}},
                    {"color_yo (1)", "hoplin_yo", {380, 380}},
                    {"color_wo (1)", "hoplin_wo", {380, 380}},
                    {"color_cl (1)", "egg_cluster", {460, 265}}};
    story.bubbles = {{"fuki", {360, 250}, {640, 190}, 0}};
    story.clip = [](const PictureOf&) {
        Script s(11.2f);
        const Path hoplin =
            hopping(0, 2.8f, 1150, 360, kGround, 70, 4) + jump(3.8f, 360, kGround) + jump(10.2f, 360, kGround, 80);
        // The three poses share one path, so changing the picture does not shift the figure, even
        // in the middle of a jump.
        for (const char* pose : {"color_no", "color_yo", "color_wo"}) s.moves(pose, hoplin);
        // Together the spans cover the whole clip without a gap: no to 3.8, yo to 5.8, no to 7.8,
        // wo to 10.2, then yo.
        s.shows("color_no", {{0, 3.8f}, {5.8f, 7.8f}}).shows("color_yo", {{3.8f, 5.8f}, {10.2f, kForever}});
        s.shows("color_wo", {{7.8f, 10.2f}});
        // The eggs pop out of the grass one hop at a time.
        s.shows("color_cl", {{3, kForever}}).moves("color_cl", {{0, 640, -330}});
        // The steps at 3, 3.34, 3.68 and 4.02 are also the first four times in this event's sound
        // schedule; change both together.
        s.scales("color_cl", {{3, 0}, {3.34f, 0.5f}, {3.68f, 0.8f}, {4.02f, 1.15f}, {4.3f, 1}});
        // A big egg drops in, wobbles, and turns out to hold the chest.
        s.shows("color_bi", {{6.2f, 9}});
        s.moves("color_bi",
                {{6.2f, kChest.x, 800}, {6.8f, kChest.x, -215}, {7, kChest.x, -180}, {7.2f, kChest.x, -215}});
        // The wobble ends upright at 9, when the egg goes off and the chest takes its place.
        s.turns("color_bi", {{7.2f, 0}, {7.6f, 9}, {8, -9}, {8.4f, 9}, {8.8f, -6}, {9, 0}});
        s.scales("takara", {{9, 0.4f}, {9.2f, 1.1f}, {9.4f, 1}}).moves("takara", {{0, kChest.x, kChest.y}});
        chests(s, {9, 10.2f}, kChest);
        // Marker numbers need not follow time: here the third speaks before the second.
        s.says("fuki",
               {{1, {1.2f, 3.6f}}, {3, {3.8f, 5.6f}}, {2, {5.8f, 7.8f}}, {4, {7.9f, 10.1f}}, {5, {10.2f, kForever}}});
        return s.done();
    };
    return story;
}

Story ev99() {
    Story story;
    story.actors = {{"zel (1)", "zel", {340, 340}},         {"zel_sa (1)", "zel_sa", {340, 340}},
                    {"zel_ku (1)", "zel_ku", {340, 340}},   {"quil (1)", "quil", {380, 380}},
                    {"quil_sa (1)", "quil_sa", {380, 380}}, {"quil_hp (1)", "quil_hp", {380, 380}}};
    story.bubbles = {{"fukiL1", {600, 230}, {500, 190}, 0}, {"fukiL2", {110, 250}, {500, 190}, 0}};
    story.clip = [](const PictureOf&) {
        Script s(22.2f);
        const Path quil = hopping(0, 2, 1150, 600, kGround, 50, 3) + jump(2.2f, 600, kGround, 70) +
                          jump(2.47f, 600, kGround, 70) + jump(2.74f, 600, kGround, 70) + jump(7.2f, 600, kGround, 90) +
                          jump(20.3f, 600, kGround, 80);
        const Path zel = hopping(0.4f, 2.4f, 1250, 110, -160, 40, 4) + jump(9.5f, 110, -160, 70) +
                         Path{{13.8f, 110, -160}, {14.1f, 90, -160}, {14.4f, 130, -160}, {14.7f, 110, -160}};
        // As in easter, the poses of one figure share its path and only their switches differ.
        for (const char* pose : {"quil", "quil_sa", "quil_hp"}) s.moves(pose, quil);
        for (const char* pose : {"zel", "zel_sa", "zel_ku"}) s.moves(pose, zel);
        s.shows("quil", {{0, 7.2f}, {9.5f, 15.8f}, {18, 20.3f}}).shows("quil_sa", {{7.2f, 9.5f}});
        s.shows("quil_hp", {{15.8f, 18}, {20.3f, kForever}});
        s.shows("zel", {{0, 9.5f}, {11.8f, 13.8f}, {15.8f, kForever}}).shows("zel_sa", {{9.5f, 11.8f}});
        s.shows("zel_ku", {{13.8f, 15.8f}});
        // The chest falls from the sky and bumps down on the stage.
        s.moves("takara",
                {{16.4f, kChest.x, 800}, {17.4f, kChest.x, -262}, {17.6f, kChest.x, -225}, {17.8f, kChest.x, -262}});
        // The point repeats the last key of the fall above, because the chest rests at -262 here
        // and not at the shared height.
        chests(s, {16.4f, 20.3f}, {kChest.x, -262});
        // The two bubbles take turns from 2.9 on, each line starting as the other's ends: 2.9 to 5
        // here, 5 to 7.2 there, and so on. Moving one time means moving its partner, and often a
        // pose as well.
        s.says("fuki＿quil",
               {{1, {2.9f, 5}}, {2, {7.2f, 9.5f}}, {3, {11.8f, 13.8f}}, {4, {15.8f, 18}}, {5, {20.3f, kForever}}});
        s.says("fuki_zel", {{1, {5, 7.2f}}, {2, {9.5f, 11.8f}}, {3, {13.8f, 15.8f}}, {4, {18, 20.3f}}});
        return s.done();
    };
    return story;
}

Story fantasy() {
    Story story;
    for (const char* pose : {"fpikoran_no", "fpikoran_non", "fpikoran_yo", "fpikoran_si", "fpikoran_siy"})
        story.actors.push_back({pose, pose, {380, 380}});
    story.bubbles = {{"fuki", {360, 260}, {660, 200}, 0}};
    story.markerTexts = {{"fuki/Text1", "Hello! I'm Pikoran,\nthe little star dragon.", Align::Start},
                         {"fuki/Text2", "Abra-cada-twinkle…\na spell just for you!", Align::Centre},
                         {"fuki/Text3", "Phew, what big magic!\nIt's all yours.", Align::End}};
    story.clip = [](const PictureOf&) {
        Script s(9.2f);
        // The flight ends and the bobbing begins at the same point at 2.8, so the join does not
        // show.
        const Path flight =
            Path{{0, 1100, 520}, {1.4f, 700, 200}, {2.8f, 360, -110}} + bobbing(2.8f, 9.2f, 360, -110, 24);
        for (const char* pose : {"fpikoran_no", "fpikoran_non", "fpikoran_yo", "fpikoran_si", "fpikoran_siy"})
            s.moves(pose, flight);
        // Only this pose needs the tilt, since the others first show after the flight has levelled
        // out at 2.8.
        s.turns("fpikoran_no", {{0, -14}, {2.8f, 0}});
        s.shows("fpikoran_no", {{0, 3}}).shows("fpikoran_yo", {{3, 4.1f}, {8, kForever}});
        s.shows("fpikoran_si", {{4.1f, 5.2f}}).shows("fpikoran_siy", {{5.2f, 6.6f}}).shows("fpikoran_non", {{6.6f, 8}});
        // The chest appears in a twirl where the spell lands.
        s.moves("takara", {{0, kChest.x, kChest.y}});
        // A full turn ends upright, so the chest stands straight from 6.8 on, well before it opens
        // at 8.
        s.scales("takara", {{6, 0}, {6.8f, 1.1f}, {7.1f, 1}}).turns("takara", {{6, 0}, {6.8f, 360}});
        chests(s, {6, 8}, kChest);
        s.says("fuki", {{1, {1, 4}}, {2, {4.1f, 6.6f}}, {3, {6.8f, kForever}}});
        return s.done();
    };
    return story;
}

Story halloween() {
    Story story;
    story.actors = {{"Gourdelle", "coach", {560, 490}},
                    {"Gourdelle/chara", "purrl_pu", {190, 190}},
                    {"kemuri1", "kemuri", {420, 336}}};
    for (int i = 1; i <= 4; ++i) story.actors.push_back({"kemuri_s" + std::to_string(i), "kemuri", {170, 136}});
    story.bubbles = {{"fuki", {380, 360}, {620, 180}, 0}};
    story.markerTexts = {{"fuki_purrl/Text1", "Trick or treat!\nIt's me, Purrl!", Align::Start},
                         {"fuki_purrl/Text2", "Gourdelle brought you\nsomething spooky-sweet…", Align::Centre},
                         {"fuki_purrl/Text3", "Happy Halloween!", Align::End}};
    // The rider is one object whose picture changes, not one object for each pose, so its picture
    // has to be copied along.
    story.pictureSources = {"Gourdelle/purrl_no"};
    // The smoke fades through its colour; copying the pose alone would lose the fade.
    story.colourSources = {"kemuri1", "kemuri_s1", "kemuri_s2", "kemuri_s3", "kemuri_s4"};
    story.clip = [](const PictureOf& picture) {
        Script s(10.5f);
        s.shows("Gourdelle", {{0, kForever}}).moves("Gourdelle", {{0, 1300, -60}, {3, 380, -60}});
        s.turns("Gourdelle",
                {{0, 0}, {0.5f, 4}, {1, -4}, {1.5f, 4}, {2, -4}, {2.5f, 3}, {3, 0}, {3.3f, -5}, {3.6f, 0}});
        // One key is enough: the point is relative to the coach, which carries the rider along.
        s.moves("Gourdelle/purrl_no", {{0, 0, 8}});
        s.pictures("Gourdelle/purrl_no", {{0, picture("purrl_pu")},
                                          {3.5f, picture("purrl_no")},
                                          {5.5f, picture("purrl_yo")},
                                          {7, picture("purrl_no")},
                                          {9.85f, picture("purrl_yo")}});
        // A puff of smoke as the coach stops, and another as the chest opens.
        const auto puff = [&s](const std::string& name, Vec2 from, Vec2 to, float t, float size) {
            // Stays on 0.1 s longer than the fade takes, so the smoke is already clear when it is
            // switched off.
            s.shows(name, {{t, t + 1.6f}});
            s.moves(name, {{t, from.x, from.y}, {t + 1.5f, to.x, to.y}});
            s.scales(name, {{t, size * 0.5f}, {t + 1.5f, size * 1.4f}});
            s.fades(name, {{t, 0}, {t + 0.15f, 1}, {t + 1.5f, 0}});
        };
        puff("kemuri1", {380, -120}, {380, 40}, 3, 1);
        // Each small puff starts nearer to the coach and drifts out to its spot: the first goes
        // from (320, -60) to (180, 40). They start 0.1 s apart.
        const Vec2 spots[] = {{-200, 40}, {200, 60}, {-160, 220}, {180, 240}};
        for (int i = 0; i < 4; ++i)
            puff("kemuri_s" + std::to_string(i + 1), {380 + spots[i].x * 0.3f, -60}, {380 + spots[i].x, spots[i].y},
                 3 + 0.1f * float(i), 1);
        // The chest tumbles out of the coach's door.
        s.moves("takara", {{7.2f, 380, -200}, {7.6f, 130, 120}, {8, kChest.x, kChest.y}});
        // Growing and turning both finish at 8, as the chest lands, so it arrives upright and at
        // full size.
        s.scales("takara", {{7.2f, 0.3f}, {8, 1}}).turns("takara", {{7.2f, 0}, {8, -360}});
        chests(s, {7.2f, 9.85f}, kChest);
        s.says("fuki_purrl", {{1, {3.5f, 5.5f}}, {2, {5.5f, 7.8f}}, {3, {9.85f, kForever}}});
        return s.done();
    };
    return story;
}

/// Purrl and Myjingle share a stage plan: a pose each for normal, glad and puffed up, and four stars.
Story withStars(const std::string& who, std::vector<Span> normal, std::vector<Span> glad, std::vector<Span> puffed,
                std::vector<MarkerText> lines) {
    Story story;
    for (const char* pose : {"_no", "_yo", "_pu"}) story.actors.push_back({who + pose, who + pose, {380, 380}});
    for (int i = 1; i <= 4; ++i) story.actors.push_back({"star" + std::to_string(i), "star", {110, 110}});
    story.bubbles = {{"fuki_" + who, {360, 250}, {620, 190}, 0}};
    story.markerTexts = std::move(lines);
    // The lists are captured by copy, because the clip is made after this function has returned.
    story.clip = [who, normal, glad, puffed](const PictureOf&) {
        // The name picks the flying plan or the hopping one. The spans passed in must fit the
        // fixed times of that plan, such as the chest opening at 10.4 or at 3.8.
        const bool bird = who == "myjingle";
        Script s(bird ? 11.4f : 5.4f);
        const Path path =
            bird ? Path{{0, 1100, 480}, {1.4f, 700, 200}, {2.6f, 360, -110}} + bobbing(2.6f, 11.4f, 360, -110, 30, 0.6f)
                 : hopping(0, 1.5f, 1100, 360, kGround, 50, 3) + jump(3.3f, 360, kGround, 90);
        for (const char* pose : {"_no", "_yo", "_pu"}) s.moves(who + pose, path);
        s.shows(who + "_no", normal).shows(who + "_yo", glad).shows(who + "_pu", puffed);
        if (bird) {
            // Each ring of the bell lights a star; they all come back when the chest opens.
            const Vec2 at[] = {{120, 260}, {380, 330}, {600, 240}, {-150, 60}};
            for (int i = 0; i < 4; ++i) {
                const std::string star = "star" + std::to_string(i + 1);
                // The stars light at 3, 3.3, 3.6 and 3.9, but all go out together at 5.5.
                const float t = 3 + 0.3f * float(i);
                s.shows(star, {{t, 5.5f}, {10.4f, kForever}}).moves(star, {{0, at[i].x, at[i].y}});
                // The second set of keys starts from nothing at 10.4, just as the star is switched
                // on again.
                s.scales(star, {{t, 0}, {t + 0.2f, 1.3f}, {t + 0.4f, 1}, {10.4f, 0}, {10.7f, 1.3f}, {11, 1}});
                s.turns(star, {{0, 0}, {11.4f, 180.f * float(i % 2 ? -1 : 1)}});
            }
            s.moves("takara", {{9, kChest.x, 800},
                               {9.6f, kChest.x, kChest.y},
                               {9.8f, kChest.x, kChest.y + 30},
                               {10, kChest.x, kChest.y}});
            chests(s, {9, 10.4f}, kChest);
            s.says("fuki_" + who, {{1, {3, 5.5f}}, {2, {5.5f, 8}}, {3, {8.4f, kForever}}});
        } else {
            // Stars and closed chest both appear at 3.3; the chest reaches full size at 3.7 and
            // opens at 3.8.
            for (int i = 1; i <= 4; ++i) s.shows("star" + std::to_string(i), {{3.3f, kForever}});
            starBurst(s, 3.3f, kChest, 200);
            s.moves("takara", {{0, kChest.x, kChest.y}}).scales("takara", {{3.3f, 0}, {3.55f, 1.15f}, {3.7f, 1}});
            chests(s, {3.3f, 3.8f}, kChest);
            s.says("fuki_" + who, {{1, {0.6f, 2.3f}}, {2, {2.3f, 3.3f}}, {3, {3.8f, kForever}}});
        }
        return s.done();
    };
    return story;
}

std::map<std::string, Story> stories() {
    std::map<std::string, Story> all;
    // The keys must equal the names of the event variants; a name that differs would get the empty
    // story.
    all["easter"] = easter();
    all["ev99"] = ev99();
    all["fantasy"] = fantasy();
    all["halloween"] = halloween();
    // The puffed pose fills 2.3 to 3.3, between normal and glad, so that one pose is on at any
    // time.
    all["plumo1"] = withStars("purrl", {{0, 2.3f}}, {{3.3f, kForever}}, {{2.3f, 3.3f}},
                              {{"fuki_purrl/Text1", "Purr… hello there!"},
                               {"fuki_purrl/Text2", "Now where did I\nput it…?"},
                               {"fuki_purrl/Text3", "Found it!\nIt's for you!"}});
    all["plumo2"] = withStars("myjingle", {{0, 3}, {5.5f, 8}}, {{3, 5.5f}, {10.4f, kForever}}, {{8, 10.4f}},
                              {{"fuki_myjingle/Text1", "Ring-a-ling!\nI'm Myjingle!"},
                               {"fuki_myjingle/Text2", "I sing a jingle\nfor every new friend."},
                               {"fuki_myjingle/Text3", "Hmm-hmm… here's a gift,\ntra-la-la!"}});
    return all;
}

}  // namespace

const Story& storyOf(const std::string& event) {
    static const std::map<std::string, Story> all = stories();
    // Shared by all unknown names. Its `clip` holds no function, so test it before calling.
    static const Story none;
    const auto found = all.find(event);
    // Both objects are static and constant, so the reference stays good while the program runs.
    return found == all.end() ? none : found->second;
}

}  // namespace Rux2App::TownEvent
