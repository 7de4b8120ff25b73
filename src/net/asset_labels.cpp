// The asset labels: a package, its names, and single assets by kind.
#include "engine/core/log.h"
#include "net/resource_manager.h"

namespace Rux2App::Lib::Net {

using namespace engine;

namespace {

/// The package key and asset key of a typed loader's call.
std::pair<std::string, std::string> assetKeys(const Events::CallPtr& call) {
    // Parameter 0 is the package and parameter 1 the asset within it. Both are copied, so they
    // stay valid while the loader is awaited.
    return {call->parameter()[0].as<std::string>(), call->parameter()[1].as<std::string>()};
}

/// Answers what came: found when it is there.
template <class Ptr>
void answerAsset(const Events::CallPtr& call, Ptr asset) {
    // Tested before the call below, where the pointer is moved away in one of the arguments.
    const bool found = asset != nullptr;
    call->answer(found, found ? Value(std::move(asset)) : Value());
}

}  // namespace

// Registers one handler per label. Most of them are coroutines that reach this through their
// closure, so a registered handler must outlive its running calls.
void ResourceManager::serveAssetLabels() {
    serve("GetAssetBundle", [this](Events::CallPtr call) -> Routine<> {
        const std::string key = call->parameter()[0].as<std::string>();
        co_await GetAssetBundle(key);
        // The flag is true even if no package came; the receiver has to look at the value, which
        // is then empty. "GetAssetNames" answers the same way.
        call->answer(true, package(key) ? Value(package(key)) : Value());
    });
    serve("GetAssetNames", [this](Events::CallPtr call) -> Routine<> {
        const PackagePtr loaded = co_await LoadAssetBundle(call->parameter()[0].as<std::string>());
        call->answer(true, loaded ? Value(loaded->assetNames()) : Value());
    });
    serve("GetSprite", [this](Events::CallPtr call) -> Routine<> {
        auto [package, asset] = assetKeys(call);
        // Kept in a local because it may go out in two ways. The texture pointer built from it
        // shares the sprite's ownership, so the texture stays valid for as long as the receiver
        // holds it.
        SpritePtr sprite = co_await GetSprite(package, asset);
        // A plain texture is not a sprite: it goes back with the failure.
        if (const PackagePtr held = this->package(package); sprite && held && held->isTexture(asset))
            co_return call->answer(false, Value(TexturePtr(sprite, sprite->texture.get())));
        answerAsset(call, std::move(sprite));
    });
    serve("GetSpriteAtlas", [this](Events::CallPtr call) -> Routine<> {
        auto [package, asset] = assetKeys(call);
        answerAsset(call, co_await GetAtlas(package, asset));
    });
    serve("GetTextAsset", [this](Events::CallPtr call) -> Routine<> {
        auto [package, asset] = assetKeys(call);
        answerAsset(call, co_await GetText(package, asset));
    });
    serve("GetTexture2D", [this](Events::CallPtr call) -> Routine<> {
        auto [package, asset] = assetKeys(call);
        answerAsset(call, co_await GetTexture(package, asset));
    });
    serve("GetAudioClip", [this](Events::CallPtr call) -> Routine<> {
        auto [package, asset] = assetKeys(call);
        answerAsset(call, co_await GetClip(package, asset));
    });
    // These two are plain lambdas that pass on the member's routine, which gives the answer
    // itself.
    serve("GetAvatarInfo", [this](Events::CallPtr call) { return GetAvatarInfoLabel(call); });
    serve("GetAvatarResource", [this](Events::CallPtr call) { return GetAvatarResourceLabel(call); });
}

}  // namespace Rux2App::Lib::Net
