/*
 * Builds shared calls and turns the first answer into the completion event.
 */
#include "frame/game_call.h"

#include "engine/core/log.h"

namespace Rux2App::Lib::Events {

GameCall::GameCall(std::string method, engine::Values parameter)
    : mlabel_(std::move(method)), mparam_(std::move(parameter)) {}

std::shared_ptr<GameCall> GameCall::create(std::string method, engine::Values parameter) {
    return std::make_shared<GameCall>(std::move(method), std::move(parameter));
}

void GameCall::answer(bool success, const engine::Value& data) {
    if (answered_) {
        engine::Log::warning("GameCall.answer:{} answered twice", mlabel_);
        return;
    }
    // Set before raising, so a listener that answers the same call from inside the event is
    // refused instead of raising it again.
    answered_ = true;
    raise(success, data);
}

}  // namespace Rux2App::Lib::Events
