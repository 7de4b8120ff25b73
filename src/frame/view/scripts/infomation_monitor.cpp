/*
 * Shows keyed debug lines in a scrolling list. Callers set a message under a key at any time; each
 * animation step then writes the entries into rows, which are made when needed and kept for reuse.
 * Only the current instance collects and draws.
 */
#include "frame/view/scripts/infomation_monitor.h"

#include <fmt/format.h>

#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "frame/view/theme/kit.h"

namespace Rux2App::Lib {

using namespace engine;

namespace {

constexpr Vec2 kAreaSize{400, 80};
constexpr float kRowHeight = 20;

}  // namespace

void InfomationMonitor::SetLabel(const std::string& key, const std::string& message) {
    // Messages sent while the monitor is off are dropped, not kept for later.
    if (!monitorEnable) return;
    if (InfomationMonitor* monitor = Instance()) monitor->param[key] = message;
}

void InfomationMonitor::onEnable() {
    // A second monitor, on its way out, must not switch the instance's rows on or off.
    if (isInstance()) monitorEnable = true;
}

void InfomationMonitor::onDisable() {
    if (!isInstance()) return;
    monitorEnable = false;
    param.clear();
}

void InfomationMonitor::build() {
    Node& content = theme::list(node(), "Monitor",
                                {.at = {0, 0}, .size = kAreaSize, .anchor = theme::anchor::topLeft, .spacing = 0});
    rows_ = content;
    area_ = content.parent()->get<ScrollView>();
}

void InfomationMonitor::animate() {
    if (!isInstance()) return;
    if (!rows_) build();
    Node& rows = *rows_;
    int shown = 0;
    for (const auto& [key, value] : param) {
        const std::string line = fmt::format("{} : {}", key, value);
        // Rows belong to positions, not keys, so an entry may move to another row when the set of
        // keys changes.
        Node* row = shown < rows.childCount() ? &rows.child(shown) : nullptr;
        if (!row) {
            row = &rows.addChild("Row", [](Node& made) {
                made.add<RectTransform>().setAnchored({0, 1}, {kAreaSize.x, kRowHeight}, {0, 1});
                auto& text = made.add<Text>();
                text.setSize(kRowHeight * 0.8f);
                text.setAlignment(Align::Start);
                text.setWrap(false);
            });
        }
        row->setActive(true);
        // The text is set only when it differs, which spares unchanged rows the work.
        if (auto* text = row->get<Text>(); text->text() != line) text->setText(line);
        ++shown;
    }
    // Rows left over from a longer list are hidden and stay ready for reuse.
    for (int i = shown; i < rows.childCount(); ++i) rows.child(i).setActive(false);
    if (area_) {
        const Vec2 at = area_->normalizedPosition(), overflow = area_->overflow();
        // The vertical position is 1 at the top, so it is turned round to give the distance
        // scrolled: an overflow of 120 at 0.25 gives 90.
        scrollPositions = {overflow.x * at.x, overflow.y * (1 - at.y)};
    }
}

}  // namespace Rux2App::Lib
