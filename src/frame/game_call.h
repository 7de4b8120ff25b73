#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/event.h"
#include "engine/core/value.h"
#include "engine/scene/component.h"
#include "frame/namespaces.h"

namespace Rux2App::Lib::Events {

/// One request to the connector: a command label, its parameters, and the event that carries the answer (success,
/// and one result value). The request is its own completion event, so a sender adds a listener and sends it:
///
///     auto call = GameCall::create("GetHomeInfo", {});
///     call->add(*this, [this](bool ok, const Value& data) { onHomeInfo(ok, data); });
///     ManagerObject::connect->send(call);
///
/// A listener tied to an owner (as above) is dropped with its owner, so an answer for a closed scene goes nowhere.
class GameCall : public engine::Event<bool, engine::Value> {
public:
    GameCall(std::string method, engine::Values parameter);
    static std::shared_ptr<GameCall> create(std::string method, engine::Values parameter = {});

    /// The command label, which names the connector routine that serves it.
    const std::string& method() const { return mlabel_; }
    const engine::Values& parameter() const { return mparam_; }
    /// Each parameter followed by ",".
    std::string paramToString() const { return mparam_.toString(); }

    using Event::add;
    /// An object being destroyed still lives to the end of its frame; an answer that comes in that time would build
    /// on a torn-down screen, so it goes nowhere, as it would a frame later.
    Subscription add(const engine::Component& owner, Listener listener) {
        return Event::add(owner, [&owner, listener = std::move(listener)](bool success, const engine::Value& data) {
            if (!owner.destroying()) listener(success, data);
        });
    }

    /// Raises the completion event. A call answers once: later answers are refused with a warning.
    void answer(bool success, const engine::Value& data = {});
    bool answered() const { return answered_; }

private:
    std::string mlabel_;
    engine::Values mparam_;
    bool answered_ = false;
};

using CallPtr = std::shared_ptr<GameCall>;

}  // namespace Rux2App::Lib::Events
