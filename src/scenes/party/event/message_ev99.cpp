/*
 * Picks the event's spoken lines at random and keeps the host's figures in step with what he says.
 * A host line comes with a face: JikkyouMesDisp shows the text at once but only stores the face,
 * and update hands it to the animators through showFace on its next run. The characters' lines
 * come from the tables through pick, with the speaker's own ending put in by replaceGobi where a
 * line carries the mark for it. SoudanMesDisp writes its line to the screen itself, while the
 * confession and answer methods return theirs to the caller.
 */
#include "scenes/party/event/message_ev99.h"

#include <optional>
#include <vector>

#include "engine/core/random.h"
#include "frame/model/random_streams.h"
#include "scenes/party/machicon/message.h"

namespace Rux2App::MachiCon {
namespace {

using Face = JikkyouImageTable;

using Line = HostLine;

// The host's lines as he says them, in his own dialect; "　" after "ごっつ～" is a wide space.
const std::vector<std::vector<Line>> situations = {
    {{"レディース エ～ンド ジェントルマン！\nようこそ ぬぶキュン♥パーティーへ！ しんこうは ゼルボにまかしとき！",
      Face::GUIDE},
     {"ぬぶキュン♥パーティーへ ようこそ！\nクイロと たのしんでってや！", Face::GUIDE},
     {"さんかしゃ ぼしゅうちゅう・・・\nしばらくまっとってや！", Face::GUIDE}},
    {{"カモ～ン！\nまずは ステキなぬぶれっとを しょうかいするで！", Face::HAPPY},
     {"まずは このぬぶれっと！\nいいかんじじゃ ないすか！", Face::HAPPY}},
    {{"おつぎのかた ど～ぞ～！", Face::NORMAL},
     {"みんな クイロに あいたいんかな？\nクイロ ドキドキしとるやろな～", Face::SMILE}},
    {{"おっ！ かわいいベクシロやね！\nいろんな ベクシロがいて びっくりするわ～", Face::HAPPY},
     {"ここからは かわいいベクシロのでばんじゃないすか！\nはりきっていこか～！", Face::HAPPY}},
    {{"ぬぶれっとって ごっつ～　しんか したんやね！\nこせいてきでみんなキャラたってるな～！", Face::SMILE},
     {"クイロと けっこんできるのは だれか！？\nどんなことになるか たのしみやね～", Face::SMILE}},
    {{"このメンバーで ぬぶキュン♥パーティーやるで！", Face::HAPPY},
     {"まずは そうだんタイムからはじめるで！", Face::GUIDE}},
    {{"かんがえすぎは あかんよ！？", Face::NORMAL}, {"だれに こくはくするか・・・クイロでしょ！？", Face::NORMAL}},
    {{"さぁ・・・めいいっぱい アピールしたってや！", Face::HAPPY},
     {"じゅんび できてますの？\nアピールタイムで もーれつにアピールせな！", Face::SMILE}},
    {{"おーっと！\nなかなか せめるやん！がんばりや～", Face::SURPRISE},
     {"もっと クイロの あいてしたげて！", Face::SMILE},
     {"キャ～ クイロさん ステキですよ！\nそうそう そこでもっと ぐぐっと！", Face::HAPPY},
     {"パーティーさんかのみなさ～ん！\nクイロさんは にげませんよ～", Face::GUIDE},
     {"あかんて クイロさん\nフラフラしすぎですやん・・・", Face::TROUBLE}},
    {{"ついに こくはくタイムですよ\nないても わらっても これできまってまうよ～", Face::HAPPY},
     {"ドッキドキの こくはくタ～イム！\nクイロさんと カップルになるのはだれ！？", Face::HAPPY}},
    {{"いったぁ～！\nこれぞ うんめいの しゅんかん！", Face::SMILE},
     {"いいね！そのストレートなかんじ きらいじゃないで！", Face::NORMAL}},
    {{"あかん！！ライバルの とうじょうですよ！！", Face::SURPRISE},
     {"びっくりした！モテモテやないですかっ！？", Face::SURPRISE}},
    {{"おめでとう！\nステキなカップルだと おもいますよ！", Face::HAPPY},
     {"なんと！\nいやぁ～ いいもん みせてもらいましたわ～", Face::SMILE}},
    {{"マジっすか！？", Face::SURPRISE}, {"あちゃ～！\nつぎ がんばりましょ！", Face::CRY}},
    {{"クイロと いっしょにまってるで～！", Face::SMILE}, {"またあおな！クイロと なかよくしたってや～！", Face::SMILE}},
};

using Texts = std::vector<const char*>;

// Lines ending in "（＋語尾）" must go through replaceGobi before they are shown. The tables without
// that mark are used just as pick returns them, so a marked line added to one of those would show
// the mark itself.
const Texts SoudanTimeMesType01 = {"このコと なかよくしたい（＋語尾）", "このコが きになる（＋語尾）",
                                   "このコを みているとドキドキする（＋語尾）"};
const Texts SoudanTimeMesManType02 = {"このコのこと どうおもう？", "このコと デートにいきたいな",
                                      "このコと なかよくなりたいな"};
const Texts SoudanTimeMesWomanType02 = {"このコのこと どうおもう？", "このコと デートにいけたらいいな",
                                        "このコと なかよくなりたいな"};
const Texts KokuhakuAttackMesType01 = {"すきです！けっこんしたい（＋語尾）", "ひとめぼれ・・・けっこんしたい（＋語尾）",
                                       "もう あなたしかいない（＋語尾）", "あなたを しあわせにしたい（＋語尾）",
                                       "いっしょになってほしい（＋語尾）"};
const Texts KokuhakuReturnMesType01 = {"あなたと いっしょにいたい（＋語尾）", "むねのドキドキが とまらない（＋語尾）",
                                       "あなたと けっこんしたい（＋語尾）", "なかよくしてほしい（＋語尾）",
                                       "かんげきしちゃった（＋語尾）"};
const Texts KokuhakuReturnMesType02 = {"あきらめてほしい（＋語尾）", "ほかに すきなあいてがいる（＋語尾）",
                                       "すこし かんがえたい（＋語尾）", "おともだちならいい（＋語尾）",
                                       "あなたと けっこんできない（＋語尾）"};
// One entry is enough: pick then draws between 0 and 0.
const Texts CoraboKokuhakuAttackMes = {"めっちゃすきやねん！けっこんしてほしいわ～"};
const Texts CoraboKokuhakuReturnMes01 = {"めっちゃすきやねん！けっこんしてほしいわ～"};

// The table must not be empty. Three texts give the bounds 0 and 2, the first and last index; an
// empty table would give 0 and -1.
std::string pick(const Texts& texts) {
    return texts[std::size_t(RandomStreams::party().range(0, int(texts.size()) - 1))];
}

/// What each figure's animator shows for a face; the large figure knows only the plain and the guiding one.
struct Status {
    // An empty value means "leave this animator as it is", not "go back to the default".
    std::optional<MessageEv99::AnimId> large, small;
};

// Five of the seven faces say nothing to the large figure, so it keeps its last state. After GUIDE
// and then HAPPY, the large figure still has status 1 (Guide) while the small one has moved on to
// 2 (Happy).
Status statusOf(Face face) {
    using A = MessageEv99::AnimId;
    switch (face) {
        case Face::NORMAL: return {A::Default, A::Default};
        case Face::GUIDE: return {A::Guide, A::Guide};
        case Face::HAPPY: return {std::nullopt, A::Happy};
        case Face::SMILE: return {std::nullopt, A::Smile};
        case Face::SURPRISE: return {std::nullopt, A::Ororoku};
        case Face::CRY: return {std::nullopt, A::Naku};
        case Face::TROUBLE: return {std::nullopt, A::Komaru};
    }
    // Reached only by a value outside the listed faces; both figures then stay as they are.
    return {};
}

// The enum's number itself goes to the animator, Smile as 6 for instance, so the order of AnimId
// has to agree with the animators' states.
void setStatus(Animator* animator, std::optional<MessageEv99::AnimId> status) {
    // Until the event's pictures are on, the figures have no animation to steer.
    if (animator && animator->controller() && status && animator->enabled() && animator->node().activeInHierarchy())
        animator->setInteger("status", int(*status));
}

}  // namespace

void MessageEv99::JikkyouMesDisp(JikkyouMesTable flag) {
    // When no line comes back for the flag, both host nodes are hidden, both texts are emptied and
    // the face returns to NORMAL, so nothing of the previous moment is left over.
    const std::optional<HostLine> line = pickHostLine(situations, flag, JikkyouMesDisp09Flag);
    if (EventJikkyou1) EventJikkyou1->setActive(line.has_value());
    if (EventJikkyou2) EventJikkyou2->setActive(line.has_value());
    showHostLine(EventJikkyouText, EventJikkyouText2, line ? line->text : "");
    // Only stored here, because the figures may have been switched on just above and their
    // animators may not take a status yet.
    jikkyouCharaAnimeNumber = line ? line->face : Face::NORMAL;
}

// The first kind of line is shared by men and women and takes the ending; the second kind has a
// table for each and ignores gobi.
void MessageEv99::SoudanMesDisp(SoudanMesTable flag, const std::string& gobi, int) {
    if (!EventSoudanText) return;
    std::string line;
    switch (flag) {
        case SoudanMesTable::SoudanMesDispMan1:
        case SoudanMesTable::SoudanMesDispWoman1: line = replaceGobi(pick(SoudanTimeMesType01), gobi); break;
        case SoudanMesTable::SoudanMesDispMan2: line = pick(SoudanTimeMesManType02); break;
        case SoudanMesTable::SoudanMesDispWoman2: line = pick(SoudanTimeMesWomanType02); break;
        // Any other flag takes the line off the screen: the text is emptied and its node hidden.
        default:
            EventSoudanText->setText("");
            EventSoudanText->node().setActive(false);
            return;
    }
    // The text is replaced before the node is switched on, so the line from the last consultation
    // does not show again.
    EventSoudanText->setText(line);
    EventSoudanText->node().setActive(true);
}

std::string MessageEv99::KokuhakuMesDispMan(const std::string& gobi, int) {
    return replaceGobi(pick(KokuhakuAttackMesType01), gobi);
}

// Both names lead to the same answer, so a change to the answers belongs in ReturnMesDisp.
std::string MessageEv99::KokuhakuMesDisp(KokuhakuMesTable flag, const std::string& gobi, int) {
    return ReturnMesDisp(flag, gobi);
}

std::string MessageEv99::KokuhakuMesDispCorabo() {
    return pick(CoraboKokuhakuAttackMes);
}

std::string MessageEv99::ReturnMesDisp(KokuhakuMesTable flag, const std::string& gobi) {
    if (flag == KokuhakuMesTable::KokuhakuMesDispOK) return replaceGobi(pick(KokuhakuReturnMesType01), gobi);
    if (flag == KokuhakuMesTable::KokuhakuMesDispNo) return replaceGobi(pick(KokuhakuReturnMesType02), gobi);
    return "";
}

// Only the yes is the guest's own, and it leaves gobi unused because its table has no mark; every
// other flag falls through to the ordinary answers.
std::string MessageEv99::ReturnMesDispCorabo(KokuhakuMesTable flag, const std::string& gobi) {
    if (flag == KokuhakuMesTable::KokuhakuMesDispOK) return pick(CoraboKokuhakuReturnMes01);
    return ReturnMesDisp(flag, gobi);
}

// Touches the small figure alone; the large one and the texts keep their state.
void MessageEv99::KokuhakuCurtainJikkyouOnOff(bool flag) {
    if (EventJikkyouPindi2) EventJikkyouPindi2->setActive(flag);
}

void MessageEv99::update() {
    // The figures are wired once the layout has built them, after this component.
    if (!chAnim1 && EventJikkyouPindi1) chAnim1 = EventJikkyouPindi1->get<Animator>();
    // Looked up again on each update until it is found, then kept. showFace follows in the same
    // call, so a newly found animator gets the current face at once.
    if (!chAnim2 && EventJikkyouPindi2) chAnim2 = EventJikkyouPindi2->get<Animator>();
    showFace();
}

// Sends the status again on every update, since setStatus drops it while a figure is inactive; a
// face chosen during that time arrives once the figure is on.
void MessageEv99::showFace() {
    const Status status = statusOf(jikkyouCharaAnimeNumber);
    setStatus(chAnim1.get(), status.large);
    setStatus(chAnim2.get(), status.small);
}

}  // namespace Rux2App::MachiCon
