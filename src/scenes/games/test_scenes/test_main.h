#pragma once

#include <array>

#include "engine/core/handle.h"
#include "engine/scene/component.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "frame/interfaces/scene_entry.h"
#include "frame/view/chara/avatar_behaviour.h"
#include "frame/view/chara/chara_behaviour.h"
#include "frame/view/chara/pet_behaviour.h"
#include "frame/view/widgets/reward_widgets.h"

namespace Rux2App::Test {

/// The preview scene for developers: a fixture player's characters, pet and avatar, points, a reward and an item,
/// with fields and buttons that change what shows, play sounds, read an item's data file and load a package. The
/// test services object hands over to it once it has loaded everything.
class TestMain final : public engine::Component, public Lib::Events::IReceiver {
public:
    std::array<engine::Handle<engine::Image>, 3> thumbs;
    engine::Handle<Lib::View::CharaBehaviour> charaimg, chara;
    engine::Handle<Lib::View::AvatarBehaviour> avatarimg, avatar;
    engine::Handle<Lib::View::PetBehaviour> petimg, pet;
    engine::Handle<Lib::Model::NuvliBehaviour> nuvliview;
    engine::Handle<Lib::Model::ItemBehaviour> itemview;
    engine::Handle<Lib::View::RewardBehaviour> rewardview;
    engine::Handle<engine::Node> waitPanel;
    engine::Handle<engine::Text> itemlog1;
    engine::Handle<engine::InputField> idin1, idin2, idin3;

    void receive(const engine::Values& parameter) override;
    /// Whether the preview has been built.
    bool started() const { return mstarted; }

    void changechara();
    void changepet();
    void changeLabel(const std::string& label);
    void changePetLabel(const std::string& label);
    void playpause(int index);
    void changeavatar();
    void playse(int id);
    void playjingle(int id);
    void changeitem();
    void loadtest();
    /// Bound to nothing that needs it; it does nothing.
    void payindexes() {}
    /// Heard while the scene's object is active: the player's record has changed.
    void onUserUpdate();
    /// Says in the log that the scene is going; nothing calls it.
    void Destroy();
    /// Asks for the first game's information, as a game would, and logs what came back; no button starts it.
    engine::Routine<> mcalltest();

protected:
    void awake() override;
    void onEnable() override;
    void onDisable() override;

private:
    engine::Routine<> mmstart();
    engine::Routine<> viewitem(std::string itemcode);
    engine::Routine<> mloattest();
    void report(const std::string& line);

    engine::Values mparam;
    bool mstarted = false;
    engine::Event<>::Subscription userUpdates;
};

}  // namespace Rux2App::Test
