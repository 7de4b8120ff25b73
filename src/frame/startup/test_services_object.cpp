/*
 * Puts the test object together from the real view and sound services and an offline connector,
 * whose packages come from a local content folder. The ports component is added first but gets its
 * handles last, so it relies on waking after the builder has set them.
 */
#include "frame/startup/test_services_object.h"

#include <memory>

#include "engine/core/build_info.h"
#include "engine/engine.h"
#include "frame/manager_object.h"
#include "frame/startup/services_object.h"
#include "frame/view/view_layout.h"
#include "net/connect_manager_driver.h"
#include "net/content_folder_http.h"
#include "net/web_api_stub.h"
#include "scenes/games/debug_console/console_layout.h"

namespace Rux2App::Title {
namespace {

/// Gives the offline connector its asset server: the content built on this machine.
class OfflinePorts final : public engine::Component {
public:
    engine::Handle<Net::ConnectManagerDriver> connector;
    engine::Handle<View::ViewManager> view;

protected:
    void awake() override {
        // With either handle empty nothing is set up, and the connector is left without a
        // transport.
        if (node().destroying() || !connector || !view) return;
        http_ = std::make_unique<Net::ContentFolderHttp>(engine(), engine::BuildInfo::contentDir);
        ManagerObject::abUrl = http_->address("asset/v7/Android");
        connector->setSystemViewer(view.get());
        // The connector gets a plain pointer, while this component owns the transport. With no
        // cache given, packages are not kept on disk.
        connector->setPorts({.http = http_.get(), .cache = nullptr});
    }

private:
    std::unique_ptr<Net::ContentFolderHttp> http_;
};

}  // namespace

Lib::TestRegister& buildTestServicesObject(engine::Scene& scene, const TestServices& options) {
    Node& services = scene.create("TestRegister");
    // The ports first: they set the asset address that the register's set-up loads from.
    auto& ports = services.add<OfflinePorts>();
    auto& registry = services.add<Lib::TestRegister>();
    View::ViewManager& view = View::buildViewService(services);
    auto& connector = services.add<Net::ConnectManagerDriver>();
    buildSoundService(services);
    buildCountdown(services, connector);
    services.add<Net::WebApiStub>();
    ports.connector = connector;
    ports.view = view;
    // The console is built from the scene, not under the services node, and is then pointed at
    // that node for its transport.
    if (options.console) setConsoleTransport(buildStatusObject(scene), services);
    return registry;
}

}  // namespace Rux2App::Title
