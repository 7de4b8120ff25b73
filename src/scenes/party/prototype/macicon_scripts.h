#pragma once

#include "engine/anim/particle_system.h"
#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace Rux2App::Prototype {

class Macicon_controller;
using engine::Vec3;

/// The pieces that stage the prototype party, each on its own panel. Each finds the controller it reports to in
/// `Macicon`, set by the layout; the panels' animations are tweens, and a panel hands control back when its
/// animation would have ended.

/// The start countdown: a ring fills once a second from 10 down to 1, then the party starts.
class Title final : public engine::Component {
public:
    Macicon_controller* Macicon = nullptr;
    engine::Handle<engine::Image> UIobj;
    engine::Handle<engine::Text> countimg;
    /// Shows the board and starts counting.
    void maciconwait();
    int count = 10;

protected:
    void update() override;

private:
    float countTime2 = 0;
    bool startflag = false, roop = true;
};

/// The stage curtain: two halves that slide apart and back.
class Curtain final : public engine::Component {
public:
    engine::Handle<engine::Node> left, right;
    void gamestart() { open(); }
    void fasestart(int) { open(); }
    /// Closes for the first stages only.
    void faseend(int i);
    bool isOpen() const { return open_; }

private:
    void open();
    bool open_ = false;
};

/// The round banner: pops in, shows the round's number, and hands over to the consultation window.
class Phase final : public engine::Component {
public:
    Macicon_controller* Macicon = nullptr;
    engine::Handle<engine::Node> count_obj, pt_star;
    engine::Handle<engine::Text> countimg;
    void Phasestart(int round);

protected:
    void update() override;

private:
    bool roundflag = false;
};

/// The consultation window; the answer does not change the prototype party.
class Soudan final : public engine::Component {
public:
    Macicon_controller* Macicon = nullptr;
    void Phasestart();
    void push_yes();
    void push_no();
    void soudan_end();
};

/// A rival's cut-in: a burst that unfolds and folds away.
class Cutin final : public engine::Component {
public:
    Macicon_controller* Macicon = nullptr;
    void cutin();
    void cutinend();
};

/// The confession banner.
class Kokuhaku final : public engine::Component {
public:
    Macicon_controller* Macicon = nullptr;
    void kokuhaku_start();
    void kokuhaku_end();
};

/// The banner over a couple.
class Kokuhaku_Ok final : public engine::Component {
public:
    Macicon_controller* Macicon = nullptr;
    void enstart();
    void enend();
};

/// The ending panel; it stays.
class Evend final : public engine::Component {
public:
    engine::Handle<engine::Text> caption;
    /// Confetti for each couple, and the fireworks that close the party.
    engine::Handle<engine::ParticleSystem> particle;
    engine::Handle<engine::Node> fireworks;
    void seikou();
    void sippai();
    /// Whether the party has reached its ending.
    bool ended() const { return ended_; }

private:
    bool ended_ = false;
};

}  // namespace Rux2App::Prototype
