#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/sprite.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "scenes/party/machicon/party_host.h"

namespace Rux2App::MachiCon {

/// The party's host, Pindle: a line drawn at random for each moment of the party, with the face that belongs to the
/// line, animated every frame on two face objects (a large figure and a small face beside the line). It also holds
/// the characters' own lines, a Japanese and an English row each.
class Message final : public PartyHost {
public:
    engine::Handle<engine::Node> EventJikkyou1, EventJikkyou2;
    engine::Handle<engine::Text> EventJikkyouText, EventJikkyouText2;
    engine::Handle<engine::Node> EventJikkyouPindi1, EventJikkyouPindi2;
    /// The face pictures; entries 2 to 9 are shown.
    std::vector<engine::SpritePtr> EventJikkyouImage;
    engine::Handle<engine::Text> EventSoudanText;

    void JikkyouMesDisp(JikkyouMesTable flag) override;
    void SoudanMesDisp(SoudanMesTable flag, const std::string& gobi, int lang) override;
    std::string KokuhakuMesDispMan(const std::string& gobi, int lang) override;
    std::string KokuhakuMesDisp(KokuhakuMesTable flag, const std::string& gobi, int lang) override;
    void KokuhakuCurtainJikkyouOnOff(bool flag) override;
    void showFace() override { animateFace(); }

    JikkyouImageTable face() const { return jikkyouCharaAnimeNumber; }

    /// Where a face object rests, and how far it bobs up and down.
    struct FacePose {
        engine::Vec3 scale;
        engine::Vec3 position;
        float up, down;
    };
    static constexpr FacePose Pindi1Rest{{40, 40, 1}, {0, 10.5f, 0}, 10.7f, 10.3f};
    static constexpr FacePose Pindi2Rest{{1, 1, 1}, {-352, 253, 0}, 254, 252};

protected:
    void update() override;
    void onDestroy() override { SurpriseFlag = false; }

private:
    void animateFace();
    void restPose();
    void showSprite(int index, bool mirror, int lift);
    engine::Routine<> SurpriseIdouLoopImage();
    engine::Routine<> SurpriseIdouLoopSpriteRenderer();
    engine::Routine<> surprise(engine::Handle<engine::Node> face, float baseY, std::array<float, 8> offsets,
                               std::array<float, 8> speeds);

    JikkyouImageTable jikkyouCharaAnimeNumber = JikkyouImageTable::NORMAL;
    bool SurpriseFlag = false;
    float countBaseTime1 = 0, countBaseTime2 = 0;
    int countTime1 = 0, countTime2 = 0, countTime3 = 0;
    engine::RoutineHandle retImage, retSprite;
    int JikkyouMesDisp09Flag = 0;
};

/// One of a host's lines, and the face that goes with it.
struct HostLine {
    const char* text;
    JikkyouImageTable face;
};

/// A host's line for the moment `flag`, picked at random from `situations`, or none when the moment has no lines. The
/// free walk's moment never says the line it said last, which `lastFreeWalk` keeps.
std::optional<HostLine> pickHostLine(const std::vector<std::vector<HostLine>>& situations, JikkyouMesTable flag,
                                     int& lastFreeWalk);

/// Shows a host's line in his text and in its copy (the copy mirrors the text, as the text may have rewritten it).
void showHostLine(const engine::Handle<engine::Text>& text, const engine::Handle<engine::Text>& copy,
                  const std::string& line);

/// Puts the speaker's word ending where a Japanese line holds its placeholder.
std::string replaceGobi(std::string line, const std::string& gobi);

}  // namespace Rux2App::MachiCon
