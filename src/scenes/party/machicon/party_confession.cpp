// The confession round: the men step forward in slot order, rivals interrupt, the woman answers, a heart flies.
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
constexpr int done = 255;

/// The man whose turn is `n` in the line-up; past its end every turn is done.
int manAt(const std::array<int, 4>& lineUp, int n) {
    return n >= 0 && n < 4 ? lineUp[std::size_t(n)] : done;
}

/// The woman that man `m` confesses to; none but the first for a man out of the line-up.
int womanOf(const std::array<int, 4>& choices, int m) {
    return m >= 0 && m < 4 ? choices[std::size_t(m)] : 0;
}
constexpr int rivalBits[3] = {0x10, 0x20, 0x40};

Step step(int n) {
    return Step(n);
}

}  // namespace

void PartyShow::KokuhakuPositionInit() {
    for (int i = 0; i < memberCount; ++i) {
        CharaNuvegoFlipChange(i, i >= 4);
        posNuvego[std::size_t(i)] = {tables::kokuhakuLineUp[std::size_t(i)], 0};
        NuvletAnimeSet(i, MotionLabel::IDLE);
        if (Node* node = CharaNuvlet[std::size_t(i)].get())
            if (auto* canvas = node->get<Canvas>()) canvas->sortOrder = i % 4 + 1;
    }
}

void PartyShow::KokuhakuTimeInit() {
    for (const PartyResultData::AnsData& ans : prdata.ansList) {
        const int woman = ans.targetIndex - 4;
        if (woman < 0 || woman > 3) continue;
        const auto place = [&](int man) {
            if (man >= 0 && man < 4) KokuhakuManToWomanTable[std::size_t(man)] = woman;
        };
        place(ans.firstIndex);
        for (int rival : ans.rivalIndexs) place(rival);
        KokuhakuSeikouNumber[std::size_t(woman)] = ans.successIndex;
    }
    kokuhakuTimeLoopCount = Step::kokuhakuCount000;
}

int PartyShow::currentWoman() const {
    return womanOf(KokuhakuManToWomanTable, manAt(kokuhakuManTable, kokuhakuManNumber));
}

int PartyShow::KokuhakuRivalCheck() const {
    const auto& w = KokuhakuManToWomanTable;
    int mask = 0;
    for (int later = kokuhakuManNumber + 1; later < 4; ++later)
        if (w[std::size_t(kokuhakuManNumber)] == w[std::size_t(later)]) mask |= rivalBits[later - 1];
    return mask;
}

void PartyShow::KokuhakuRivalWaitStop(int num, bool flag) {
    if (flag) {
        Parts::playSe(rivalSound);
        showNode(EventWaitStop, true);
        if (CharaBehaviour* view = viewOf(num)) view->gotoAndPlay(MotionLabel::ANGER, true);
        host(JikkyouMesTable::JikkyouMesDisp12);
        kokuhakuWaitTime = 120;
    }
    if (EventWaitStop && CharaNuvego[std::size_t(num)])
        UI::UIFunction::NuvletImageMove(*EventWaitStop, *CharaNuvego[std::size_t(num)], "Panel (1)/Image/");
}

bool PartyShow::KokuhakuWaitStopAnimeEnd() {
    if (animationDone(EventWaitStop)) {
        host(JikkyouMesTable::JikkyouMesDispOff);
        showNode(EventWaitStop, false);
        return true;
    }
    if (Node* image = EventWaitStopImage.get()) {
        const bool folded = EventWaitStopPanel && EventWaitStopPanel->localScale().x == 1.68f;
        image->setLocalScale(folded ? Vec3{0, 0, 0} : Vec3{3.2f, 3.2f, 2});
    }
    return false;
}

void PartyShow::NuvletPatanChange(int patanNum, int nuvegoNum) {
    static const std::vector<std::vector<const char*>> patterns = {
        {"glad2", "shy1", "shy3"}, {"shy1", "shy2"}, {"glad1", "glad2", "glad3"}, {"glad1", "glad2", "shy1", "shy2"}};
    if (patanNum < 0 || patanNum >= int(patterns.size())) return;
    const char* label = RandomStreams::party().pick(patterns[std::size_t(patanNum)]);
    if (CharaBehaviour* view = viewOf(nuvegoNum)) view->gotoAndPlay(label, true);
}

void PartyShow::LoveParamCheck() {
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
            if (man == m) loveParamFlag = false;
            if (CharaBehaviour* view = viewOf(man)) view->gotoAndPlay(MotionLabel::CRY, true);
            loveParamManCryFlag[std::size_t(man)] = true;
        }
    };
    judge(m);
    for (int r = 0; r < 3; ++r)
        if (kokuhakuRivalNumber & rivalBits[r]) judge(r + 1);
}

void PartyShow::LoveResultDisp(bool flag) {
    if (!EventResult) return;
    if (flag) {
        showNode(EventResultSide[loveParamFlag ? 0 : 1], true);
        Parts::playJingle(loveParamFlag ? acceptJingle : refuseJingle);
        return;
    }
    for (const Handle<Node>& side : EventResultSide) showNode(side, false);
    for (const Handle<Node>& heart : EventResultHeart)
        if (heart) heart->setLocalScale({0, 0, 0});
}

bool PartyShow::LoveResultDispHeart() {
    const float grown = heartSize + 0.1f;
    heartSize = std::min(grown, 4.f);
    if (Node* heart = EventResultHeart[loveParamFlag ? 0 : 1].get()) heart->setLocalScale({heartSize, heartSize, 1});
    return grown >= 4;
}

void PartyShow::KokuhakuMessageDisp(int num, bool flag) {
    setBubbleText(num, kokuhakuManMessage[std::size_t(num)]);
    if (Node* comment = bubbles(num).comment.get()) comment->setActive(flag);
    if (flag) {
        NuvletPatanChange(0, num);
        host(JikkyouMesTable::JikkyouMesDisp11);
    } else {
        host(JikkyouMesTable::JikkyouMesDispOff);
    }
}

void PartyShow::KokuhakuMessageDispStamp(int num, bool flag) {
    showStamp(num, RandomStreams::party().pick(tables::confessionStamps));
    if (Node* stamp = bubbles(num).stamp.get()) stamp->setActive(flag);
    if (flag) {
        NuvletPatanChange(0, num);
        host(JikkyouMesTable::JikkyouMesDisp11);
    } else {
        host(JikkyouMesTable::JikkyouMesDispOff);
    }
}

void PartyShow::FukidashiMessageSetKokuhaku(int num, int targetNum) {
    setBubbleText(num, kokuhakuCall(targetNum));
}

void PartyShow::FukidashiMessageSetKokuhakuWoman(int num, int targetNum) {
    setBubbleText(num, kokuhakuCall(targetNum));
}

std::string PartyShow::kokuhakuCall(int targetNum) const {
    return cnameIndexAdd(charaName(targetNum), targetNum) + " !";
}

std::string PartyShow::confessionLine(int man) {
    const NuvCharaPtr chara = charaOf(man);
    const UserPtr& user = userOf(man);
    return MesDisp ? MesDisp->KokuhakuMesDispMan(chara ? chara->wend : "", user ? user->toyFlag - 1 : -1) : "";
}

std::string PartyShow::replyLine(int woman, bool accepted) {
    const NuvCharaPtr chara = charaOf(woman);
    const UserPtr& user = userOf(woman);
    const auto kind = accepted ? KokuhakuMesTable::KokuhakuMesDispOK : KokuhakuMesTable::KokuhakuMesDispNo;
    return MesDisp ? MesDisp->KokuhakuMesDisp(kind, chara ? chara->wend : "", user ? user->toyFlag - 1 : -1) : "";
}

void PartyShow::FukidashiMessageKokuhakuReturn(int num, bool msgFlag) {
    setBubbleText(num + 4, replyLine(num + 4, msgFlag));
    host(msgFlag ? JikkyouMesTable::JikkyouMesDisp13 : JikkyouMesTable::JikkyouMesDisp14);
    startRoutine(MessageDispOff(4));
}

Routine<> PartyShow::confessionStep(int to) {
    kokuhakuTimeLoopCount = step(to);
    co_await nextStep();
}

Routine<> PartyShow::confessionCount() {
    co_await each([this] { return kokuhakuWaitTime > 0 && --kokuhakuWaitTime == 0; });
}

Routine<> PartyShow::KokuhakuTimeMain() {
    // Each step takes a frame; one that waits keeps its number until the wait is over.
    kokuhakuTimeLoopCount = step(0);
    kokuhakuManTable = {0, 1, 2, 3};
    kokuhakuManNumber = 0;
    kokuhakuOkFlag = false;
    for (int i = 0; i < 4; ++i) kokuhakuManMessage[std::size_t(i)] = confessionLine(i);
    while (kokuhakuManNumber < 4) {
        co_await confessionStep(1);
        const int n = kokuhakuManNumber;
        // A man who stood up as a rival in an earlier turn has had his.
        if (const int m = manAt(kokuhakuManTable, n); m != done) co_await confessionTurn(n, m);
        co_await confessionStep(38);
        kokuhakuManTable[std::size_t(n)] = done;
        for (int r = 0; r < 3; ++r)
            if (kokuhakuRivalNumber & rivalBits[r]) kokuhakuManTable[std::size_t(r + 1)] = done;
        ++kokuhakuManNumber;
    }

    co_await confessionStep(39);
    Parts::playBgm(partyMusic, true);
    const std::size_t said = kokuhakuOkFlag ? 0 : 1;
    showNode(EventLastResultSide[said], true);
    if (Node* panel = EventLastResultPanel[said].get()) panel->setLocalPosition({panel->localPosition().x, -1100, 0});
    co_await confessionStep(40);
    co_await each([this, said] {
        Node* panel = EventLastResultPanel[said].get();
        if (!panel) return true;
        Vec3 at = panel->localPosition();
        at.y = std::min(at.y + 15 * Time::delta * 60, 2300.f);
        panel->setLocalPosition(at);
        return at.y >= 2300;
    });
    co_await confessionStep(41);
    showNode(EventLastResultSide[said], false);
    co_await confessionStep(42);
    kokuhakuTimeEndFlag = true;
    co_await nextStep();
}

Routine<> PartyShow::confessionTurn(int n, int m) {
    const auto walked = [this] { return _KokuhakuAttackIdouFlag; };

    // He walks out and calls her; she steps out to meet him.
    startRoutine(KokuhakuAttackIdou(m, true, true));
    co_await confessionStep(2);
    co_await each(walked);
    co_await confessionStep(3);
    startRoutine(KokuhakuAttackIdou(currentWoman() + 4, false, false));
    Parts::stopBgm();
    co_await confessionStep(4);
    co_await each(walked);

    // The later men who want her too jump up and stop him, one after another.
    kokuhakuRivalNumber = KokuhakuRivalCheck();
    const int R = kokuhakuRivalNumber;
    if (R != 0) {
        startRoutine(NuvletRivalJump(n));
        co_await confessionStep(5);
        if (R & 0x10) {
            KokuhakuRivalWaitStop(1, true);
            co_await rivalStandsUp(1, 6);
        }
        co_await confessionStep(9);
        if (R & 0x20) {
            KokuhakuRivalWaitStop(2, true);
            if (R & 0x10) startRoutine(NuvletRivalJump(1));
            co_await rivalStandsUp(2, 10);
        }
        co_await confessionStep(13);
        if (R & 0x40) {
            KokuhakuRivalWaitStop(3, true);
            const auto shocked = [this](int slot) {
                const CharaBehaviour* view = viewOf(slot);
                return view && view->nowlabel() == std::optional<std::string>("shock");
            };
            if ((R & 0x10) && !shocked(1)) startRoutine(NuvletRivalJump(1));
            if ((R & 0x20) && !shocked(2)) startRoutine(NuvletRivalJump(2));
            co_await rivalStandsUp(3, 14);
        }
    }
    co_await confessionStep(17);
    kokuhakuWaitTime = 60;
    for (int man = 0; man < 4; ++man)
        if (const CharaBehaviour* view = viewOf(man); view && view->nowlabel() == std::optional<std::string>("shock"))
            NuvletPatanChange(0, man);
    co_await confessionStep(18);
    co_await confessionCount();

    // Each of them says his confession, he first.
    co_await confessionStep(19);
    startRoutine(KokuhakuAttackIdou2(m));
    co_await confessionStep(20);
    co_await each(walked);
    if (R != 0) {
        co_await confessionStep(21);
        for (int rival = 1; rival <= 3; ++rival) {
            const int at = 22 + 3 * (rival - 1);
            if (R & rivalBits[rival - 1]) {
                co_await confessionStep(at);
                startRoutine(KokuhakuAttackIdou2(rival));
                co_await confessionStep(at + 1);
                co_await each(walked);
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
        kokuhakuWaitTime = 0;
        startRoutine(KokuhakuHartIdou());
        co_await confessionStep(32);
        co_await each([this] { return kokuhakuWaitTime != 0; });
    }
    co_await confessionStep(33);
    const int woman = currentWoman() + 4;
    FukidashiMessageKokuhakuReturn(currentWoman(), loveParamFlag);
    if (stampFlag)
        showStamp(woman, loveParamFlag ? RandomStreams::party().pick(tables::acceptStamps)
                                       : RandomStreams::party().pick(tables::refuseStamps));
    else if (Node* comment = bubbles(woman).comment.get())
        comment->setActive(true);
    if (loveParamManNumber < 0) {
        NuvletAnimeSet(woman, MotionLabel::IDLE);
    } else {
        NuvletPatanChange(2, woman);
        NuvletPatanChange(2, loveParamManNumber);
    }
    heartSize = 0;
    kokuhakuWaitTime = 120;
    co_await confessionStep(34);
    co_await confessionCount();
    LoveResultDisp(true);
    if (Node* shown = (stampFlag ? bubbles(woman).stamp : bubbles(woman).comment).get()) shown->setActive(false);
    co_await confessionStep(35);
    co_await each([this] { return LoveResultDispHeart(); });
    kokuhakuWaitTime = 120;
    co_await confessionStep(36);
    co_await confessionCount();

    // Everyone goes back to the line-up, the couple side by side.
    LoveResultDisp(false);
    host(JikkyouMesTable::JikkyouMesDispOff);
    CharaNuvegoFlipChange(woman, false);
    startRoutine(KokuhakuReturnIdou());
    co_await confessionStep(37);
    co_await each([this] { return _KokuhakuReturnIdouFlag; });
    CharaNuvegoFlipChange(woman, true);
    if (loveParamManNumber < 0) {
        NuvletAnimeSet(woman, MotionLabel::IDLE);
        co_return;
    }
    NuvletAnimeSet(woman, MotionLabel::GLAD1);
    NuvletAnimeSet(loveParamManNumber, MotionLabel::GLAD1);
    kokuhakuOkFlag = true;
    if (playerNumber == woman || playerNumber == loveParamManNumber) {
        playerResultFlag = true;
        mpartner = playerNumber == woman ? loveParamManNumber : woman;
        mpMember2 = mpdata.members[std::size_t(mpartner)];
        muser2 = mpMember2.user;
        mkind2 = mkindTable[std::size_t(mpartner)];
    }
}

Routine<> PartyShow::rivalStandsUp(int rival, int first) {
    co_await confessionStep(first);
    co_await each([this, rival] {
        KokuhakuRivalWaitStop(rival, false);
        return KokuhakuWaitStopAnimeEnd();
    });
    co_await confessionStep(first + 1);
    startRoutine(KokuhakuAttackIdou(rival, true, false));
    co_await confessionStep(first + 2);
    co_await each([this] { return _KokuhakuAttackIdouFlag; });
}

}  // namespace Rux2App::MachiCon
