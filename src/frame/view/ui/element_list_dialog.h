#pragma once

#include <span>
#include <vector>

#include "engine/core/log.h"
#include "engine/ui/layout.h"
#include "engine/ui/rect_transform.h"
#include "frame/view/ui/ui_window.h"

namespace Rux2App::UI::Dialogs {

/// A window that lists data items, one element each, in its container; a grid of fixed columns gets cells that fill
/// its width.
template <class ElementType, class DataType>
class ElementListDialog : public UIWindow {
public:
    /// Builds one element, which must carry an `ElementType`, on an object with a rectangle.
    WindowTemplate ElementTemplate;
    engine::Handle<engine::Node> Container;
    std::vector<engine::Handle<ElementType>> Elements;
    /// A cell's height over its width.
    float GridRatio = 1;

    void Setup() override {
        UIWindow::Setup();
        this->startRoutine(sizeGrid());
    }

    /// One element for each item, in order.
    ElementListDialog& AddElements(std::span<const DataType> items) {
        for (const DataType& item : items) add(item);
        return *this;
    }
    ElementListDialog& AddElements(const std::vector<DataType>& items) { return AddElements(std::span(items)); }

protected:
    /// Heard after each element has its data, with its index.
    virtual void ElementAdded(ElementType&, int) {}

private:
    void add(const DataType& item) {
        if (!Container || !ElementTemplate) {
            engine::Log::error("ElementListDialog:no container or element template");
            return;
        }
        // Each element gets a rectangle for the container's layout to place.
        engine::Node& node = Container->addChild(ElementTemplate.name, [this](engine::Node& built) {
            built.add<engine::RectTransform>();
            ElementTemplate.build(built);
        });
        ElementType* element = node.get<ElementType>();
        if (!element) {
            engine::Log::error("ElementListDialog:{} has no element", ElementTemplate.name);
            node.destroy();
            return;
        }
        element->SetData(item);
        ElementAdded(*element, int(Elements.size()));
        Elements.emplace_back(element);
    }

    engine::Routine<> sizeGrid() {
        co_await engine::nextFrame();
        auto* grid = Container ? Container->get<engine::LayoutGroup>() : nullptr;
        if (!grid || grid->kind != engine::LayoutGroup::Kind::Grid || grid->columns <= 0) co_return;
        const auto* rect = Container->get<engine::RectTransform>();
        const float width = rect->rect().size().x > 0 ? rect->rect().size().x : rect->sizeDelta.x;
        const float columns = float(grid->columns);
        const float cell = (width - grid->spacing.x * (columns + 1)) / columns;
        grid->cellSize = {cell, cell * GridRatio};
    }
};

}  // namespace Rux2App::UI::Dialogs
