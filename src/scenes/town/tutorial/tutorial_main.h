#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/core/handle.h"
#include "engine/draw/sprite.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/game_event_handler.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/model/user.h"
#include "scenes/town/tutorial/tutorial_text.h"

namespace Rux2App::TownEvent {

/// How the guide in a mascot slot moves.
enum class PindleAnimeTable { NORMAL = 0, GUIDE = 1, HAPPY = 2, NORMAL2 = 3, DUMMY = 4 };

/// The three tutorial scenes of the town: pages about the town with the guide (the first), the second set for toy
/// players or for everyone else (the second), and the closing panel of an event (the third). They share this
/// controller and differ by `number`.
class TutorialMain : public engine::Component, public Events::IReceiver, public Events::IReadyable {
public:
    /// The most mascot slots a scene has.
    static constexpr int kSlots = 6;

    /// 1, 2 or 3: which of the scenes this is.
    int number = 1;

    // Wiring, set by the layout.
    engine::Handle<GameEventHandler> GEHandler;
    engine::Handle<engine::Node> CameraObj, MainObj;
    /// The page sets under `MainObj` in the order of the guide's slots: each holds its buttons and three slots.
    std::vector<engine::Handle<tutorial_text>> pageSets;
    /// The guide's pictures; the pages use 0, 1, 4, 5 and 6.
    std::vector<engine::SpritePtr> PindleImage;

    engine::Values mparam;
    Model::UserPtr muser1;
    std::array<PindleAnimeTable, kSlots> animeFlag{};
    std::array<engine::RoutineHandle, kSlots> retPindle;
    bool pindloFLag = false;
    bool mready = false;

    void receive(const engine::Values& parameter) override;
    bool ready() const override { return mready; }

    /// The scene's label: "TownEvent_tutorial" and its number.
    std::string label() const;
    /// The page set that shows: "tutorial1"; in the second scene "tutorial2" for toy players, "tutorial3" else.
    std::string pageSet() const;

    void PageButtonClick();
    void CloseButton1Click();
    void CloseButton2Click();
    void CloseButton3Click();
    void ButtonClick();

    /// Starts the kind of animation in the slot, unless it runs there already.
    void PindleAnime(int num, PindleAnimeTable animeNumber, engine::Node& PindleChara);

protected:
    void awake() override;
    void update() override;
    void onDestroy() override;

private:
    engine::Routine<> mStart();
    engine::Routine<> PindleAnimeNORMAL(engine::Handle<engine::Node> PindleChara, engine::Vec3 _pos);
    engine::Routine<> PindleAnimeGUIDE(engine::Handle<engine::Node> PindleChara);
    engine::Routine<> PindleAnimeHAPPY(engine::Handle<engine::Node> PindleChara);
    engine::Routine<> PindleAnimeNORMAL2(engine::Handle<engine::Node> PindleChara);
    engine::Routine<> flip(engine::Handle<engine::Node> PindleChara, int first, int second);
    void picture(engine::Node& PindleChara, int index) const;
    void close(const std::string& scene);
    int slots() const;
};

/// The guide's pictures by number, each named "pindle_" and its number.
const std::vector<engine::SpritePtr>& pindleImages();

}  // namespace Rux2App::TownEvent
