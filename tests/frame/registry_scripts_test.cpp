/*
 * Checks scripts that register themselves for the whole app: the one-of-a-kind component base, the
 * on-screen monitor fed through static calls, and the trigger that relays an object's start and
 * end. The fixture loads a Debug scene with a monitor on a canvas, and the tests add further
 * objects to that scene. Removal is completed by a step, so expectations about destroyed objects
 * come after host.step().
 */
#include <gtest/gtest.h>

#include "engine/ui/text.h"
#include "frame/mb_event_trigger.h"
#include "frame/view/scripts/infomation_monitor.h"
#include "frame/view/theme/kit.h"
#include "frame_fixture.h"

namespace Rux2App::testing {
namespace {

using Lib::InfomationMonitor;
using Lib::MBEventTrigger;

/// A one-of-a-kind component that does nothing else.
class Keeper final : public Lib::SingletonComponent<Keeper> {};

class RegistryScriptsTest : public FrameTest {
protected:
    RegistryScriptsTest() {
        scenes().define("Debug", [this](Scene& scene) {
            Node& canvas = theme::canvas(scene, "Canvas");
            Node& controller = canvas.addChild("GameController", [](Node& node) {
                node.add<RectTransform>().setStretched();
                node.setTag("GameController");
            });
            monitor = controller.add<InfomationMonitor>();
        });
        scenes().load("Debug");
        host.step();
    }
    /// The rows the monitor shows, top first.
    std::vector<std::string> rows() {
        std::vector<std::string> shown;
        // A monitor that has not built its content yet gives the same empty list as one without
        // rows. Inactive rows are skipped, so the result is what a player would see.
        const Node* content = monitor->node().find("Monitor/Content");
        if (!content) return shown;
        for (const Node& row : content->children())
            if (row.activeSelf()) shown.push_back(row.get<Text>()->text());
        return shown;
    }

    Handle<InfomationMonitor> monitor;
};

TEST_F(RegistryScriptsTest, ASecondOfAKindGoesAndTheFirstStaysTheInstance) {
    Node& holder = scenes().find("Debug")->create("Holder");
    Keeper& first = holder.add<Keeper>();
    Keeper& second = holder.add<Keeper>();
    EXPECT_EQ(Keeper::Instance(), &first);
    // The handle turns false when its component is gone, which makes it usable after the step; the
    // plain reference second is not.
    const Handle<Keeper> gone(second);
    host.step();
    EXPECT_FALSE(gone) << "the second one destroyed itself";
    EXPECT_TRUE(holder.get<Keeper>()) << "its object stays";
    EXPECT_EQ(Keeper::Instance(), &first);

    holder.destroy();
    host.step();
    // Asking for the instance with none left returns null and also writes the warning looked for
    // next, which spells out the full type name.
    EXPECT_EQ(Keeper::Instance(), nullptr);
    EXPECT_NE(
        std::find(warnings.begin(), warnings.end(), "Rux2App::testing::(anonymous namespace)::Keeper is not found"),
        warnings.end());
}

TEST_F(RegistryScriptsTest, TheMonitorKeepsOneRowPerKeyOnlyWhileEnabled) {
    monitor->setEnabled(false);
    InfomationMonitor::SetLabel("fps", "60");
    monitor->setEnabled(true);
    host.step();
    EXPECT_TRUE(rows().empty()) << "nothing was kept while it was off";

    InfomationMonitor::SetLabel("fps", "60");
    InfomationMonitor::SetLabel("scene", "Home");
    // The second value for fps replaces the first in place: the row keeps its position above scene
    // and reads 59, and no third row appears.
    InfomationMonitor::SetLabel("fps", "59");
    host.step();
    EXPECT_EQ(rows(), (std::vector<std::string>{"fps : 59", "scene : Home"}));
    shot("InfomationMonitor");

    // A second monitor only goes; it switches nothing of the first.
    Node& other = scenes().find("Debug")->create("Other");
    other.add<InfomationMonitor>();
    host.step();
    EXPECT_TRUE(InfomationMonitor::monitorEnable);
    EXPECT_EQ(rows().size(), 2u);

    // Switching off acts at once, with no step between: the static flag drops and the collected
    // labels are emptied.
    monitor->setEnabled(false);
    EXPECT_FALSE(InfomationMonitor::monitorEnable);
    EXPECT_TRUE(monitor->param.empty());
}

TEST_F(RegistryScriptsTest, TheRelayTellsItsObjectsStartAndEnd) {
    std::vector<std::string> told;
    // The handlers are added inside the setup callback because create() awakens the node before it
    // returns; added afterwards, they would miss the awake signal.
    Node& relay = scenes().find("Debug")->create("Relay", [&](Node& node) {
        auto& trigger = node.add<MBEventTrigger>();
        trigger.onAwake.add([&] { told.push_back("awake"); });
        trigger.onDestroy.add([&] { told.push_back("destroy"); });
    });
    EXPECT_EQ(told, std::vector<std::string>{"awake"});
    relay.destroy();
    host.step();
    EXPECT_EQ(told, (std::vector<std::string>{"awake", "destroy"}));
}

}  // namespace
}  // namespace Rux2App::testing
