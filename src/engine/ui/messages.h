#pragma once

#include "engine/scene/node.h"

namespace engine {

/// Calls `message` on every component of the node that implements `Interface`, in the order they were added, and
/// returns how many heard it: `send<Receiver>(root, [&](Receiver& r) { r.receive(parameters); })`.
template <class Interface, class Message>
int send(const Node& node, Message&& message) {
    int heard = 0;
    for (Interface* receiver : node.getAll<Interface>()) {
        message(*receiver);
        ++heard;
    }
    return heard;
}

}  // namespace engine
