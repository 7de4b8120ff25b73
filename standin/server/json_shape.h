#pragma once

#include <cstddef>
#include <string_view>

namespace standin {

/// Whether JSON text stays within a nesting depth and a count of values. The parser builds and then copies
/// whatever it is given, and walking a deep tree recurses, so a request is measured as text before it is parsed.
/// Malformed text may pass; the parser refuses it after.
bool jsonWithin(std::string_view text, int maxDepth, std::size_t maxValues);

}  // namespace standin
