#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/assets/package.h"
#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "frame/game_event_handler.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/model/records.h"
#include "frame/model/user.h"
#include "frame/view/chara/chara_behaviour.h"
#include "frame/view/widgets/reward_widgets.h"
#include "scenes/town/event/town_event_variants.h"

namespace Rux2App::TownEvent {

/// A seasonal event's scene over the town: a short story in which the player's characters take part, a treasure
/// chest, and the reward the server has just granted, shown in a window whose button closes the scene.
///
/// The story is an animation of the template `EventBase`. The six named events (`variant` set) show it through the
/// stage `EventScene`, which copies the template's objects every frame; the scene of an event without a name of its
/// own (`variant` null) shows the template itself and reads its label, its stage place and its sounds from the
/// fields that the layout sets.
class TownEventMain : public engine::Component, public Events::IReceiver, public Events::IReadyable {
public:
    /// The named event, or null for a scene driven by the fields below.
    const EventVariant* variant = nullptr;

    // Wiring, set by the layout.
    engine::Handle<GameEventHandler> GEHandler;
    std::array<engine::Handle<engine::Node>, 2> CharaNuvego;
    engine::Handle<engine::Node> EventBase, EventScene, EventItem, EventItemWindow, CameraObj;
    /// What the layout built inside the reward window, and the stage's group of the player's characters.
    struct ShownNodes {
        engine::Handle<Lib::View::RewardBehaviour> reward;
        engine::Handle<engine::Button> close;
        engine::Handle<engine::Node> charas;
    } shown;
    /// Only without a variant: the chests in the template, the rest of the label after "TownEvent", the stage's
    /// place of the characters, and the sound schedule.
    engine::Handle<engine::Node> TreasureChestClose, TreasureChestOpen;
    std::string TownEventName;
    engine::Vec3 CharaNuvegoXYZ{0, 0, 0};
    std::vector<TownEventSETable> TownEventSEData;
    /// Puts the pictures of the scene's package on the story and gives the template its animation; the package is
    /// null when it could not be had.
    std::function<void(const engine::Package*)> dress;

    engine::Values mparam;
    Model::UserPtr muser1;
    std::array<engine::Handle<Lib::View::CharaBehaviour>, 2> cbCharaNuvego;
    Model::RewardData mData;
    bool TreasureFlag = false;
    bool mready = false;

    void receive(const engine::Values& parameter) override;
    bool ready() const override { return mready; }

    /// The scene's label: "TownEvent_" and the event's name.
    std::string label() const;
    /// Closes the scene through its host.
    void ButtonCloseClick();

protected:
    void awake() override;
    void update() override;

private:
    engine::Routine<> mStart();
    engine::Routine<> mainLoop();
    engine::Routine<> mainSELoop();

    void SpriteAnimeMove(const MirrorPair& pair);
    void FukidashiTextSet(const BubbleSpec& bubble);
    void TreasureAnimeMove(const std::string& _name, bool _flag);
    void TreasureNuvegoAnimeMove(engine::Node& _objBase, bool _flag);
    /// What a chest does once it shows: the closed one sounds once, the open one makes the characters glad.
    void chestShown(const engine::Node& chest, bool _flag);
    bool twins() const;
};

/// The reward shown when the scene is opened on its own: a test item.
Model::RewardData sampleReward();

}  // namespace Rux2App::TownEvent
