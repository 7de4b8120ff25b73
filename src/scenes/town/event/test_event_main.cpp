#include "scenes/town/event/test_event_main.h"

#include <memory>

#include "frame/model/characters.h"
#include "frame/view/chara/chara_behaviour.h"

namespace Rux2App {

void testeventmain::start() {
    startRoutine(show());
}

engine::Routine<> testeventmain::show() {
    // The scene opens before the test services have read the character tables the pictures are drawn from.
    co_await until([this] { return !services || services->ready(); });
    auto* view = chara1 ? chara1->get<Lib::View::CharaBehaviour>() : nullptr;
    if (view) view->init(std::make_shared<Lib::Model::NuvChara>(16));
}

}  // namespace Rux2App
