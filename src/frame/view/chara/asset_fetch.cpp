#include "frame/view/chara/asset_fetch.h"

#include <memory>

#include "frame/call_label.h"
#include "frame/game_call.h"
#include "frame/manager_object.h"

namespace Rux2App::Lib::View {

using namespace engine;

namespace {

/// Sends the call and waits for its answer: what came when it is of the kind asked for, else null. A connector that
/// cancels the call never answers, and then this never resumes, as its callers expect of every command.
template <class T>
Routine<std::shared_ptr<const T>> fetch(const char* label, std::string package, std::string key) {
    Net::IConnector* connector = ManagerObject::connect.get();
    if (!connector) co_return nullptr;
    const CallPtr call = GameCall::create(label, {Value(package), Value(key)});
    auto got = std::make_shared<std::shared_ptr<const T>>();
    call->add([got](bool success, const Value& data) {
        if (!success) return;
        if (const auto* asset = data.tryAs<std::shared_ptr<const T>>()) *got = *asset;
    });
    const RoutineHandle serving = connector->send(call);
    if (!call->answered()) co_await serving;
    co_return *got;
}

}  // namespace

Routine<TexturePtr> fetchTexture(std::string package, std::string key) {
    return fetch<Texture>(CallLabel::GET_TEXTURE_2D, std::move(package), std::move(key));
}

Routine<TextAssetPtr> fetchText(std::string package, std::string name) {
    return fetch<TextAsset>(CallLabel::GET_TEXT_ASSET, std::move(package), std::move(name));
}

}  // namespace Rux2App::Lib::View
