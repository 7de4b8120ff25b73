#pragma once

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Rux2App::Lib {

/// The services object of the developers' test scenes, in place of `Register`: it fills the service registry with
/// test constants, a fixture player and the components of its own object (the offline connector among them), loads
/// the character and colour tables, the sounds and the avatar parts, and then hands over to the scene's receiver.
/// Like `Register`, it outlives scene changes, and a second one destroys itself.
class TestRegister final : public engine::Component {
public:
    /// The object whose `IReceiver` hears `receive`, with no parameters, once everything is loaded.
    engine::Handle<engine::Node> receiver;

    /// Whether the set-up has finished.
    bool ready() const { return mready; }

protected:
    void awake() override;

private:
    engine::Routine<> minit();
    engine::Routine<> loadReferenceData();
    static void makePlayer();

    bool mready = false;
};

}  // namespace Rux2App::Lib
