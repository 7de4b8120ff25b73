// The confession round: the men step forward in slot order, rivals interrupt, the woman answers, a heart flies.
#include "scenes/party/machicon/party_confession.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "frame/manager_object.h"
#include "frame/model/player.h"
#include "frame/model/random_streams.h"
#include "frame/view/ui_function.h"

#include "scenes/party/machicon/party_show.h"
#include "scenes/party/machicon/party_tables.h"
#include "scenes/scene_parts.h"

namespace Rux2App::MachiCon {
namespace {

using Step = statusKokuhakuCount;

constexpr int rivalSound = 7, acceptJingle = 14, refuseJingle = 15, partyMusic = 11;
// Lies outside the slots 0 to 3, so a spent turn can't be mistaken for a man. `womanOf` answers 0
// for it, which is also a real woman's index, so test for `done` before asking about her.
constexpr int done = 255;

/// The man whose turn is `n` in the line-up; past its end every turn is done.
int manAt(const std::array<int, 4>& lineUp, int n) {
    return n >= 0 && n < 4 ? lineUp[std::size_t(n)] : done;
}

/// The woman that man `m` confesses to; none but the first for a man out of the line-up.
int womanOf(const std::array<int, 4>& choices, int m) {
    return m >= 0 && m < 4 ? choices[std::size_t(m)] : 0;
}
// Entry r stands for man r + 1. Man 0 needs no bit, because a rival always comes later in the
// line-up than the man whose turn it is.
constexpr int rivalBits[3] = {0x10, 0x20, 0x40};

// Lets step numbers be computed, as `first + 1` in `rivalStandsUp`, and still be stored as the
// enum.
Step step(int n) {
    return Step(n);
}

}  // namespace

// Slots 0 to 3 are the men and those from 4 up the women, who are flipped to face the other way.
// The sort order restarts in each group: slots 0 and 4 both get 1, slots 3 and 7 both get 4.
void PartyConfession::KokuhakuPositionInit() {
    for (int i = 0; i < PartyShow::memberCount; ++i) {
        show_.floor.CharaNuvegoFlipChange(i, i >= 4);
        show_.floor.posNuvego[std::size_t(i)] = {tables::kokuhakuLineUp[std::size_t(i)], 0};
        show_.floor.NuvletAnimeSet(i, MotionLabel::IDLE);
        if (Node* node = show_.floor.CharaNuvlet[std::size_t(i)].get())
            if (auto* canvas = node->get<Canvas>()) canvas->sortOrder = i % 4 + 1;
    }
}

// Turns the pairing's answers, one per woman, into two tables: which woman each man wants, and
// which man each woman takes. Target slots 4 to 7 become 0 to 3, and an answer outside that range
// is passed over. A man whom no answer names keeps the entry he already had.
void PartyConfession::KokuhakuTimeInit() {
    for (const PartyResultData::AnsData& ans : show_.prdata.ansList) {
        const int woman = ans.targetIndex - 4;
        if (woman < 0 || woman > 3) continue;
        const auto place = [&](int man) {
            if (man >= 0 && man < 4) KokuhakuManToWomanTable[std::size_t(man)] = woman;
        };
        // The first man and his rivals get the same woman. `KokuhakuRivalCheck` later finds the
        // rivals by that equality alone.
        place(ans.firstIndex);
        for (int rival : ans.rivalIndexs) place(rival);
        // Compared with men's slots in `LoveParamCheck`; a value that matches none of her suitors
        // means she refuses them all.
        KokuhakuSeikouNumber[std::size_t(woman)] = ans.successIndex;
    }
    kokuhakuTimeLoopCount = Step::kokuhakuCount000;
}

// Gives 0 to 3; add 4 for her slot on the floor. It holds during a turn, since the man is struck
// from `kokuhakuManTable` only after his turn has ended.
int PartyConfession::currentWoman() const {
    return womanOf(KokuhakuManToWomanTable, manAt(kokuhakuManTable, kokuhakuManNumber));
}

// Collects the later men who want the same woman. With the table {2, 1, 2, 2} and turn 0, men 2
// and 3 match, giving 0x20 | 0x40 = 0x60. The turn number serves as the man's slot, because
// `kokuhakuManTable` holds either the man's own number or `done`.
int PartyConfession::KokuhakuRivalCheck() const {
    const auto& w = KokuhakuManToWomanTable;
    int mask = 0;
    for (int later = kokuhakuManNumber + 1; later < 4; ++later)
        if (w[std::size_t(kokuhakuManNumber)] == w[std::size_t(later)]) mask |= rivalBits[later - 1];
    return mask;
}

// With `flag` set it opens the interruption: sound, panel, angry pose and the host's line. Either
// way it places the rival's picture in the panel, so `rivalStandsUp` calls it again each frame
// with `flag` off to keep the picture up to date.
void PartyConfession::KokuhakuRivalWaitStop(int num, bool flag) {
    if (flag) {
        Parts::playSe(rivalSound);
        show_.showNode(EventWaitStop, true);
        if (CharaBehaviour* view = show_.floor.viewOf(num)) view->gotoAndPlay(MotionLabel::ANGER, true);
        show_.host(JikkyouMesTable::JikkyouMesDisp12);
        kokuhakuWaitTime = 120;
    }
    if (EventWaitStop && show_.floor.CharaNuvego[std::size_t(num)])
        UI::UIFunction::NuvletImageMove(*EventWaitStop, *show_.floor.CharaNuvego[std::size_t(num)], "Panel (1)/Image/");
}

// Polled once a frame; true on the frame the panel's animation is over, when it also clears the
// host's line and hides the panel.
bool PartyConfession::KokuhakuWaitStopAnimeEnd() {
    if (animationDone(EventWaitStop)) {
        show_.host(JikkyouMesTable::JikkyouMesDispOff);
        show_.showNode(EventWaitStop, false);
        return true;
    }
    if (Node* image = EventWaitStopImage.get()) {
        // An exact comparison: the rival's picture vanishes only while the panel's x scale is
        // precisely 1.68, and shows at full size for any other value. Changing that scale in the
        // animation means changing it here.
        const bool folded = EventWaitStopPanel && EventWaitStopPanel->localScale().x == 1.68f;
        image->setLocalScale(folded ? Vec3{0, 0, 0} : Vec3{3.2f, 3.2f, 2});
    }
    return false;
}

// Picks one pose at random from a numbered group, so members in the same situation don't all look
// alike. A number outside the groups leaves the pose as it is.
void PartyConfession::NuvletPatanChange(int patanNum, int nuvegoNum) {
    static const std::vector<std::vector<const char*>> patterns = {
        {"glad2", "shy1", "shy3"}, {"shy1", "shy2"}, {"glad1", "glad2", "glad3"}, {"glad1", "glad2", "shy1", "shy2"}};
    if (patanNum < 0 || patanNum >= int(patterns.size())) return;
    const char* label = RandomStreams::party().pick(patterns[std::size_t(patanNum)]);
    if (CharaBehaviour* view = show_.floor.viewOf(nuvegoNum)) view->gotoAndPlay(label, true);
}

// Settles the turn from the woman's choice, and must run before the heart, the reply and the walks
// back, which read its results. Example: man 0 has rival 2 and she takes 2. Judging 0 sets the
// flag false and marks him crying; judging 2 sets it true and stores 2. If she takes nobody, the
// flag stays false and the number -1.
void PartyConfession::LoveParamCheck() {
    const int m = manAt(kokuhakuManTable, kokuhakuManNumber);
    const int w = womanOf(KokuhakuManToWomanTable, m);
    const int chosen = KokuhakuSeikouNumber[std::size_t(w)];
    loveParamManCryFlag = {};
    loveParamManNumber = -1;
    const auto judge = [&](int man) {
        if (chosen == man) {
            loveParamFlag = true;
            loveParamManNumber = man;
            NuvletPatanChange(2, man);
        } else {
            // Only the man whose turn it is may clear the flag. If a refused rival could do so, he
            // would undo the yes given to a man judged before him.
            if (man == m) loveParamFlag = false;
            if (CharaBehaviour* view = show_.floor.viewOf(man)) view->gotoAndPlay(MotionLabel::CRY, true);
            loveParamManCryFlag[std::size_t(man)] = true;
        }
    };
    // He has to be judged before the rivals: his verdict overwrites the flag left from the last
    // turn, and theirs can then only raise it.
    judge(m);
    for (int r = 0; r < 3; ++r)
        if (kokuhakuRivalNumber & rivalBits[r]) judge(r + 1);
}

// Shows the yes or the no side with its jingle. Switching off hides both sides and shrinks both
// hearts to nothing, so the next result starts from an empty picture.
void PartyConfession::LoveResultDisp(bool flag) {
    if (!EventResult) return;
    if (flag) {
        show_.showNode(EventResultSide[loveParamFlag ? 0 : 1], true);
        Parts::playJingle(loveParamFlag ? acceptJingle : refuseJingle);
        return;
    }
    for (const Handle<Node>& side : EventResultSide) show_.showNode(side, false);
    for (const Handle<Node>& heart : EventResultHeart)
        if (heart) heart->setLocalScale({0, 0, 0});
}

// Grows the heart by 0.1 a call up to 4, which takes about 40 frames from 0. `heartSize` must be
// zeroed beforehand, or the heart starts at its old size.
bool PartyConfession::LoveResultDispHeart() {
    const float grown = heartSize + 0.1f;
    heartSize = std::min(grown, 4.f);
    if (Node* heart = EventResultHeart[loveParamFlag ? 0 : 1].get()) heart->setLocalScale({heartSize, heartSize, 1});
    return grown >= 4;
}

void PartyConfession::KokuhakuMessageDisp(int num, bool flag) {
    show_.floor.setBubbleText(num, kokuhakuManMessage[std::size_t(num)]);
    if (Node* comment = show_.floor.bubbles(num).comment.get()) comment->setActive(flag);
    if (flag) {
        NuvletPatanChange(0, num);
        show_.host(JikkyouMesTable::JikkyouMesDisp11);
    } else {
        show_.host(JikkyouMesTable::JikkyouMesDispOff);
    }
}

// The stamp counterpart of `KokuhakuMessageDisp`, for when `stampFlag` is set. It picks a stamp on
// hiding too, so both calls draw from the party's random stream.
void PartyConfession::KokuhakuMessageDispStamp(int num, bool flag) {
    show_.floor.showStamp(num, RandomStreams::party().pick(tables::confessionStamps));
    if (Node* stamp = show_.floor.bubbles(num).stamp.get()) stamp->setActive(flag);
    if (flag) {
        NuvletPatanChange(0, num);
        show_.host(JikkyouMesTable::JikkyouMesDisp11);
    } else {
        show_.host(JikkyouMesTable::JikkyouMesDispOff);
    }
}

void PartyConfession::FukidashiMessageSetKokuhaku(int num, int targetNum) {
    show_.floor.setBubbleText(num, show_.kokuhakuCall(targetNum));
}

void PartyConfession::FukidashiMessageSetKokuhakuWoman(int num, int targetNum) {
    show_.floor.setBubbleText(num, show_.kokuhakuCall(targetNum));
}

// `num` is the woman's index 0 to 3, not her slot, hence the + 4 for her bubble and her line.
void PartyConfession::FukidashiMessageKokuhakuReturn(int num, bool msgFlag) {
    show_.floor.setBubbleText(num + 4, show_.replyLine(num + 4, msgFlag));
    show_.host(msgFlag ? JikkyouMesTable::JikkyouMesDisp13 : JikkyouMesTable::JikkyouMesDisp14);
    show_.startRoutine(show_.MessageDispOff(4));
}

Routine<> PartyConfession::confessionStep(int to) {
    kokuhakuTimeLoopCount = step(to);
    co_await show_.nextStep();
}

// Set `kokuhakuWaitTime` above 0 before waiting here: a count that starts at 0 never reaches the
// end condition, and the round would stand still.
Routine<> PartyConfession::confessionCount() {
    co_await show_.each([this] { return kokuhakuWaitTime > 0 && --kokuhakuWaitTime == 0; });
}

Routine<> PartyConfession::KokuhakuTimeMain() {
    // Each step takes a frame; one that waits keeps its number until the wait is over.
    kokuhakuTimeLoopCount = step(0);
    kokuhakuManTable = {0, 1, 2, 3};
    kokuhakuManNumber = 0;
    kokuhakuOkFlag = false;
    for (int i = 0; i < 4; ++i) kokuhakuManMessage[std::size_t(i)] = show_.confessionLine(i);
    while (kokuhakuManNumber < 4) {
        co_await confessionStep(1);
        const int n = kokuhakuManNumber;
        // A man who stood up as a rival in an earlier turn has had his.
        if (const int m = manAt(kokuhakuManTable, n); m != done) co_await confessionTurn(n, m);
        co_await confessionStep(38);
        // Strikes out the man and the rivals who confessed in his turn, so their own turns are
        // skipped. If men 0 and 2 shared a woman, the table becomes {255, 1, 255, 3} and turn 2
        // only passes its steps.
        kokuhakuManTable[std::size_t(n)] = done;
        for (int r = 0; r < 3; ++r)
            if (kokuhakuRivalNumber & rivalBits[r]) kokuhakuManTable[std::size_t(r + 1)] = done;
        ++kokuhakuManNumber;
    }

    co_await confessionStep(39);
    Parts::playBgm(partyMusic, true);
    // One couple in the whole round is enough for the happy last word.
    const std::size_t said = kokuhakuOkFlag ? 0 : 1;
    show_.showNode(EventLastResultSide[said], true);
    // The panel starts below at -1100 and climbs 900 units a second to 2300, just under four
    // seconds. A missing panel ends the wait at once.
    if (Node* panel = EventLastResultPanel[said].get()) panel->setLocalPosition({panel->localPosition().x, -1100, 0});
    co_await confessionStep(40);
    co_await show_.each([this, said] {
        Node* panel = EventLastResultPanel[said].get();
        if (!panel) return true;
        Vec3 at = panel->localPosition();
        at.y = std::min(at.y + 15 * Time::delta * 60, 2300.f);
        panel->setLocalPosition(at);
        return at.y >= 2300;
    });
    co_await confessionStep(41);
    show_.showNode(EventLastResultSide[said], false);
    co_await confessionStep(42);
    kokuhakuTimeEndFlag = true;
    co_await show_.nextStep();
}

Routine<> PartyConfession::confessionTurn(int n, int m) {
    const auto walked = [this] { return _KokuhakuAttackIdouFlag; };

    // He walks out and calls her; she steps out to meet him.
    show_.startRoutine(KokuhakuAttackIdou(m, true, true));
    co_await confessionStep(2);
    // The walk clears its flag when it starts and raises it when done. Wait only after starting
    // it, or the flag left true by the walk before would end the wait early.
    co_await show_.each(walked);
    co_await confessionStep(3);
    show_.startRoutine(KokuhakuAttackIdou(currentWoman() + 4, false, false));
    Parts::stopBgm();
    co_await confessionStep(4);
    co_await show_.each(walked);

    // The later men who want her too jump up and stop him, one after another.
    kokuhakuRivalNumber = KokuhakuRivalCheck();
    // Kept for the whole turn; the member holds the same mask for `KokuhakuTimeMain`, which uses
    // it to strike out the rivals afterwards.
    const int R = kokuhakuRivalNumber;
    if (R != 0) {
        show_.startRoutine(NuvletRivalJump(n));
        co_await confessionStep(5);
        if (R & 0x10) {
            KokuhakuRivalWaitStop(1, true);
            co_await rivalStandsUp(1, 6);
        }
        co_await confessionStep(9);
        if (R & 0x20) {
            KokuhakuRivalWaitStop(2, true);
            // A rival already standing out is startled by the next one, just as the first man was.
            if (R & 0x10) show_.startRoutine(NuvletRivalJump(1));
            co_await rivalStandsUp(2, 10);
        }
        co_await confessionStep(13);
        if (R & 0x40) {
            KokuhakuRivalWaitStop(3, true);
            const auto shocked = [this](int slot) {
                const CharaBehaviour* view = show_.floor.viewOf(slot);
                return view && view->nowlabel() == std::optional<std::string>("shock");
            };
            // Whoever is still in the shock pose from an earlier jump isn't made to jump again.
            if ((R & 0x10) && !shocked(1)) show_.startRoutine(NuvletRivalJump(1));
            if ((R & 0x20) && !shocked(2)) show_.startRoutine(NuvletRivalJump(2));
            co_await rivalStandsUp(3, 14);
        }
    }
    co_await confessionStep(17);
    kokuhakuWaitTime = 60;
    // Those left in shock get a new pose before the confessions; the others are not touched.
    for (int man = 0; man < 4; ++man)
        if (const CharaBehaviour* view = show_.floor.viewOf(man);
            view && view->nowlabel() == std::optional<std::string>("shock"))
            NuvletPatanChange(0, man);
    co_await confessionStep(18);
    co_await confessionCount();

    // Each of them says his confession, he first.
    co_await confessionStep(19);
    show_.startRoutine(KokuhakuAttackIdou2(m));
    co_await confessionStep(20);
    co_await show_.each(walked);
    if (R != 0) {
        co_await confessionStep(21);
        for (int rival = 1; rival <= 3; ++rival) {
            // Three steps per rival: 22 for man 1, 25 for man 2, 28 for man 3. The third step of
            // each leads to the next rival, so the last man has none and step 30 follows.
            const int at = 22 + 3 * (rival - 1);
            if (R & rivalBits[rival - 1]) {
                co_await confessionStep(at);
                show_.startRoutine(KokuhakuAttackIdou2(rival));
                co_await confessionStep(at + 1);
                co_await show_.each(walked);
            }
            if (rival < 3) co_await confessionStep(at + 2);
        }
    }
    co_await confessionStep(30);
    kokuhakuWaitTime = 30;
    co_await confessionStep(31);
    co_await confessionCount();

    // Her choice: the heart flies to the one she takes.
    LoveParamCheck();
    if (loveParamManNumber >= 0) {
        // Here the counter is a signal, not a countdown: `KokuhakuHartIdou` sets it to 1 at its
        // very end. It must be 0 before the wait, or the reply would come while the heart is still
        // flying.
        kokuhakuWaitTime = 0;
        show_.startRoutine(KokuhakuHartIdou());
        co_await confessionStep(32);
        co_await show_.each([this] { return kokuhakuWaitTime != 0; });
    }
    co_await confessionStep(33);
    const int woman = currentWoman() + 4;
    FukidashiMessageKokuhakuReturn(currentWoman(), loveParamFlag);
    if (show_.stampFlag)
        show_.floor.showStamp(woman, loveParamFlag ? RandomStreams::party().pick(tables::acceptStamps)
                                                   : RandomStreams::party().pick(tables::refuseStamps));
    else if (Node* comment = show_.floor.bubbles(woman).comment.get())
        comment->setActive(true);
    if (loveParamManNumber < 0) {
        show_.floor.NuvletAnimeSet(woman, MotionLabel::IDLE);
    } else {
        NuvletPatanChange(2, woman);
        NuvletPatanChange(2, loveParamManNumber);
    }
    heartSize = 0;
    kokuhakuWaitTime = 120;
    co_await confessionStep(34);
    co_await confessionCount();
    LoveResultDisp(true);
    if (Node* shown = (show_.stampFlag ? show_.floor.bubbles(woman).stamp : show_.floor.bubbles(woman).comment).get())
        shown->setActive(false);
    co_await confessionStep(35);
    co_await show_.each([this] { return LoveResultDispHeart(); });
    kokuhakuWaitTime = 120;
    co_await confessionStep(36);
    co_await confessionCount();

    // Everyone goes back to the line-up, the couple side by side.
    LoveResultDisp(false);
    show_.host(JikkyouMesTable::JikkyouMesDispOff);
    // She turns round for the walk back and is flipped again once everyone has arrived.
    show_.floor.CharaNuvegoFlipChange(woman, false);
    show_.startRoutine(KokuhakuReturnIdou());
    co_await confessionStep(37);
    co_await show_.each([this] { return _KokuhakuReturnIdouFlag; });
    show_.floor.CharaNuvegoFlipChange(woman, true);
    if (loveParamManNumber < 0) {
        show_.floor.NuvletAnimeSet(woman, MotionLabel::IDLE);
        co_return;
    }
    show_.floor.NuvletAnimeSet(woman, MotionLabel::GLAD1);
    show_.floor.NuvletAnimeSet(loveParamManNumber, MotionLabel::GLAD1);
    kokuhakuOkFlag = true;
    // If the player is half of the couple, the partner is the other half: player 5 taken with man
    // 2 gets `mpartner` 2. Set it first, since the partner's data below is looked up by it.
    if (show_.playerNumber == woman || show_.playerNumber == loveParamManNumber) {
        show_.playerResultFlag = true;
        show_.mpartner = show_.playerNumber == woman ? loveParamManNumber : woman;
        show_.mpMember2 = show_.mpdata.members[std::size_t(show_.mpartner)];
        show_.muser2 = show_.mpMember2.user;
        show_.mkind2 = show_.mkindTable[std::size_t(show_.mpartner)];
    }
}

// The caller must have opened the panel with `KokuhakuRivalWaitStop(rival, true)`. Steps run from
// `first` to `first + 2`, so rival 1 with 6 uses 6, 7 and 8. He walks out without calling her; his
// words come later, in `KokuhakuAttackIdou2`.
Routine<> PartyConfession::rivalStandsUp(int rival, int first) {
    co_await confessionStep(first);
    co_await show_.each([this, rival] {
        KokuhakuRivalWaitStop(rival, false);
        return KokuhakuWaitStopAnimeEnd();
    });
    co_await confessionStep(first + 1);
    show_.startRoutine(KokuhakuAttackIdou(rival, true, false));
    co_await confessionStep(first + 2);
    co_await show_.each([this] { return _KokuhakuAttackIdouFlag; });
}

}  // namespace Rux2App::MachiCon
