#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/value.h"

/// Reading the game server's replies. Replies come from outside: every reader here either gives a value or throws a
/// `SystemFault`, never crashes, so that a broken reply ends its routine on the error panel.
namespace Rux2App::Lib::Net {

using Json = nlohmann::ordered_json;

/// A reply read as a map. Member order is kept, since lists arrive as objects in display order.
class Reply {
public:
    /// A body that is not a JSON object, or that has no "ResultCode", is a failed exchange of `command`.
    static Reply parse(int command, std::string_view body);

    Reply(int command, Json json) : command_(command), json_(std::move(json)) {}

    /// The command that was sent.
    int command() const { return command_; }
    const Json& json() const { return json_; }
    bool has(std::string_view key) const { return json_.contains(key); }

    int GetIntFJ(std::string_view key) const;
    bool GetBoolFJ(std::string_view key) const;
    std::vector<int> GetIntArrayFJ(std::string_view key) const;
    std::string text(std::string_view key) const;
    /// "ResultDetail", 0 when the reply has none.
    int detail() const { return has("ResultDetail") ? GetIntFJ("ResultDetail") : 0; }
    /// The entries of a list member; see `GetListFJ`.
    std::vector<Json> list(std::string_view key) const;

private:
    int command_;
    Json json_;
};

/// A whole number: absent gives 0 with a warning, null 0, decimal text its value, a number its low 32 bits. Anything
/// else (a fraction, a flag, a list, a map, unreadable text) is the "90900" fault.
int GetIntFJ(const Json& map, std::string_view key);
/// True when the number is above 0.
bool GetBoolFJ(const Json& map, std::string_view key);
/// A text of comma-separated whole numbers; the empty text, null, absent or any other kind is the empty list.
/// An unreadable piece is the "90900" fault.
std::vector<int> GetIntArrayFJ(const Json& map, std::string_view key);
/// Text as it stands, a number as decimal text; absent, null and anything else read as "".
std::string GetTextFJ(const Json& map, std::string_view key);
/// A list member is an object whose member values are the entries, in member order. Anything else reads as no
/// entries; an entry that is not an object is skipped with a warning.
std::vector<Json> GetListFJ(const Json& map, std::string_view key);
/// Whether the member is present and an object.
bool isObjectFJ(const Json& map, std::string_view key);

/// The reply's own result check: its echoed command ("c", 0 when absent) and "ResultCode". A non-zero result is the
/// refusal fault.
void checkResult(const Reply& reply);
/// The same for a reply read as a typed record, which reports the command that was sent.
void checkResult(int command, int result);

/// Writes a reply to the log while debugging, cut to 128 characters; secrets are masked.
void putjsonlog(const Reply& reply, int debugCode);
/// The reply as text with the codes that let someone act as this user masked, for any log.
std::string loggableText(const Reply& reply);
/// The text of each element followed by one blank.
std::string listput(const std::vector<int>& list);
std::string listput(const std::vector<bool>& list);

}  // namespace Rux2App::Lib::Net
