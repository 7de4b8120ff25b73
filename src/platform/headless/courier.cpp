/*
 * Posts callbacks to the attached engine, and drops them while there is none.
 */
#include "platform/headless/courier.h"

#include "engine/engine.h"

namespace engine::headless {

void Courier::deliver(std::function<void()> callback) const {
    if (engine_) engine_->post(std::move(callback));
}

}  // namespace engine::headless
