/*
 * Wraps a label and its parameters in a call and hands it to the connector; without a connector
 * the call is dropped unanswered.
 */
#include "scenes/home/profile/profile_calls.h"

#include "frame/manager_object.h"

namespace Rux2App::Profile {

void sendCall(const engine::Component& owner, const std::string& label, engine::Values parameter, Answer answer) {
    if (!ManagerObject::connect) return;
    const Events::CallPtr call = Events::GameCall::create(label, std::move(parameter));
    if (answer) call->add(owner, std::move(answer));
    ManagerObject::connect->send(call);
}

}  // namespace Rux2App::Profile
