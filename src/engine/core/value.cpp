/*
 * Turns a loosely typed value into text and reports reads that ask for the wrong type, by testing
 * the held type against each known one in turn.
 */
#include "engine/core/value.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/text.h"

namespace engine {
namespace {

std::string nameOf(const std::type_info& type) {
    // The demangled name comes from malloc, hence the free; where demangling fails the pointer is
    // null and the raw name serves.
    const std::unique_ptr<char, decltype(&std::free)> name(abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr),
                                                           &std::free);
    return name ? name.get() : type.name();
}

}  // namespace

std::string Value::toString() const {
    if (absent()) return "";
    if (is<std::string>()) return as<std::string>();
    if (is<bool>()) return text::fromBool(as<bool>());
    if (is<int>()) return std::to_string(as<int>());
    if (is<std::int64_t>()) return std::to_string(as<std::int64_t>());
    if (is<float>()) return fmt::format("{}", as<float>());
    if (is<double>()) return fmt::format("{}", as<double>());
    return nameOf(held_.type());
}

void Value::throwMismatch(const std::type_info& wanted) const {
    throw BadValue(fmt::format("wanted {}, got {}", nameOf(wanted), absent() ? "nothing" : nameOf(held_.type())));
}

const Value& Values::operator[](int index) const {
    // The result is a reference, so a position out of range needs an absent value that outlives
    // the call.
    static const Value nothing;
    return index >= 0 && index < size() ? values_[index] : nothing;
}

std::string Values::toString() const {
    std::string text;
    for (const Value& value : values_) text += value.toString() + ",";
    return text;
}

}  // namespace engine
