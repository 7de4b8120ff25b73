#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/bytes.h"

/// The app's small town records (a stamp, a proposal) as its phones exchange them: a binary object stream of one
/// class whose members are all 32-bit integers, in base64url. The server reads them to route and check them, and
/// writes them for its resident users.
namespace standin::flat {

struct Record {
    /// The full type name, such as "Rux2App.Lib.Model.ProposeData".
    std::string type;
    std::vector<std::string> members;
    std::vector<std::int32_t> values;

    std::optional<std::int32_t> value(std::string_view member) const;
};

inline constexpr const char* proposeType = "Rux2App.Lib.Model.ProposeData";
inline constexpr const char* stampType = "Rux2App.Lib.Model.StampData";

/// Nothing unless the text is such a stream (zero bytes after its end are accepted).
std::optional<Record> decode(std::string_view base64url);
/// The stream in the app's padded form.
std::string encode(const Record& record);

/// A proposal with its six members in their order.
Record proposal(int pid, int from, int fromIndex, int to, int toIndex, int result);

}  // namespace standin::flat
