#pragma once

#include "engine/core/handle.h"
#include "engine/routine/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "engine/ui/button.h"
#include "frame/model/characters.h"
#include "frame/view/chara/chara_behaviour.h"

namespace Rux2App::Town {

/// The guest's gate: it closes, makes a pet character of random parts and colours, and opens on it.
class GateView : public engine::Component {
public:
    // Wiring, set by the layout.
    engine::Handle<engine::Node> openc1, openc2, closec1, closec2;
    engine::Handle<engine::Button> btn1, btn2, btn3;
    engine::Handle<Lib::View::CharaBehaviour> charaBehaviour;

    /// Makes another character, unless the gate is already making one.
    void chageChara();
    /// The same with the one fixed character that a guided tour shows.
    void chageCharaTutorial();
    /// The character shown last; null until the first is made.
    const Model::NuvCharaPtr& getChara() const { return mchara; }
    /// Whether the gate is closed and making a character.
    bool busy() const { return mloopc.running(); }

    /// The character made from these draws: the fixed values of the tour replace them when `fixed` is set.
    static Model::NuvCharaPtr make(int part1, int part2, int part3, int part4, int colour1, int colour3, int sex);

protected:
    void awake() override;
    void start() override;

private:
    engine::Routine<> draw(bool fixed);
    engine::Routine<> cycle(bool fixed);
    void looks(bool open);

    Model::NuvCharaPtr mchara;
    engine::RoutineHandle mloopc;
};

}  // namespace Rux2App::Town
