#pragma once

#include <string>

#include "engine/core/handle.h"
#include "engine/core/value.h"
#include "engine/draw/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "scenes/town/town/town_event_handler.h"
#include "scenes/town/town/town_user.h"

namespace Rux2App::Town {

/// The town's camera: it pans with the finger and glides on, follows the player's character, points at it from the
/// screen's edge when it is out of sight, and turns a short tap into a walk, a board, a house or a character.
class CameraBehaviour : public engine::Component {
public:
    static constexpr float kTapSeconds = 0.75f, kDragPixels = 20, kRayLength = 20;
    static constexpr int kTapLayer = 8;

    engine::Handle<TownEventHandler> handler;
    engine::Handle<engine::Node> Cover, Mask, arrowL, arrowR;
    static inline bool buttonpush = false;
    static inline bool tapcheck = false;
    engine::Vec3 startpos{0, 0, 0}, mvpos{0, 0, 0}, pos{0, 0, 0};
    bool RayFlag = false;
    float speed = 0;
    engine::Handle<engine::Node> partyGate, gameGate, shopGate;
    std::string movescene;
    float xMin = -45, xMax = 45;
    bool lockFlag = false;
    bool followChara = true;
    float ctime = 0;
    engine::Handle<engine::Camera> cam;
    engine::Handle<TownUser> tplayer;

    /// Resolves a tap at the pointer's position.
    void Ray();
    /// Whether an interface element named "Canvas" lies under the pixel.
    bool IsPanelHit(engine::Vec2 pixel) const;
    void mvend(bool arrived);
    void enterHouse(bool arrived);
    void autoEnterParty();
    void autoEnterGame();
    void autoEnterShop();
    void mupdtown(bool success, const engine::Value& data);
    void touchChara(bool arrived);
    void lookprofile(TownUser& target);
    void mgetreward(bool success, const engine::Value& data);
    void closeAddScene();

    TownUser* touched() const { return mtuser.get(); }

protected:
    void awake() override;
    void start() override;
    void update() override;

private:
    void walkPlayerTo(engine::Vec3 target, void (CameraBehaviour::*arrival)(bool));
    void enterBy(const char* scene, engine::Node* door);
    void releaseTouched();
    /// Whether some of the player's character shows in the camera's picture.
    bool playerInView(const engine::Node& player) const;
    void sendProfile(TownUser& target);
    bool proposable(const TownUser& target) const;

    engine::Handle<TownUser> mtuser;
};

}  // namespace Rux2App::Town
