/*
 * Answers the link operations with fixed data and ignores their arguments. The one-frame wait
 * makes a caller suspend as it would for a slow operation, and the payload's type differs by
 * operation: a text, a device list, record bytes or a plain true.
 */
#include "toy/link/ble_manager_stub.h"

#include "engine/assets/shipped.h"
#include "frame/model/records.h"
#include "net/resource_manager.h"

namespace Rux2App::Lib::BLE {

using engine::Routine;
using Net::LinkAnswer;

Routine<LinkAnswer> BLEManagerStub::check() {
    co_await nextFrame();
    co_return LinkAnswer{true, std::string()};
}

Routine<LinkAnswer> BLEManagerStub::scan() {
    co_await nextFrame();
    co_return LinkAnswer{true, std::vector<Model::PeripheralJson>{{address, Net::ResourceManager::DEVICE_NAME}}};
}

Routine<LinkAnswer> BLEManagerStub::visit(std::string) {
    co_await nextFrame();
    const engine::TextAssetPtr record = engine::shippedText("toy/visit_hutago");
    // If the shipped record is not found, the visit still reports success, but with empty bytes,
    // so callers have to expect a payload of length zero.
    co_return LinkAnswer{true, record ? record->bytes : engine::Bytes()};
}

Routine<LinkAnswer> BLEManagerStub::gift(std::vector<std::string>, int, engine::TextAssetPtr) {
    co_await nextFrame();
    co_return LinkAnswer{true, true};
}

Routine<LinkAnswer> BLEManagerStub::backhome(std::string, engine::TexturePtr) {
    co_await nextFrame();
    co_return LinkAnswer{true, true};
}

Routine<LinkAnswer> BLEManagerStub::kekkon(std::string, int, int, int, engine::Bytes, engine::Bytes, engine::TexturePtr,
                                           int) {
    co_await nextFrame();
    co_return LinkAnswer{true, true};
}

}  // namespace Rux2App::Lib::BLE
