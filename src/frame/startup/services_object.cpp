#include "frame/startup/services_object.h"

#include <memory>

#include "engine/assets/shipped.h"
#include "engine/engine.h"
#include "frame/manager_object.h"
#include "frame/view/scripts/rux_timer.h"
#include "frame/view/sound_manager.h"
#include "frame/view/view_layout.h"
#include "net/connect_manager.h"
#include "net/disk_package_store.h"
#include "net/web_api.h"
#include "toy/link/toy_link.h"

namespace Rux2App::Title {
namespace {

/// Gives the connector what it talks through. It wakes after `Register`, which has worked out the addresses by then.
/// The debug console's raw requests go through it to the same transport.
class ConnectorPorts final : public engine::Component, public Net::IApiExecutable {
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
        if (!platform.cacheDir.empty())
            packages_ = std::make_unique<Net::DiskPackageStore>(platform.cacheDir + "/packages");
        connector->setApi(api_.get());
        connector->setView(view.get());
        connector->setSystemViewer(view.get());
        connector->setPorts({.http = &platform.http, .cache = packages_.get()});
    }

public:
    engine::Routine<Net::ApiAnswer> exec(Net::SendParam param) override {
        if (!api_) co_return Net::ApiAnswer{false, "no transport"};
        co_return co_await api_->exec(std::move(param));
    }

private:
    std::unique_ptr<Net::WebApi> api_;
    std::unique_ptr<Net::DiskPackageStore> packages_;
};

}  // namespace

Sounds::SoundManager& buildSoundService(engine::Node& services) {
    // The title sounds before any package has loaded, so its clips ship with the app.
    auto& sound = services.add<Sounds::SoundManager>();
    for (const char* name : {"se11", "se17"})
        if (auto clip = engine::shippedAudio(std::string("audio/") + name)) sound.prisetSe.push_back(std::move(clip));
    if (auto clip = engine::shippedAudio("audio/bgm01")) sound.prisetBgm.push_back(std::move(clip));
    return sound;
}

void buildCountdown(engine::Node& services, Net::ConnectManagerDriver& connector) {
    // The pass-code countdown shows over every scene while a character linked by pass code stays.
    const engine::Handle<View::RuxTimer> countdown(View::buildCountdown(services));
    connector.setRuxTimer(
        [countdown](int seconds) {
            if (!countdown) return;
            countdown->node().setActive(true);
            countdown->CountStart(seconds);
        },
        [countdown] { return countdown && countdown->node().activeInHierarchy() && countdown->GetCount() <= 0; },
        [countdown] {
            if (!countdown || !countdown->node().activeInHierarchy()) return;
            countdown->stopCount();
            countdown->node().setActive(false);
        });
}

void buildServicesObject(engine::Node& services, const Lib::ServerSettings& settings) {
    services.add<Register>().settings = settings;
    View::ViewManager& view = View::buildViewService(services);
    auto& connector = services.add<Net::ConnectManager>();
    // New sound settings reach the mixer as soon as they are stored.
    connector.setSound(&buildSoundService(services));
    connector.setToyLink(&Lib::BLE::buildToyLink(services));
    buildCountdown(services, connector);
    auto& ports = services.add<ConnectorPorts>();
    ports.connector = connector;
    ports.view = view;
}

}  // namespace Rux2App::Title
