#pragma once

#include <string>
#include <vector>

#include "engine/core/bytes.h"
#include "standin/toy/simulated_toy.h"

namespace standin::toy {

/// Why the toy refuses a packet from the app (wrong magic, length, security code or checksum), or "" when it takes it.
/// `step` 1 is the start packet; step 2, the data packet, must carry the start packet's operation.
std::string refusal(engine::ByteView packet, int step, int operation);

/// What a toy does with a data packet it has taken: points and an item kept, or a marriage's next generation. Returns
/// a line for its log. A packet without the fields it names changes nothing.
std::string take(SimulatedToy& toy, engine::ByteView packet);

/// The toy's answer: its record, with a wrong checksum when it is set to give one, or a refusal mark (first byte
/// 0xFF) for a packet it refused.
engine::Bytes answer(const SimulatedToy& toy, bool refused);

/// The frames an answer goes out in: each at most `size` bytes, and none starting like the end mark or a length
/// announcement, which would end or restart the app's reading.
std::vector<engine::Bytes> answerFrames(engine::ByteView answer, std::size_t size = 244);

/// Bytes as the radio plug-in reports them: two upper-case hexadecimal digits and a blank after every byte.
std::string spelled(engine::ByteView bytes);

}  // namespace standin::toy
