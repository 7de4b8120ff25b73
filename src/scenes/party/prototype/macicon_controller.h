#pragma once

#include <array>
#include <string>

#include "engine/anim/particle_system.h"
#include "engine/core/handle.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Rux2App::Prototype {

using engine::Vec3;

class Title;
class Curtain;
class Phase;
class Soudan;
class Cutin;
class Kokuhaku;
class Kokuhaku_Ok;
class Evend;

/// The prototype party: eight figures introduced one by one, three rounds of appeal time, then the men confess from
/// the last down, rivals cutting in, until every man has had his turn. Everything is drawn from random numbers when
/// the scene starts; nothing talks to a server. The staging panels hand control back through the calls below.
class Macicon_controller final : public engine::Component {
public:
    static constexpr float posch = 10;
    static constexpr float timeOut = 10;

    /// Scene wiring, set by the layout.
    engine::Handle<engine::Node> tables;
    std::array<engine::Handle<engine::Node>, 4> ch_m, ch_w;
    engine::Handle<engine::Node> effects;
    /// The heart that flies between a couple, among the effects.
    engine::Handle<engine::Node> lovept;
    /// Each figure's name bubble: the men's 0 to 3, the women's 4 to 7.
    std::array<engine::Handle<engine::Node>, 8> names;
    /// The floor that the positions are in, and the heart's trail, drawn in the world below the floor's figures.
    engine::Handle<engine::Node> stage;
    engine::Handle<engine::ParticleSystem> loveparticle;
    Title* titlescript = nullptr;
    Curtain* cartenscript = nullptr;
    Phase* phasescript = nullptr;
    Soudan* soudanscript = nullptr;
    Cutin* cutinscript = nullptr;
    Kokuhaku* kokuhakuscript = nullptr;
    Kokuhaku_Ok* koku_okscript = nullptr;
    Evend* evendscript = nullptr;

    /// From the countdown: the curtain opens and the introductions begin.
    void gamestart();
    /// From the round banner: the consultation window opens.
    void soudan();
    /// From the consultation window: appeal time follows.
    void soudan_end();
    /// One confession, or the ending once every man has had his turn.
    void kokuhaku();
    /// From the cut-in: the rival steps forward.
    void cutinend();
    /// From the success banner: the fireworks.
    void transition();

    /// Each man's chosen woman, 0 to 2; the women's picks are drawn too but never decide anything.
    std::array<int, 4> target_n_m{}, target_n_w{};
    std::array<bool, 4> kokuflag{}, kokuseikou_m{}, kokuseikou_w{};
    int jkcount = 0;
    int phasecount = 0;
    int kokuhakucount = 3;
    bool appealflag = false;

protected:
    void start() override;
    void update() override;

private:
    engine::Node& man(int i) const { return *ch_m[std::size_t(i)]; }
    engine::Node& woman(int i) const { return *ch_w[std::size_t(i)]; }
    engine::Node& chara(int i) const { return i < 4 ? man(i) : woman(i - 4); }
    void trigger(engine::Node& chara, const char* motion);
    /// A floor position in the world, where the particles fly.
    Vec3 onScreen(Vec3 at) const;
    void jikoshoukai(int n);
    void jikoshoukaimodoru(int n);
    void fukidasi(int i, float seconds);
    void kokuhakupos();
    void cutinstart();
    void kekka();
    void seikou();
    void chendmove(int w);
    void chact(int i, int s);

    std::array<Vec3, 4> ch_m_pos{}, ch_w_pos{}, ch_m_kpos{}, ch_w_kpos{}, ch_m_endpos{}, ch_w_endpos{};
    float timeElapsed = 0;
    Vec3 playerpos{};
    int matta_n = 0;
    int kokuhakuseikou = 0;
    std::array<int, 4> cutinnum{};
    int cutincunt = 0;
    int lopcount = 0;
};

}  // namespace Rux2App::Prototype
