#pragma once

#include <string>

#include "engine/anim/animator.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "scenes/party/machicon/party_host.h"

namespace Rux2App::MachiCon {

/// The event party's host, Zelbo: a Japanese line drawn at random for each moment of the party, the face that goes
/// with it, played by the two host figures' animators, and the lines the characters say, the guest's own among them.
/// The event speaks one language, so the language a caller passes is not read.
class MessageEv99 final : public PartyHost {
public:
    /// The animators' states by the value of their "status".
    enum class AnimId { Default = 0, Guide, Happy, Komaru, Naku, Ororoku, Smile };

    engine::Handle<engine::Node> EventJikkyou1, EventJikkyou2;
    engine::Handle<engine::Text> EventJikkyouText, EventJikkyouText2;
    engine::Handle<engine::Node> EventJikkyouPindi1, EventJikkyouPindi2;
    engine::Handle<engine::Text> EventSoudanText;

    void JikkyouMesDisp(JikkyouMesTable flag) override;
    void SoudanMesDisp(SoudanMesTable flag, const std::string& gobi, int lang) override;
    std::string KokuhakuMesDispMan(const std::string& gobi, int lang) override;
    std::string KokuhakuMesDisp(KokuhakuMesTable flag, const std::string& gobi, int lang) override;
    void KokuhakuCurtainJikkyouOnOff(bool flag) override;
    void showFace() override;

    /// A man's confession in his words.
    std::string KokuhakuMesDispMan(const std::string& gobi) { return KokuhakuMesDispMan(gobi, 0); }
    /// The guest's own confession.
    std::string KokuhakuMesDispCorabo();
    /// A woman's answer in her words; empty for `KokuhakuMesDispOff`.
    std::string ReturnMesDisp(KokuhakuMesTable flag, const std::string& gobi);
    /// The guest's answer: its own yes, or an ordinary no.
    std::string ReturnMesDispCorabo(KokuhakuMesTable flag, const std::string& gobi);

    JikkyouImageTable face() const { return jikkyouCharaAnimeNumber; }

protected:
    void update() override;

private:
    engine::Handle<engine::Animator> chAnim1, chAnim2;
    JikkyouImageTable jikkyouCharaAnimeNumber = JikkyouImageTable::NORMAL;
    int JikkyouMesDisp09Flag = 0;
};

}  // namespace Rux2App::MachiCon
