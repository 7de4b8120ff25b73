#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/draw/sprite.h"
#include "engine/routine/routine.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "frame/view/chara/chara_behaviour.h"

namespace Rux2App::MachiCon {

/// The bubbles over a character on the floor.
enum class nuvletFukidashiType { CAKE = 0, HEART = 1, MESSAGE = 2, OFF = 3 };

/// The floor and its eight characters: where each stands and which way it faces, its motion and bubbles, the four
/// tables, and the free walk among them. The show and its other parts move the characters through it.
class PartyFloor {
public:
    static constexpr int memberCount = 8;

    // ---- Scene objects, set by the layout.
    /// The character views; the sign of a view's x scale is its facing.
    std::array<engine::Handle<engine::Node>, memberCount> CharaNuvego;
    /// Each character's place on the floor, with its canvas (drawing order) and its "fukidashi" bubbles.
    std::array<engine::Handle<engine::Node>, memberCount> CharaNuvlet;
    /// A character's bubbles.
    struct Bubbles {
        engine::Handle<engine::Node> cake, heart, message, stamp, comment;
        engine::Handle<engine::Image> stampImage;
        engine::Handle<engine::Text> commentText;
    };
    std::array<Bubbles, memberCount> CharaBubbles;
    engine::Handle<engine::Node> EventAppeal;
    /// The four tables, and the heart over each.
    std::array<engine::Handle<engine::Node>, 4> EventAppealTable, EventAppealTableHeart;
    /// The effects over the floor, and the heart that flies between a couple among them.
    engine::Handle<engine::Node> NuvegoEffect, NuvegoHeart;
    std::vector<engine::SpritePtr> StampImage;
    std::array<engine::Handle<CharaBehaviour>, memberCount> cbNuvegoChara;

    CharaBehaviour* viewOf(int slot) const;
    void NuvletAnimeAllSetIDLE();
    /// Puts every member at its floor place.
    void applyFloor();

    // ---- The free walk.
    void AppealPositionChangeInit();
    void TablePositionInit();
    /// One frame of the walk.
    void ApplealPositionChangeMain();
    void EventAppealTableHeartClear();

    // ---- Characters.
    void NuvletFukidashiSet(int num, nuvletFukidashiType type);
    void NuvletFukidashiOff();
    void showMessageBubbles(bool shown);
    void NuvletAnimeSet(int num, const std::string& label);
    void NuvletAnimeSetGRIDandIDLE(int num, const std::string& label);
    void CharaNuvegoFlipChange(int num, bool flag);
    /// Member `num`'s bubbles; none for a slot out of range.
    const Bubbles& bubbles(int num) const;
    void setBubbleText(int num, const std::string& text) const;
    void showStamp(int num, int stamp) const;

    // ---- Its moves.
    /// Which of a step's coordinates must arrive for it to end.
    enum Until { X = 0, Y = 1, Both = 2 };
    /// Steps member `num` straight toward `target` at `speed` units a second until the coordinate arrives
    /// (0 x, 1 y, 2 both).
    engine::Routine<> stepToward(int num, engine::Vec2 target, float speed, int until);
    engine::Routine<> hop(int num, float height, float speed);
    /// Orders the members' canvases by height on the floor, every frame until `stop` is raised.
    engine::Routine<> depthSort(const bool* stop);

    // ---- State.
    std::array<engine::Vec3, memberCount> posNuvego{};
    std::array<float, memberCount> posNuvegoTargetX{}, posNuvegoTargetY{};
    std::array<float, memberCount> posNuvegoSpeedX{}, posNuvegoSpeedY{};
    std::array<bool, memberCount> posNuvegoIdouXFlag{}, posNuvegoIdouYFlag{};
    std::array<int, memberCount> posNuvegoTargetType{};
    std::array<int, memberCount> countTableChakusekiTime{};
    /// Starts above zero so that the first random bubbles come a second into the first walk.
    std::array<int, memberCount> fukidashiNuvegoWait = [] {
        std::array<int, memberCount> wait{};
        wait.fill(60);
        return wait;
    }();
    std::array<float, 4> _tablePostionX{}, _tablePostionY{};
    std::array<engine::Vec2, 4> posNuvegoTargetTableMan{}, posNuvegoTargetTableWoman{};
    int nuvletIdouInitFlag = 0;
    int appealTimeCounter = 0;

private:
    void NuvletIdouInit(int num, bool flag);
    void NuvegoChakusekiTimeSet(int num);
    void NuvletTableHitcheck(int num);
    void NuvegoHitCheck(int num);
    void HitCheckIdouSet(int num, float xPos, float yPos);
    void NuvegoPairCheck(int num);
    void NuvegoCakeCheck(int num);
};

}  // namespace Rux2App::MachiCon
