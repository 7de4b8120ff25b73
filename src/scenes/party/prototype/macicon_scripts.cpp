#include "scenes/party/prototype/macicon_scripts.h"

#include "engine/anim/tween.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "scenes/party/prototype/macicon_controller.h"

namespace Rux2App::Prototype {
namespace {

using engine::Ease;
using engine::Tweens;

/// A panel pops in from nothing.
void popIn(engine::Node& panel) {
    panel.setActive(true);
    panel.setLocalScale(Vec3(0.2f));
    Tweens::scale(panel, Vec3(1), 0.4f).setEase(Ease::OutBack);
}

/// A panel shrinks away and hides.
engine::Tween& popOut(engine::Node& panel, float delay) {
    return Tweens::scale(panel, Vec3(0.01f), 0.3f).setDelay(delay).onComplete([&panel] { panel.setActive(false); });
}

}  // namespace

void Title::maciconwait() {
    node().setActive(true);
    startflag = true;
    engine::Log::info("matikonn{}", startflag ? "True" : "False");
}

void Title::update() {
    if (!startflag || !roop) return;
    if (countTime2 <= 1) {
        countTime2 += engine::Time::delta;
        if (UIobj) UIobj->fillAmount += engine::Time::delta;
        return;
    }
    if (count == 1) {
        if (countimg) countimg->node().setActive(false);
        roop = false;
        popOut(node(), 0.2f);
        Tweens::delayedCall(node().parent() ? *node().parent() : node(), 1, [this] {
            Macicon->gamestart();
            startflag = false;
        });
        return;
    }
    countTime2 = 0;
    if (UIobj) UIobj->fillAmount = 0;
    count -= 1;
    if (countimg) countimg->setText(std::to_string(count));
}

void Curtain::open() {
    open_ = true;
    Tweens::moveLocal(*left, {-1400, 0, 0}, 1.2f);
    Tweens::moveLocal(*right, {1400, 0, 0}, 1.2f);
}

void Curtain::faseend(int i) {
    if (i > 3) return;
    open_ = false;
    Tweens::moveLocal(*left, {-480, 0, 0}, 1.2f);
    Tweens::moveLocal(*right, {480, 0, 0}, 1.2f);
}

void Phase::Phasestart(int round) {
    popIn(node());
    if (pt_star) pt_star->setActive(false);
    if (countimg) countimg->setText(std::to_string(round + 1));
    Tweens::delayedCall(node(), 1.5f, [this] {
        roundflag = true;
        if (pt_star) pt_star->setActive(true);
        Tweens::delayedCall(node(), 1, [this] {
            roundflag = false;
            if (pt_star) pt_star->setActive(false);
            if (count_obj) Tweens::jump(*count_obj, count_obj->localPosition(), 30, 1, 0.4f, true);
            popOut(node(), 1.2f).onComplete([this] {
                node().setActive(false);
                Macicon->soudan();
            });
        });
    });
}

void Phase::update() {
    // The star circles the round's number while it twinkles.
    if (!roundflag || !pt_star) return;
    float turn = float(engine::Time::frame()) * engine::Time::delta * 6.2832f;
    pt_star->setLocalPosition({std::sin(turn) * 150, std::cos(turn) * 150, 0});
}

void Soudan::Phasestart() {
    popIn(node());
    // Nobody answers in the prototype: the window closes by itself when nobody taps.
    Tweens::delayedCall(node(), 3, [this] {
        if (node().activeInHierarchy()) soudan_end();
    });
}

void Soudan::push_yes() {
    soudan_end();
}

void Soudan::push_no() {
    soudan_end();
}

void Soudan::soudan_end() {
    Tweens::kill(node());
    node().setActive(false);
    Macicon->soudan_end();
}

void Cutin::cutin() {
    popIn(node());
    popOut(node(), 1.2f).onComplete([this] {
        node().setActive(false);
        cutinend();
    });
}

void Cutin::cutinend() {
    engine::Log::info("cutinend");
    Macicon->cutinend();
}

void Kokuhaku::kokuhaku_start() {
    popIn(node());
    popOut(node(), 1.6f).onComplete([this] {
        node().setActive(false);
        kokuhaku_end();
    });
}

void Kokuhaku::kokuhaku_end() {
    Macicon->kokuhaku();
}

void Kokuhaku_Ok::enstart() {
    popIn(node());
    popOut(node(), 1.6f).onComplete([this] {
        node().setActive(false);
        enend();
    });
}

void Kokuhaku_Ok::enend() {
    Macicon->transition();
}

void Evend::seikou() {
    engine::Log::info("osimai");
    if (particle) particle->play();
    if (caption) caption->setText("A happy couple!");
    popIn(node());
    popOut(node(), 1.5f);
}

void Evend::sippai() {
    ended_ = true;
    if (caption) caption->setText("The party is over");
    if (fireworks) fireworks->setActive(true);
    popIn(node());
}

}  // namespace Rux2App::Prototype
