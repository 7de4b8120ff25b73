#pragma once

#include <functional>
#include <string>

#include "engine/core/handle.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "frame/model/user.h"
#include "frame/view/chara/chara_behaviour.h"
#include "frame/view/chara/pet_behaviour.h"

namespace Rux2App::Town {

/// One user's one or two pet characters, walking side by side: to a target when asked, about their spot on their
/// own, holding a motion on request, and drifting apart from whoever they overlap.
class CharaAct : public engine::Component {
public:
    static constexpr float kPlayerSpeed = 8, kSpeed = 1;

    // Set by the holder's template.
    engine::Handle<engine::Node> ch1, ch2, col1, col2;

    std::function<void(bool)> endpoint;
    float speed = kSpeed;
    bool mready = false;
    bool mmoveFlag = false;
    bool mautoFlag = false;
    float basepx = 0, basepz = 0;
    engine::Vec3 targetpos{0, 0, 0};
    /// 0 idle, 1 walking, 2 holding a motion.
    int state = 0;
    bool playerFlag = false;
    float mtopos = 0;
    engine::Vec3 mdiff{0, 0, 0};

    /// Loads the user's characters; `mv` lets another user's characters wander and drift.
    void init(Model::UserPtr user, bool mv);
    /// Walks to the point at the group's own height; a walk under way is replaced with its callback.
    void move(float x, float y, float z, std::function<void(bool)> callback);
    /// Stops where it stands and loops the motion until `unrockmotion`.
    void rockmotion(const std::string& label);
    void unrockmotion();
    /// Asks to be pushed away from a collider that overlaps it (`diff` points from here to it).
    void roundStep(engine::Vec3 diff, float dist);

    bool GetReady() const;
    float caheight() const;
    bool isCameraVisible() const;
    engine::Vec3 charaPosition() const;
    float getArrow() const;
    float getToPos() const { return mtopos; }

    Lib::View::CharaBehaviour* chv1() const;
    Lib::View::CharaBehaviour* chv2() const;

protected:
    void start() override;
    void update() override;
    void animate() override;
    void onDestroy() override;

private:
    engine::Routine<> minit(Model::UserPtr user);
    engine::Routine<> simpleai();
    void both(const char* label);

    engine::RoutineHandle mwander;
};

/// A companion pet that follows its owner's characters.
class PetAct : public engine::Component {
public:
    engine::Handle<engine::Node> pet;
    float mspeed = 1;
    bool mready = false;
    engine::Vec3 targetpos{0, 0, 0};
    engine::Handle<engine::Node> targetf;
    int state = 0;
    float moffset = 0.95f;
    engine::Vec3 mdiff{0, 0, 0};

    /// Loads the user's pet, which follows `target`, the owner's character group.
    void init(Model::UserPtr user, engine::Node& target);
    void roundStep(engine::Vec3 diff, float dist);
    void rockmotion(const std::string& label);
    void unrockmotion();

    Lib::View::PetBehaviour* ppv() const;

protected:
    void start() override;
    void update() override;
    void animate() override;

private:
    engine::Routine<> minit(Model::NuvPetPtr data);
    engine::Routine<> petai();

    engine::RoutineHandle mfollow;
};

/// On a character group's trigger: whatever character stays inside pushes the group away.
class CharaCollider : public engine::Component, public engine::TriggerListener {
public:
    void onTriggerStay(engine::Collider& trigger, engine::Collider& other) override;
};

/// On a pet's trigger: characters and pets push it aside.
class PetCollider : public engine::Component, public engine::TriggerListener {
public:
    void onTriggerStay(engine::Collider& trigger, engine::Collider& other) override;
};

/// Shows a view's motion unless it already shows it.
void playOnce(Lib::View::BaseBehaviour* view, const char* label);

}  // namespace Rux2App::Town
