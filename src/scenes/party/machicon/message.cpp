/*
 * Picks what the host and the characters say, and moves the host's face to match. The speech
 * methods draw from fixed tables through the party's random stream; `JikkyouMesDisp` also stores
 * the face that goes with the drawn line. `update` advances three step counters from the frame
 * time and then calls `animateFace`, which turns the stored face and the counters into a sprite, a
 * mirror and an offset on both face objects. Surprise is the exception: its movement runs in two
 * routines that start when the face appears and are stopped when it changes.
 */
#include "scenes/party/machicon/message.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/ui/image.h"
#include "frame/model/random_streams.h"

namespace Rux2App::MachiCon {
namespace {

using Face = JikkyouImageTable;

using Line = HostLine;

// The host's lines, quoted as the host says them, odd spacing included.
const std::vector<std::vector<Line>> situations = {
    {{"Ladies and gentlemen!\nWelcome to the Nuv ♥ Party!", Face::GUIDE},
     {"A place to connect…\nWelcome to the Nuv ♥ Party!", Face::GUIDE},
     {"Are you excited?\nThe Nuv ♥ Party begins!", Face::GUIDE}},
    {{"The party starts with the arrival of this\ncool Nuvlet!", Face::HAPPY},
     {"Let's hope we meet some great\nNuvlet characters!", Face::HAPPY}},
    {{"Who will be next?", Face::NORMAL}, {"That's an interesting Nuvlet!\nLet's see who's next!", Face::SMILE}},
    {{"Next is a cute princess!", Face::HAPPY}, {"Sorry to keep you waiting!\nHere are the girls!", Face::HAPPY}},
    {{"So funny and amazing!\nLet's meet the next one!", Face::SMILE},
     {"This is the one!\nA really cute one's arrived!", Face::SMILE}},
    {{"Let's start the Nuv ♥ Party\nwith this group!", Face::HAPPY}, {"It's discussion time!", Face::GUIDE}},
    {{"What do you think?", Face::NORMAL}, {"Who should you choose?", Face::NORMAL}},
    {{"Time to see what others are thinking!", Face::HAPPY}, {"Ready?\nLet's see what they think!", Face::SMILE}},
    {{"Oh, look!\nThey're explaining what they want!", Face::SURPRISE},
     {"Sometimes you have an instant\nconnection with another!", Face::SMILE},
     {"Let's hope this is the\nstart of a great couple ?", Face::HAPPY},
     {"Don't be nervous.  Have fun!", Face::GUIDE},
     {"What are you excited about?\nThis is so fun!", Face::TROUBLE}},
    {{"Are you ready? It's time to choose!", Face::HAPPY},
     {"I can't wait!\nIt's time to see who everyone chooses!", Face::HAPPY}},
    {{"There they are!!\nDecision time!", Face::SMILE}, {"Will my choice choose me, too?", Face::NORMAL}},
    {{"How exciting, we have a challenger!", Face::SURPRISE}, {"The path of love is so……! ", Face::SURPRISE}},
    {{"Congratulations!\nWe have a new couple!", Face::HAPPY},
     {"Wow! A match was made!\nNobody was expecting that!", Face::SMILE}},
    {{"Well, well...\nThis is a surprise!", Face::SURPRISE}, {"Sorry, not a match!", Face::CRY}},
    {{"Looking forward to seeing you again!", Face::SMILE}, {"I'm Pindle! Let's meet up again!", Face::SMILE}},
};

/// Row 0 Japanese, row 1 English.
using Grid = std::array<std::vector<const char*>, 2>;

// The Japanese row carries the placeholder for the speaker's ending and the English row has none,
// so the ending changes nothing in English.
const Grid SoudanTimeMesManType01{
    {{"このコと なかよくしたい（＋語尾）", "このコが きになる（＋語尾）", "このコを みているとドキドキする（＋語尾）"},
     {"I think I might like this girl", "I'm interested in this girl", "My heart flutters when I see this girl"}}};
const Grid SoudanTimeMesWomanType01{
    {{"このコと なかよくしたい（＋語尾）", "このコが きになる（＋語尾）", "このコを みているとドキドキする（＋語尾）"},
     {"I'm sure I'll fall in love with him", "I want to be in love with him", "I want to be friends with him"}}};
const Grid SoudanTimeMesManType02{
    {{"このコのこと どうおもう？", "このコと デートにいきたいな", "このコと なかよくなりたいな"},
     {"How does this Nuv make you feel?", "What do you think about going out with this Nuv?",
      "How about spending time with this Nuv?"}}};
const Grid SoudanTimeMesWomanType02{
    {{"このコのこと どうおもう？", "このコと デートにいけたらいいな", "このコと なかよくなりたいな"},
     {"What do you think of this Nuv?", "How does a date with this Nuv sound?",
      "How about getting to know this Nuv?"}}};
const Grid KokuhakuAttackMesType01{
    {{"すきです！けっこんしたい（＋語尾）", "ひとめぼれ・・・けっこんしたい（＋語尾）",
      "もう あなたしかいない（＋語尾）", "あなたを しあわせにしたい（＋語尾）", "いっしょになってほしい（＋語尾）"},
     {"I want to marry you.", "I fell in love at first sight...\nI want to marry you.", "You are the only one.",
      "I want to make you happy.", "I want you to hang out with me."}}};
const Grid KokuhakuReturnMesType01{
    {{"あなたと いっしょにいたい（＋語尾）", "むねのドキドキが とまらない（＋語尾）",
      "あなたと けっこんしたい（＋語尾）", "なかよくしてほしい（＋語尾）", "かんげきしちゃった（＋語尾）"},
     {"I want to spend time with you.", "I can't stop my heart fluttering", "I want to marry you", "I am so Happy!",
      "I was moved."}}};
const Grid KokuhakuReturnMesType02{
    {{"あきらめてほしい（＋語尾）", "ほかに すきなあいてがいる（＋語尾）", "すこし かんがえたい（＋語尾）",
      "おともだちならいい（＋語尾）", "あなたと けっこんできない（＋語尾）"},
     {"I'm sorry, I'm not interested", "There's someone else I like", "I need to think for a while",
      "I don't mind just being friends", "I can't marry you."}}};

/// -1 (no toy language known) reads as English; anything else out of range too.
int rowOf(int lang) {
    return lang == 0 ? 0 : 1;
}

// The draw runs over the chosen row's own size, so the two languages may hold different numbers of
// lines, but a row must not be empty.
const char* pick(const Grid& grid, int lang) {
    const auto& row = grid[std::size_t(rowOf(lang))];
    return row[std::size_t(RandomStreams::party().range(0, int(row.size()) - 1))];
}

}  // namespace

// The text is set first because the copy reads back what it then holds; without the main text, the
// copy keeps its old line.
void showHostLine(const Handle<Text>& text, const Handle<Text>& copy, const std::string& line) {
    if (text) text->setText(line);
    if (copy && text) copy->setText(text->text());
}

std::optional<HostLine> pickHostLine(const std::vector<std::vector<HostLine>>& situations, JikkyouMesTable flag,
                                     int& lastFreeWalk) {
    // The enum value is used directly as the row number, so the rows of `situations` have to
    // follow the order of `JikkyouMesTable`. A value out of range, or an empty row, gives no line.
    const int index = int(flag);
    if (index < 0 || index >= int(situations.size()) || situations[std::size_t(index)].empty()) return std::nullopt;
    const auto& lines = situations[std::size_t(index)];
    int i = RandomStreams::party().range(0, int(lines.size()) - 1);
    // The moments of the free walk come round again and again: never the same line twice running.
    if (flag == JikkyouMesTable::JikkyouMesDisp09 && lines.size() > 1) {
        while (i == lastFreeWalk) i = RandomStreams::party().range(0, int(lines.size()) - 1);
        // `Message` starts this at 0, so its first free walk line is never entry 0: of five lines,
        // that draw ends on 1 to 4. A row of one line skips the redraw, which could otherwise
        // never end.
        lastFreeWalk = i;
    }
    return lines[std::size_t(i)];
}

// With the ending "ぴょん", "なかよくしてほしい（＋語尾）" becomes "なかよくしてほしいぴょん". A line without the placeholder
// comes back unchanged, and an empty ending just removes it.
std::string replaceGobi(std::string line, const std::string& gobi) {
    static const std::string placeholder = "（＋語尾）";
    for (std::size_t at = line.find(placeholder); at != std::string::npos; at = line.find(placeholder, at)) {
        line.replace(at, placeholder.size(), gobi);
        // The search goes on after the inserted ending, so an ending that itself holds the
        // placeholder cannot keep the loop running forever.
        at += gobi.size();
    }
    return line;
}

// One draw decides the line, both plates and the face together; with no line, the plates are
// hidden and the face falls back to normal. The face objects follow at the next `animateFace`,
// from `update` or `showFace`.
void Message::JikkyouMesDisp(JikkyouMesTable flag) {
    const std::optional<HostLine> line = pickHostLine(situations, flag, JikkyouMesDisp09Flag);
    if (EventJikkyou1) EventJikkyou1->setActive(line.has_value());
    if (EventJikkyou2) EventJikkyou2->setActive(line.has_value());
    showHostLine(EventJikkyouText, EventJikkyouText2, line ? line->text : "");
    jikkyouCharaAnimeNumber = line ? line->face : Face::NORMAL;
}

void Message::SoudanMesDisp(SoudanMesTable flag, const std::string& gobi, int lang) {
    if (!EventSoudanText) return;
    const Grid* grid = nullptr;
    switch (flag) {
        case SoudanMesTable::SoudanMesDispMan1: grid = &SoudanTimeMesManType01; break;
        case SoudanMesTable::SoudanMesDispWoman1: grid = &SoudanTimeMesWomanType01; break;
        case SoudanMesTable::SoudanMesDispMan2: grid = &SoudanTimeMesManType02; break;
        case SoudanMesTable::SoudanMesDispWoman2: grid = &SoudanTimeMesWomanType02; break;
        default: break;
    }
    if (!grid) {
        EventSoudanText->setText("");
        EventSoudanText->node().setActive(false);
        return;
    }
    // The host's own questions are said as they stand; only the character's words take its ending.
    const bool ownWords = flag == SoudanMesTable::SoudanMesDispMan1 || flag == SoudanMesTable::SoudanMesDispWoman1;
    const std::string line = pick(*grid, lang);
    EventSoudanText->setText(ownWords ? replaceGobi(line, gobi) : line);
    EventSoudanText->node().setActive(true);
}

std::string Message::KokuhakuMesDispMan(const std::string& gobi, int lang) {
    return replaceGobi(pick(KokuhakuAttackMesType01, lang), gobi);
}

std::string Message::KokuhakuMesDisp(KokuhakuMesTable flag, const std::string& gobi, int lang) {
    if (flag == KokuhakuMesTable::KokuhakuMesDispOK) return replaceGobi(pick(KokuhakuReturnMesType01, lang), gobi);
    if (flag == KokuhakuMesTable::KokuhakuMesDispNo) return replaceGobi(pick(KokuhakuReturnMesType02, lang), gobi);
    return "";
}

void Message::KokuhakuCurtainJikkyouOnOff(bool flag) {
    if (EventJikkyouPindi2) EventJikkyouPindi2->setActive(flag);
}

void Message::update() {
    // Taking off the step instead of zeroing keeps the remainder, so the rhythm does not drift:
    // 0.48 seconds plus a frame of 0.05 steps the counter and leaves 0.03. A long frame still
    // gives one step, and the rest is caught up in the following frames.
    countBaseTime1 += Time::delta;
    if (countBaseTime1 >= 0.5f) {
        countBaseTime1 -= 0.5f;
        ++countTime1;
        // Runs from 0 to 10 and wraps, because it indexes the two 11-entry tables of the normal
        // face; a full round lasts 5.5 seconds.
        countTime2 = countTime2 == 10 ? 0 : countTime2 + 1;
    }
    countBaseTime2 += Time::delta;
    if (countBaseTime2 >= 0.2f) {
        countBaseTime2 -= 0.2f;
        ++countTime3;
    }
    animateFace();
}

void Message::restPose() {
    if (EventJikkyouPindi1) {
        EventJikkyouPindi1->setLocalScale(Pindi1Rest.scale);
        EventJikkyouPindi1->setLocalPosition(Pindi1Rest.position);
        EventJikkyouPindi1->setLocalEulerAngles({0, 0, 0});
    }
    if (EventJikkyouPindi2) {
        EventJikkyouPindi2->setLocalScale(Pindi2Rest.scale);
        EventJikkyouPindi2->setLocalPosition(Pindi2Rest.position);
        EventJikkyouPindi2->setLocalEulerAngles({0, 0, 0});
    }
}

/// `lift` 1 is up, -1 down, 0 at rest.
void Message::showSprite(int index, bool mirror, int lift) {
    const SpritePtr sprite =
        index >= 0 && index < int(EventJikkyouImage.size()) ? EventJikkyouImage[std::size_t(index)] : nullptr;
    const auto apply = [&](const Handle<Node>& face, const FacePose& pose) {
        if (!face) return;
        if (auto* image = face->get<Image>()) image->sprite = sprite;
        Vec3 scale = pose.scale;
        // A negative x scale mirrors the picture. The sign is worked out from the resting pose
        // again in each call, so mirroring does not pile up.
        if (mirror) scale.x = -scale.x;
        face->setLocalScale(scale);
        Vec3 at = face->localPosition();
        at.y = lift > 0 ? pose.up : lift < 0 ? pose.down : pose.position.y;
        // During a surprise the routines own the height; writing the resting y here would cancel
        // their movement in each frame.
        if (lift != 0 || jikkyouCharaAnimeNumber != Face::SURPRISE) face->setLocalPosition(at);
    };
    apply(EventJikkyouPindi1, Pindi1Rest);
    apply(EventJikkyouPindi2, Pindi2Rest);
}

void Message::animateFace() {
    const Face face = jikkyouCharaAnimeNumber;
    // The pose is reset in each frame except while a surprise is running. On the first surprise
    // frame the flag is still false, so both faces go to rest before the hop starts. On leaving,
    // the routines are stopped first, or they would go on moving a face that now shows something
    // else.
    if (!(face == Face::SURPRISE && SurpriseFlag)) {
        if (face != Face::SURPRISE && SurpriseFlag) {
            retImage.stop();
            retSprite.stop();
        }
        SurpriseFlag = false;
        restPose();
    }
    switch (face) {
        case Face::NORMAL: {
            // Steps 0 to 4 bob up and down and then rest, 5 to 9 repeat this mirrored, and step 10
            // rests unmirrored.
            static constexpr int lifts[11] = {1, -1, 1, -1, 0, 1, -1, 1, -1, 0, 0};
            static constexpr bool mirrors[11] = {false, false, false, false, false, true,
                                                 true,  true,  true,  true,  false};
            showSprite(5, mirrors[countTime2], lifts[countTime2]);
            break;
        }
        case Face::GUIDE: showSprite(countTime1 % 2 ? 4 : 5, false, 0); break;
        case Face::HAPPY: showSprite(countTime1 % 2 ? 6 : 5, false, 0); break;
        // Four half-second steps make one round: picture 2, picture 3, then 2 and 3 again
        // mirrored.
        case Face::SMILE: showSprite(countTime1 % 2 ? 3 : 2, countTime1 % 4 >= 2, 0); break;
        case Face::SURPRISE:
            showSprite(8, false, 0);
            if (!SurpriseFlag) {
                SurpriseFlag = true;
                retImage = startRoutine(SurpriseIdouLoopImage());
                retSprite = startRoutine(SurpriseIdouLoopSpriteRenderer());
            }
            break;
        case Face::CRY: {
            showSprite(9, false, 0);
            // Swings between -1 and 1 degree at each 0.2 second step. It has to follow `restPose`,
            // which zeroed the angle earlier in this call.
            const float tilt = countTime3 % 2 ? 1.f : -1.f;
            if (EventJikkyouPindi1) EventJikkyouPindi1->setLocalEulerAngles({0, 0, tilt});
            if (EventJikkyouPindi2) EventJikkyouPindi2->setLocalEulerAngles({0, 0, tilt});
            break;
        }
        case Face::TROUBLE: showSprite(7, countTime1 % 2 == 1, 0); break;
    }
}

// Moves a face through eight legs, each measured from the last target and run at its own speed in
// units per second. The offsets of both callers add up to 0, so the face ends where it rested.
Routine<> Message::surprise(Handle<Node> face, float baseY, std::array<float, 8> offsets, std::array<float, 8> speeds) {
    co_await seconds(0.1f);
    float target = baseY;
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        target += offsets[i];
        while (face) {
            Vec3 at = face->localPosition();
            at.y = moveTowards(at.y, target, speeds[i] * Time::delta);
            face->setLocalPosition(at);
            // Relies on `moveTowards` returning the target itself once a step reaches it; a near
            // miss would never end the leg.
            if (at.y == target) break;
            co_await nextFrame();
        }
        co_await nextFrame();
    }
    // The movement plays once. The routine then waits until another face, or the end of this
    // object, clears the flag.
    co_await until([this] { return !SurpriseFlag; });
}

Routine<> Message::SurpriseIdouLoopImage() {
    // From 253 the face goes to 283, 288, 283 and 253, then twice to 258 and back. The first leg,
    // 30 at 200 a second, takes about 0.15 seconds.
    return surprise(EventJikkyouPindi2, Pindi2Rest.position.y, {30, 5, -5, -30, 5, -5, 5, -5},
                    {200, 25, 25, 200, 50, 50, 50, 50});
}

Routine<> Message::SurpriseIdouLoopSpriteRenderer() {
    return surprise(EventJikkyouPindi1, Pindi1Rest.position.y, {7, 1, -1, -7, 0.5f, -0.5f, 0.5f, -0.5f},
                    {50, 10, 10, 50, 5, 5, 5, 5});
}

}  // namespace Rux2App::MachiCon
