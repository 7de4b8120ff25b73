/*
 * Runs the whole prototype party as a chain of tween callbacks and calls from the staging panels.
 * Introductions follow one another until all eight figures are done, then rounds of appeal time
 * alternate with the banner and the consultation window, and update() does no more than time the
 * appeal. Each confession passes from the man's step forward through his rivals' cut-ins and the
 * heart's flight to the couple's walk, whose end starts the next one. The indexes of the current
 * man, woman and rival are kept in members, because control leaves the class between the steps.
 */
#include "scenes/party/prototype/macicon_controller.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/draw/renderer.h"
#include "engine/scene/node.h"
#include "frame/model/random_streams.h"
#include "scenes/party/prototype/macicon_scripts.h"

namespace Rux2App::Prototype {
namespace {

using engine::Ease;
using engine::Tweens;

constexpr float z = 90;
constexpr Vec3 introSpot{0, -25, z};

Vec3 shifted(Vec3 at, float dx) {
    return {at.x + dx, at.y, at.z};
}

/// A couple is drawn in the ending's band, in front of everyone still on the floor.
void toTheFront(engine::Node& chara) {
    // Nothing in this class undoes this, so earlier couples stay in front as well.
    if (auto* renderer = chara.getInChildren<engine::Renderer>()) {
        renderer->setSortingLayer("MachiCon_end");
        renderer->sortingOrder = 2;
    }
}

}  // namespace

void Macicon_controller::start() {
    tables->setActive(false);
    constexpr float homeX[] = {18, 36, 52, 67}, homeY[] = {-41, -37, -31, -23};
    constexpr float koX[] = {47, 40, 33, 26}, koY[] = {-41, -26, -11, 4}, endX[] = {50, 51, 48, 38};
    for (std::size_t i = 0; i < 4; ++i) {
        // The two sides mirror each other: man 0 stands at (18, -51) and woman 0 at (-18, -51),
        // with posch taken off y.
        ch_m_pos[i] = {homeX[i], homeY[i] - posch, z};
        ch_w_pos[i] = {-homeX[i], homeY[i] - posch, z};
        ch_m_kpos[i] = {koX[i], koY[i] - posch, z};
        ch_w_kpos[i] = {-koX[i], koY[i] - posch, z};
        ch_m_endpos[i] = {endX[i], koY[i] - posch, z};
        ch_w_endpos[i] = {-endX[i], koY[i] - posch, z};
        // Four men draw from three women, so at least two of them share a choice and every party
        // has a rival.
        target_n_m[i] = RandomStreams::party().range(0, 2);
        target_n_w[i] = RandomStreams::party().range(0, 2);
        ch_m[i]->setLocalPosition(ch_m_pos[i]);
        ch_w[i]->setLocalPosition(ch_w_pos[i]);
        Vec3 scale = ch_w[0]->localScale();
        // The negative x turns the women to face the men; the layout flips their name bubbles back
        // so that the text stays readable.
        ch_w[i]->setLocalScale({-1, scale.y, scale.z});
    }
    titlescript->maciconwait();
}

void Macicon_controller::trigger(engine::Node& chara, const char* motion) {
    if (auto* animator = chara.get<engine::Animator>()) animator->setTrigger(motion);
}

Vec3 Macicon_controller::onScreen(Vec3 at) const {
    Vec3 scale = stage->localScale();
    // With the stage at (0, -40) and a scale of 7, floor position (10, -10) becomes (70, -110).
    // The floor's depth is dropped and the stage's own is used.
    return stage->localPosition() + Vec3(at.x * scale.x, at.y * scale.y, 0);
}

void Macicon_controller::gamestart() {
    cartenscript->gamestart();
    Tweens::delayedCall(node(), 1, [this] { jikoshoukai(jkcount); });
}

void Macicon_controller::jikoshoukai(int n) {
    // The end is judged by jkcount, which jikoshoukaimodoru() raises; the two methods call each
    // other through their tweens until it reaches 8.
    if (jkcount > 7) {
        cartenscript->faseend(1);
        phasescript->Phasestart(phasecount);
        return;
    }
    engine::Node& who = chara(n);
    trigger(who, n < 4 ? "walk_r" : "walk_l");
    engine::Log::info("jikkyou");
    Tweens::moveLocal(who, introSpot, 2).onComplete([this, n, &who] {
        trigger(who, "def");
        Tweens::jump(who, introSpot, 10, 1, 0.3f, true).onComplete([this, n] {
            fukidasi(n, 1);
            Tweens::delayedCall(node(), 2, [this, n] { jikoshoukaimodoru(n); });
        });
    });
}

void Macicon_controller::jikoshoukaimodoru(int n) {
    engine::Node& who = chara(n);
    trigger(who, "walk_r");
    // Raised before the walk home, but the next figure sets out only when that walk is complete.
    jkcount += 1;
    Tweens::delayedCall(node(), 2, [this, &who] { trigger(who, "def"); });
    Vec3 home = n < 4 ? ch_m_pos[std::size_t(n)] : ch_w_pos[std::size_t(n - 4)];
    Tweens::moveLocal(who, home, 2).onComplete([this] { jikoshoukai(jkcount); });
}

void Macicon_controller::fukidasi(int i, float seconds) {
    engine::Node* bubble = i >= 0 && i < 8 ? names[std::size_t(i)].get() : nullptr;
    // An index outside 0 to 7 or a bubble that is not set shows nothing.
    if (!bubble) return;
    bubble->setActive(true);
    Tweens::delayedCall(*bubble, seconds, [bubble] { bubble->setActive(false); });
}

void Macicon_controller::soudan() {
    soudanscript->Phasestart();
}

void Macicon_controller::soudan_end() {
    tables->setActive(true);
    cartenscript->fasestart(0);
    for (int i = 0; i < 8; ++i) fukidasi(i, 3);
    // The 10 seconds of appeal time start only after these two, since update() does not count
    // while the flag is down.
    Tweens::delayedCall(node(), 2, [this] { appealflag = true; });
}

void Macicon_controller::update() {
    if (!appealflag) return;
    timeElapsed += engine::Time::delta;
    if (timeElapsed < timeOut) return;
    timeElapsed = 0;
    appealflag = false;
    cartenscript->faseend(1);
    // The count is 0, 1 and 2 in the three rounds: the first two lead to another round, the third
    // to the confessions.
    if (phasecount > 1) {
        Tweens::delayedCall(node(), 1, [this] { kokuhakuscript->kokuhaku_start(); });
        return;
    }
    phasecount += 1;
    phasescript->Phasestart(phasecount);
    engine::Log::info("phase/{}", phasecount);
}

void Macicon_controller::kokuhakupos() {
    for (std::size_t i = 0; i < 4; ++i) {
        // Couples stay where their walk left them. All the others return to their confession
        // places, which undoes the steps aside and the cut-ins of the turn before.
        if (!kokuseikou_m[i]) ch_m[i]->setLocalPosition(ch_m_kpos[i]);
        if (!kokuseikou_w[i]) ch_w[i]->setLocalPosition(ch_w_kpos[i]);
    }
    tables->setActive(false);
    cartenscript->fasestart(0);
}

void Macicon_controller::kokuhaku() {
    // Finds the last man who has not had his turn. If men 3 and 1 want the same woman, the turn of
    // 3 uses up that of 1 too, and the order is 3, 2, 0.
    int k = 3;
    while (k >= 0 && kokuflag[std::size_t(k)]) --k;
    if (k < 0) {
        evendscript->sippai();
        return;
    }
    kokuhakucount = k;
    kokuflag[std::size_t(k)] = true;
    playerpos = ch_m_kpos[std::size_t(k)];
    kokuhakupos();
    // Waits as long as the tween's own delay, so that the legs start with the movement.
    Tweens::delayedCall(node(), 1, [this, k] { trigger(man(k), "walk_l"); });
    Tweens::moveLocal(man(k), shifted(playerpos, -15), 1).setDelay(1).setEase(Ease::Linear).onComplete([this, k] {
        fukidasi(k, 1);
        trigger(man(k), "def");
        int w = target_n_m[std::size_t(k)];
        kokuhakuseikou = w;
        trigger(woman(w), "walk_l");
        Tweens::moveLocal(woman(w), shifted(ch_w_kpos[std::size_t(w)], 20), 1)
            .setDelay(1)
            .setEase(Ease::Linear)
            .onComplete([this, k, w] {
                trigger(woman(w), "def");
                for (std::size_t r = 0; r < 4; ++r) {
                    // All men with the same choice are used up in one turn, so no woman is
                    // confessed to twice. The first man of a group is not listed, so at most three
                    // rivals are ever stored and cutinnum cannot overflow.
                    if (int(r) == k || kokuflag[r] || target_n_m[r] != w) continue;
                    kokuflag[r] = true;
                    cutinnum[std::size_t(cutincunt++)] = int(r);
                }
                engine::Log::info("kekka{}", cutincunt);
                // Neither counter goes back to zero between turns. They are equal when a turn
                // begins, so a difference means that this turn has added rivals: with one added, 0
                // is below 1 and the cut-in runs, and afterwards both stand at 1.
                if (lopcount < cutincunt)
                    cutinstart();
                else
                    kekka();
            });
    });
}

void Macicon_controller::cutinstart() {
    if (lopcount >= cutincunt) {
        kekka();
        return;
    }
    // Kept in a member because the cut-in panel comes back through cutinend(), which takes no
    // argument.
    matta_n = cutinnum[std::size_t(lopcount)];
    Vec3 at = ch_m_kpos[std::size_t(matta_n)];
    Tweens::jump(man(matta_n), at, 10, 2, 0.6f, true).setDelay(1).setEase(Ease::Linear).onComplete([this] {
        cutinscript->cutin();
    });
}

void Macicon_controller::cutinend() {
    int r = matta_n;
    Tweens::delayedCall(node(), 0.1f, [this, r] {
        trigger(man(r), "walk_l");
        Tweens::moveLocal(man(r), shifted(ch_m_kpos[std::size_t(r)], -15), 1)
            .setEase(Ease::Linear)
            .onComplete([this, r] {
                fukidasi(r, 1);
                trigger(man(r), "def");
                Tweens::delayedCall(node(), 1, [this] {
                    // Moving on to the next rival here is what ends the loop: cutinstart() goes to
                    // kekka() once the list is used up.
                    lopcount += 1;
                    cutinstart();
                });
            });
    });
}

void Macicon_controller::kekka() {
    int w = kokuhakuseikou, k = kokuhakucount;
    fukidasi(4 + w, 5);
    Vec3 from = ch_w_kpos[std::size_t(w)] + Vec3(23, 3, 0);
    Vec3 to = ch_m_kpos[std::size_t(k)] + Vec3(-16, 3, 0);
    // The flight time grows as the couple stand closer, as the prototype always had it.
    float apart = std::floor(length(ch_w_kpos[std::size_t(w)] - ch_m_kpos[std::size_t(k)]));
    // This is 200 over the distance: 94 apart gives about 2.1 seconds, 60 apart about 3.3. The two
    // sides are at least 52 apart in x, so the divisor is never zero.
    float flight = 2 / (apart / 100);
    engine::Log::info("Distance:{}", flight);
    engine::Node* heart = lovept.get();
    if (!heart) return;
    heart->setActive(true);
    // The flight before this one shrank the heart to nothing, so its size has to be restored.
    heart->setLocalScale({1, 1, 1});
    heart->setLocalPosition(from);
    engine::Node& trail = loveparticle->node();
    trail.setPosition(onScreen(from));
    loveparticle->stop(true, true);
    Tweens::delayedCall(trail, flight / 100, [this] { loveparticle->play(); });
    // The trail flies in the world and the heart on the floor. The same time and the same linear
    // easing keep them together.
    Tweens::move(trail, onScreen(to), flight).setEase(Ease::Linear);
    Tweens::moveLocal(*heart, to, flight).setEase(Ease::Linear).onComplete([this, heart, k] {
        trigger(man(k), "fun");
        loveparticle->stop();
        Tweens::scale(*heart, Vec3(0), 1);
        Tweens::delayedCall(node(), 5.1f, [this, heart] {
            heart->setActive(false);
            seikou();
        });
    });
}

void Macicon_controller::chact(int i, int s) {
    // One second is the length of the walk in chendmove(), so the figure stops stepping as it
    // arrives.
    Tweens::delayedCall(node(), 1, [this, i, s] { trigger(s == 0 ? man(i) : woman(i), "def"); });
}

void Macicon_controller::chendmove(int w) {
    for (std::size_t i = 0; i < 4; ++i) {
        // Leaves out the present couple, who have their own walk, and the couples made before.
        if (int(i) != kokuhakucount && !kokuseikou_m[i]) {
            trigger(man(int(i)), "walk_r");
            chact(int(i), 0);
            Tweens::moveLocal(man(int(i)), ch_m_endpos[i], 1).setEase(Ease::Linear);
        }
        if (int(i) != w && !kokuseikou_w[i]) {
            trigger(woman(int(i)), "walk_r");
            chact(int(i), 1);
            Tweens::moveLocal(woman(int(i)), ch_w_endpos[i], 1).setEase(Ease::Linear);
        }
    }
}

void Macicon_controller::seikou() {
    int k = kokuhakucount, w = kokuhakuseikou;
    engine::Node &he = man(k), &she = woman(w);
    // Set before anything moves, as chendmove() and the next kokuhakupos() read these to leave the
    // couple alone.
    kokuseikou_m[std::size_t(k)] = true;
    kokuseikou_w[std::size_t(w)] = true;
    trigger(he, "walk_l");
    trigger(she, "walk_l");
    chendmove(w);
    Vec3 hers{10, -posch, z}, his{-10, -posch, z};
    Vec3 herEnd = ch_w_endpos[std::size_t(w)];
    // Her chain and his below run side by side with equal times, 8.9 seconds in all. Only hers
    // calls kokuhaku(), so the next turn starts once.
    Tweens::moveLocal(she, hers, 2).setEase(Ease::Linear).onComplete([this, &she, &he, hers, herEnd] {
        trigger(she, "def");
        Tweens::sequence(she)
            .appendInterval(0.5f)
            .append(Tweens::moveLocal(she, shifted(hers, -5), 0.2f).setEase(Ease::Linear))
            .append(Tweens::moveLocal(she, hers, 0.2f).setEase(Ease::Linear))
            .appendCallback([this, &she, &he, herEnd] {
                trigger(she, "fun");
                toTheFront(she);
                Tweens::delayedCall(node(), 3, [this, &she, &he, herEnd] {
                    trigger(she, "walk_r");
                    // Both end up around her side place, she 10 to the right of it and he 10 to
                    // the left: for woman 0 at -50 that is -40 and -60.
                    Tweens::moveLocal(she, shifted(herEnd, 10), 3).setEase(Ease::Linear).onComplete([this, &she, &he] {
                        trigger(she, "fun");
                        trigger(he, "fun");
                        kokuhaku();
                    });
                });
            });
    });
    Tweens::moveLocal(he, his, 2).setEase(Ease::Linear).onComplete([this, &he, his, herEnd] {
        trigger(he, "def");
        Tweens::sequence(he)
            .appendInterval(0.5f)
            .append(Tweens::moveLocal(he, shifted(his, 5), 0.2f).setEase(Ease::Linear))
            .append(Tweens::moveLocal(he, his, 0.2f).setEase(Ease::Linear))
            .appendCallback([this, &he, herEnd] {
                trigger(he, "fun");
                koku_okscript->enstart();
                toTheFront(he);
                Tweens::delayedCall(node(), 3, [this, &he, herEnd] {
                    trigger(he, "walk_l");
                    Tweens::moveLocal(he, shifted(herEnd, -10), 3).setEase(Ease::Linear);
                });
            });
    });
}

void Macicon_controller::transition() {
    engine::Log::info("end");
    // Does not move the confessions on; the next turn comes from this class's own seikou().
    evendscript->seikou();
}

}  // namespace Rux2App::Prototype
