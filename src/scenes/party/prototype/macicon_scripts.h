#pragma once

#include <array>
#include <functional>
#include <string>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/anim/particle_system.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Rux2App::Prototype {

class Macicon_controller;
using engine::Vec3;

/// The pieces that stage the prototype party, each on its own panel. Each finds the controller it reports to on the
/// object in `controller` as it starts; the panels' animators play their parts and call back by their clips' events.

/// A template: builds a copy of a small object under the parent given.
using Template = std::function<engine::Node&(engine::Node& parent)>;

/// The start countdown: a ring fills once a second from 10 down to 1, then the party starts.
class Title final : public engine::Component {
public:
    engine::Handle<engine::Node> controller;
    engine::Handle<engine::Image> UIobj;
    /// The countdown runs only while this is set.
    bool roop = true;
    /// Seconds the ring takes to fill.
    float countTime = 1;
    /// Shows the number of the moment; it starts on the picture of 10.
    engine::Handle<engine::Image> countimg;
    int count = 10;
    /// Entry n shows the number n; entry 0 is the closing picture.
    std::array<engine::SpritePtr, 11> sprite;
    /// Shows the board and starts counting.
    void maciconwait();

protected:
    void start() override;
    void update() override;

private:
    Macicon_controller* Macicon = nullptr;
    engine::Animator* title_animator = nullptr;
    float countTime2 = 0;
    bool startflag = false;
};

/// The stage curtain: the halves on its child "bg" slide apart and back.
class Curtain final : public engine::Component {
public:
    void gamestart();
    void fasestart(int);
    /// Closes for the first stages only.
    void faseend(int i);

    /// The two halves' animator, set by the layout.
    engine::Handle<engine::Animator> curten_animator;
};

/// The round banner: pops in, a star circles while it twinkles, the round's number lands, and the banner hands over
/// to the consultation window as it leaves.
class Phase final : public engine::Component {
public:
    engine::Handle<engine::Node> controller, pt_star, gObject, count_obj;
    engine::Handle<engine::Text> countimg;
    void Phasestart(int round);
    /// From the banner's leaving: the consultation window opens.
    void showAnimationText();

protected:
    void start() override;
    void update() override;

private:
    Macicon_controller* Macicon = nullptr;
    engine::Animator* phase_animator = nullptr;
    std::string stateInfo;
    bool roundflag = false;
};

/// The consultation window; the answer only changes how the player's figure `ch` looks, not the party.
class Soudan : public engine::Component {
public:
    engine::Handle<engine::Node> controller, ch;
    /// The small "…" bubble over the figure while it thinks.
    Template f_tenten;
    void Phasestart();
    void push_yes();
    void push_no();
    void waite_end();
    void push_end();
    void soudan_end();
    void fukidasi(const std::string& txt);

protected:
    void start() override;
    /// Tells the controller that the window has closed.
    virtual void reportEnd();
    Macicon_controller* Macicon = nullptr;

private:
    engine::Animator* soudan_animator = nullptr;
    engine::Animator* pl_animator = nullptr;
    std::string stateInfo;
};

/// A rival's cut-in: a burst that unfolds and folds away.
class Cutin : public engine::Component {
public:
    engine::Handle<engine::Node> controller;
    void cutin();
    void cutinend();

protected:
    void start() override;
    virtual void reportEnd();
    Macicon_controller* Macicon = nullptr;

private:
    engine::Animator* cutin_animator = nullptr;
};

/// The confession banner.
class Kokuhaku : public engine::Component {
public:
    engine::Handle<engine::Node> controller;
    void kokuhaku_start();
    void kokuhaku_end();

protected:
    void start() override;
    virtual void reportEnd();
    Macicon_controller* Macicon = nullptr;
};

/// The banner over a couple.
class Kokuhaku_Ok final : public engine::Component {
public:
    engine::Handle<engine::Node> obj, controller;
    void enstart();
    void enend();

protected:
    void start() override;

private:
    Macicon_controller* Macicon = nullptr;
    engine::Animator* animator = nullptr;
};

/// The ending panel on `obj`: a moment for each couple, and the end that stays.
class Evend final : public engine::Component {
public:
    engine::Handle<engine::Node> obj;
    /// Confetti for each couple.
    engine::Handle<engine::ParticleSystem> particle;
    /// The fireworks that close the party.
    engine::Handle<engine::Node> fireworks;
    void seikou();
    void sippai();
    void particlestop();
    /// Whether the party has reached its ending.
    bool ended() const { return ended_; }

protected:
    void start() override;

private:
    engine::Animator* animator = nullptr;
    bool ended_ = false;
};

}  // namespace Rux2App::Prototype

/// Copies of the prototype's consultation window, cut-in and confession banner for a stage that may have no
/// prototype controller: they play just the same, and tell the controller at their end only when there is one.
namespace Rux2App::MachiCon {

class Soudan final : public Prototype::Soudan {
protected:
    void reportEnd() override;
};
class Cutin final : public Prototype::Cutin {
protected:
    void reportEnd() override;
};
class Kokuhaku final : public Prototype::Kokuhaku {
protected:
    void reportEnd() override;
};

}  // namespace Rux2App::MachiCon
