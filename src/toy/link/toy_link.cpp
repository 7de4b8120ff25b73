/*
 * Adds the handler under its own OBJECT_NAME first, then the controller, and returns a reference
 * to the controller component.
 */
#include "toy/link/toy_link.h"

#include "toy/link/ble_controller_event_handler.h"

namespace Rux2App::Lib::BLE {

BLEManager& buildToyLink(engine::Node& services) {
    services.addChild(NuvletBLE::BLEControllerEventHandler::OBJECT_NAME).add<NuvletBLE::BLEControllerEventHandler>();
    return services.addChild("BLEManager").add<BLEManager>();
}

}  // namespace Rux2App::Lib::BLE
