/*
 * Reads request fields leniently and turns a value that cannot be converted into a Refused with
 * BadRequest, so commands use the results without checking types. Every reader takes an absent or
 * null field as its zero or empty value; integer builds on number and narrows its result.
 */
#include "standin/server/call.h"

#include <cmath>

#include "engine/core/text.h"

namespace standin {

std::int64_t Fields::number(const char* key) const {
    const auto found = json_.find(key);
    if (found == json_.end() || found->is_null()) return 0;
    if (found->is_number_integer()) return found->get<std::int64_t>();
    // Blank text counts as 0. Text that does not parse falls past the float test to the throw at
    // the end.
    if (found->is_string()) {
        const auto text = found->get<std::string>();
        if (engine::text::trim(text).empty()) return 0;
        if (const auto value = engine::text::toInt64(text)) return *value;
    }
    if (found->is_number_float()) {
        const double value = found->get<double>();
        // 3.0 becomes 3 while 3.5 is refused. Below 9e15 a double still holds each whole number
        // exactly, so the cast loses nothing.
        if (std::isfinite(value) && value == std::floor(value) && std::fabs(value) < 9e15) return std::int64_t(value);
    }
    throw Refused(Result::BadRequest, std::string("field ") + key + " is not a whole number");
}

int Fields::integer(const char* key) const {
    const std::int64_t value = number(key);
    if (value < INT32_MIN || value > INT32_MAX)
        throw Refused(Result::BadRequest, std::string("field ") + key + " is out of range");
    return int(value);
}

std::string Fields::text(const char* key) const {
    const auto found = json_.find(key);
    if (found == json_.end() || found->is_null()) return {};
    if (found->is_string()) return found->get<std::string>();
    if (found->is_number()) return found->dump();
    throw Refused(Result::BadRequest, std::string("field ") + key + " is not text");
}

double Fields::real(const char* key) const {
    const auto found = json_.find(key);
    if (found == json_.end() || found->is_null()) return 0;
    double value = 0;
    if (found->is_number())
        value = found->get<double>();
    else if (found->is_string()) {
        const auto parsed = engine::text::toFloat(found->get<std::string>());
        if (!parsed) throw Refused(Result::BadRequest, std::string("field ") + key + " is not a number");
        value = *parsed;
    } else {
        throw Refused(Result::BadRequest, std::string("field ") + key + " is not a number");
    }
    // Checked after both branches, so infinity or NaN from parsed text is refused too.
    if (!std::isfinite(value)) throw Refused(Result::BadRequest, std::string("field ") + key + " is not finite");
    return value;
}

}  // namespace standin
