#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "frame/game_event_handler.h"
#include "frame/interfaces/message_handler.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/model/user.h"
#include "frame/view/chara/chara_behaviour.h"

namespace Rux2App::Propose {

/// The proposal, played over the town under a sky: the proposer walks in from the right and asks, and the one asked
/// walks in and accepts, or stays put and refuses. When the player proposes (type 1) the proposal goes to the server
/// and the overlay waits up to 31 s for the answer, which the town passes on as a message; when the player has
/// answered someone (type 0) it plays that answer. An accepted proposal leaves the town for the wedding.
class Propose final : public engine::Component,
                      public Lib::Events::IReceiver,
                      public Lib::Events::IReadyable,
                      public Lib::Events::IMessageHandler {
public:
    // Wiring, set by the layout.
    engine::Handle<Lib::Events::GameEventHandler> GEHandler;
    /// The proposer's figure (on the right) and the figure of the one asked (on the left).
    std::array<engine::Handle<Lib::View::CharaBehaviour>, 2> CharaNuvego;
    engine::Handle<engine::Node> EventRoot, EventSky, EventWait, EventMiss, CameraObj;
    /// The balloons each kind of line goes into, by language row: the proposal, the refusal, the acceptance.
    static constexpr std::array<const char*, 2> fukidashiRightTable{"fukidashi_right", "fukidashi_right_en"};
    static constexpr std::array<const char*, 2> fukidashiLeftTable{"fukidashi_left", "fukidashi_left_en"};
    static constexpr std::array<const char*, 2> fukidashiLeft2Table{"fukidashi_left2", "fukidashi_left2_en"};

    /// A speech balloon on the stage and the text its line goes into.
    struct Balloon {
        engine::Handle<engine::Node> node;
        engine::Handle<engine::Text> text;
    };
    /// What the stage and the sky hold, for the steps to move and show.
    struct StageNodes {
        /// The pictures the two figures are copied into, right and left.
        engine::Handle<engine::Node> charaR, charaL;
        engine::Handle<engine::Node> back, heart, heartBroken;
        std::array<engine::Handle<engine::Node>, 2> clouds;
        /// By the names the balloon tables give.
        std::map<std::string, Balloon, std::less<>> balloons;
    } stage;

    /// [type, accepted, user1, user1's character index, user2, user2's character index, camera depth].
    void receive(const engine::Values& parameter) override;
    bool ready() const override { return mready; }
    /// The town's "propose_ok" and "propose_ng", for a proposal the player made.
    void OnReceiveMessage(const std::string& from, const std::string& message) override;
    /// The back button while the answer is awaited.
    void ButtonModoruClick();

protected:
    void update() override;

private:
    engine::Routine<> mStart();
    engine::Routine<> mainLoop();
    engine::Routine<> WaitTimer(int _time);
    engine::Routine<> NuvletRightIdou(engine::Node* _obj);
    engine::Routine<> NuvletProposeSuccess(engine::Node* _obj);
    engine::Routine<> NuvletProposeMiss();
    engine::Routine<> ProposeHeart(engine::Node* heart, float perFrame, float until);
    engine::Routine<> NuvletWalkSEPlay(Lib::View::CharaBehaviour* _cb);
    /// Walks the figure to `target` at 40 units a second, with its footsteps.
    engine::Routine<> walkIn(engine::Node* _obj, Lib::View::CharaBehaviour* figure, engine::Vec3 target);
    /// A line of the step's kind, said by one side into its balloon.
    void speak(bool right, int table, const std::array<const char*, 2>& balloons);
    void hideBalloons(const std::array<const char*, 2>& balloons);
    Balloon* balloon(std::string_view name);
    void NuvletRandomGlad();
    void CloudIdouLoop(int _num);
    void end();

    std::optional<engine::Values> mparam;
    bool mProposeResult = false;
    int mProposeType = 0;
    Lib::Model::UserPtr mUser1, mUser2;
    int mBrother1 = 0, mBrother2 = 0;
    Lib::Model::UserPtr userR, userL;
    int brotherR = 0, brotherL = 0;
    std::array<float, 2> xSpd{1, 1};
    float scrnOffX = 0;
    bool fProposeResult = true;
    bool fProposeOff = false;
    bool mready = false;
};

}  // namespace Rux2App::Propose
