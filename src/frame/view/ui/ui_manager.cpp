#include "frame/view/ui/ui_manager.h"

#include <algorithm>

#include "engine/ui/rect_transform.h"
#include "frame/game_event_handler.h"
#include "frame/view/theme/kit.h"

namespace Rux2App::UI {
namespace {

engine::Handle<Lib::Events::GameEventHandler> theHandler;

}  // namespace

UIManager& UIManager::Instance() {
    // The newest manager that is not on its way out: while one scene gives way to the next, both live for a frame.
    for (auto manager = managers_.rbegin(); manager != managers_.rend(); ++manager)
        if (*manager && !(*manager)->destroying()) return **manager;
    throw MissingComponent("UIManager not found!");
}

void UIManager::awake() {
    RootCanvas = node().get<engine::Canvas>();
    std::erase_if(managers_, [](const engine::Handle<UIManager>& manager) { return !manager; });
    const bool sceneHasOne = std::ranges::any_of(managers_, [this](const engine::Handle<UIManager>& manager) {
        return !manager->destroying() && &manager->node().scene() == &node().scene();
    });
    if (sceneHasOne) {
        engine::Log::warning("Scene have more than one UIManager!");
        return;
    }
    if (managers_.empty()) opened_.clear();
    managers_.emplace_back(*this);
    if (!RootCanvas) engine::Log::error("RootCanvas not assigned!");
    if (!BGDummy) BGDummy = {"BGDummy", [](engine::Node& node) { theme::dimmer(node, "Veil"); }};
}

void UIManager::onDestroy() {
    std::erase_if(managers_,
                  [this](const engine::Handle<UIManager>& manager) { return !manager || manager.get() == this; });
    if (managers_.empty()) opened_.clear();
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
