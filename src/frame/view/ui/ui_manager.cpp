#include "frame/view/ui/ui_manager.h"

#include "engine/ui/rect_transform.h"
#include "frame/game_event_handler.h"
#include "frame/view/theme/kit.h"

namespace Rux2App::UI {
namespace {

engine::Handle<Lib::Events::GameEventHandler> theHandler;

}  // namespace

UIManager& UIManager::Instance() {
    if (instance_ && !instance_->destroying()) return *instance_;
    throw MissingComponent("UIManager not found!");
}

void UIManager::awake() {
    RootCanvas = node().get<engine::Canvas>();
    // While one scene gives way to the next both live for a frame; the one on its way out no longer counts.
    if (instance_ && !instance_->destroying()) {
        engine::Log::warning("Scene have more than one UIManager!");
        return;
    }
    instance_ = this;
    opened_.clear();
    if (!RootCanvas) engine::Log::error("RootCanvas not assigned!");
    if (!BGDummy) BGDummy = {"BGDummy", [](engine::Node& node) { theme::dimmer(node, "Veil"); }};
}

void UIManager::onDestroy() {
    // Only the registered one clears: a second manager's end, or the last scene's after the next took over, must
    // not take the windows of the one in use.
    if (instance_.get() != this) return;
    instance_ = {};
    opened_.clear();
}

engine::Node& UIManager::copy(const WindowTemplate& windowTemplate) {
    if (!windowTemplate) {
        engine::Log::error("UIManager.ShowModal:the template must not be null");
        throw std::invalid_argument("UIManager.ShowModal: no template");
    }
    engine::Node& parent = RootCanvas ? RootCanvas->node() : node();
    return parent.addChild(windowTemplate.name, [&](engine::Node& built) {
        built.add<engine::RectTransform>().setStretched();
        windowTemplate.build(built);
    });
}

void UIManager::open(UIWindow& window, bool hide_last) {
    window.Setup();
    if (!hide_last) {
        engine::Node& veil = copy(BGDummy);
        veil.setAsLastSibling();
        window.AddCloseAction([veil = engine::Handle<engine::Node>(veil)] {
            if (veil) veil->destroy();
        });
    } else if (!opened_.empty() && opened_.back()) {
        opened_.back()->node().setActive(false);
    }
    window.node().setAsLastSibling();
    // Windows close in the reverse order of opening, so the one closing is the top.
    window.AddCloseAction([] {
        if (!opened_.empty()) opened_.pop_back();
        if (!opened_.empty() && opened_.back()) opened_.back()->node().setActive(true);
    });
    opened_.emplace_back(window);
    window.node().setActive(true);
}

void UIManager::GEHandlerSet(Lib::Events::GameEventHandler* handler) {
    theHandler = handler;
}

Lib::Events::GameEventHandler* UIManager::GEHandlerGet() {
    return theHandler.get();
}

}  // namespace Rux2App::UI
