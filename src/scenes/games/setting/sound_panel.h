#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "frame/namespaces.h"

namespace Rux2App::Setting {

/// The sound panel: sound on or off, and the levels of the effects and the music from 1 to 5. Each change is stored
/// and applied by the connector, then confirmed with a tap sound played at the new levels.
class View2 final : public engine::Component {
public:
    /// Element 0 the tappable form, element 1 the lit one that marks the choice.
    std::array<engine::Handle<engine::Node>, 2> btnOns, btnOffs;
    std::array<engine::Handle<engine::Button>, 5> sevolbtns, bgmvolbtns;
    /// The marker beside each level button.
    std::array<engine::Handle<engine::Node>, 5> onpus1, onpus2;

    /// Faces of the level buttons: lit up to the level, clear beyond it, so that the empty slot beneath shows, and
    /// faint beyond it while pressed.
    static constexpr engine::Color oncolor{1, 1, 1, 1}, offcolor{1, 1, 1, 0}, offhigholor{1, 1, 1, 0.4f};

    /// "on" switches the sound on; any other label off.
    void clickOnOff(const std::string& label);
    void clickSeVolume(int level);
    void clickBgmVolume(int level);

    bool sound() const { return soundFlag; }
    int se() const { return seVolume; }
    int bgm() const { return bgmVolume; }

protected:
    void onEnable() override;

private:
    void updateView();
    engine::Routine<> updateSound();

    bool soundFlag = true;
    int seVolume = 3, bgmVolume = 3;
};

}  // namespace Rux2App::Setting
