#include "frame/startup/services_object.h"

#include <memory>

#include "engine/assets/shipped.h"
#include "engine/engine.h"
#include "frame/manager_object.h"
#include "frame/startup/disk_package_store.h"
#include "frame/view/sound_manager.h"
#include "frame/view/view_layout.h"
#include "net/connect_manager.h"
#include "net/web_api.h"

namespace Rux2App::Title {
namespace {

/// Gives the connector what it talks through. It wakes after `Register`, which has worked out the addresses by then.
class ConnectorPorts final : public engine::Component {
public:
    engine::Handle<Net::ConnectManager> connector;
    engine::Handle<View::ViewManager> view;

protected:
    void awake() override {
        // A later start-up's copy of the services object is on its way out; the first one keeps the ports.
        if (node().destroying() || !connector || !view) return;
        engine::Platform& platform = engine().platform();
        api_ = std::make_unique<Net::WebApi>(platform.http,
                                             Net::WebApi::Endpoint{ManagerObject::apiUrl, ManagerObject::apiKey});
        if (!platform.cacheDir.empty()) packages_ = std::make_unique<DiskPackageStore>(platform.cacheDir + "/packages");
        connector->setApi(api_.get());
        connector->setView(view.get());
        connector->setSystemViewer(view.get());
        connector->setPorts({.http = &platform.http, .cache = packages_.get()});
    }

private:
    std::unique_ptr<Net::WebApi> api_;
    std::unique_ptr<DiskPackageStore> packages_;
};

/// The connector decides when a pass-code character's time is up; the countdown over the scenes shows it.
void wireCountdown(Net::ConnectManager& connector, View::RuxTimer& countdown) {
    const engine::Handle<View::RuxTimer> timer(&countdown);
    // Run out only while it shows: a hidden countdown is one that no pass code started, or that a toy has stopped.
    connector.setRuxTimer([timer] { return timer && timer->node().activeSelf() && timer->GetCount() <= 0; },
                          [timer] {
                              if (!timer) return;
                              timer->stopCount();
                              timer->node().setActive(false);
                          });
}

}  // namespace

void buildServicesObject(engine::Node& services, const Lib::ServerSettings& settings) {
    services.add<Register>().settings = settings;
    View::ViewManager& view = View::buildViewService(services);
    auto& connector = services.add<Net::ConnectManager>();
    // The title sounds before any package has loaded, so its clips ship with the app.
    auto& sound = services.add<Sounds::SoundManager>();
    for (const char* name : {"se11", "se17"})
        if (auto clip = engine::shippedAudio(std::string("audio/") + name)) sound.prisetSe.push_back(std::move(clip));
    if (auto clip = engine::shippedAudio("audio/bgm01")) sound.prisetBgm.push_back(std::move(clip));
    auto& ports = services.add<ConnectorPorts>();
    ports.connector = connector;
    ports.view = view;
    wireCountdown(connector, View::buildCountdown(services));
}

}  // namespace Rux2App::Title
