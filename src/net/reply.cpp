/*
 * Turns a reply body into a JSON map and reads typed values out of it. Reply::parse checks the
 * shape alone, and checkResult then judges the result code. The free readers look keys up through
 * member and work on a whole reply as well as on one entry of a list; the methods of Reply pass
 * their own map to them. Numbers that cannot be read throw, while texts and lists of the wrong
 * kind read as empty. The logging helpers work on a masked copy.
 */
#include "net/reply.h"

#include <array>

#include "engine/core/log.h"
#include "engine/core/text.h"
#include "net/system_fault.h"

namespace Rux2App::Lib::Net {

using namespace engine;

namespace {

SystemFault badNumber() {
    return SystemFault::text("90900", "failed format numeric");
}

// The pointer leads into map and is valid while map lives unchanged. A map that is not an object
// is treated like an absent key.
const Json* member(const Json& map, std::string_view key) {
    if (!map.is_object()) return nullptr;
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &*found;
}

int readInt(std::string_view text) {
    const std::optional<int> value = text::toInt(text);
    if (!value) throw badNumber();
    return *value;
}

}  // namespace

int GetIntFJ(const Json& map, std::string_view key) {
    const Json* value = member(map, key);
    if (!value) {
        Log::warning("GetIntFJ unknown key:{}", key);
        return 0;
    }
    switch (value->type()) {
        case Json::value_t::null: return 0;
        case Json::value_t::string: return readInt(value->get_ref<const std::string&>());
        // The low 32 bits are read as signed, so 4294967295 gives -1 and 4294967296 gives 0.
        case Json::value_t::number_integer: return int(std::uint32_t(value->get<std::int64_t>()));
        case Json::value_t::number_unsigned: return int(std::uint32_t(value->get<std::uint64_t>()));
        default: throw badNumber();
    }
}

bool GetBoolFJ(const Json& map, std::string_view key) {
    return GetIntFJ(map, key) > 0;
}

std::vector<int> GetIntArrayFJ(const Json& map, std::string_view key) {
    const Json* value = member(map, key);
    if (!value) {
        Log::warning("GetIntArrayFJ unknown key:{}", key);
        return {};
    }
    if (!value->is_string()) return {};
    const std::string& list = value->get_ref<const std::string&>();
    std::vector<int> numbers;
    if (list.empty()) return numbers;
    // One unreadable piece throws, and the numbers read before it are lost with it.
    for (const std::string& piece : text::split(list, ',')) numbers.push_back(readInt(piece));
    return numbers;
}

std::string GetTextFJ(const Json& map, std::string_view key) {
    const Json* value = member(map, key);
    if (!value) return {};
    if (value->is_string()) return value->get<std::string>();
    // is_number_integer holds for unsigned numbers too, so 12 reads as "12", while 1.5 and true
    // read as the empty text.
    if (value->is_number_integer()) return value->dump();
    return {};
}

// The entries are copies, so they stay valid after the reply is gone.
std::vector<Json> GetListFJ(const Json& map, std::string_view key) {
    const Json* list = member(map, key);
    std::vector<Json> entries;
    if (!list || !list->is_object()) return entries;
    for (const auto& [name, entry] : list->items()) {
        if (entry.is_object())
            entries.push_back(entry);
        else
            Log::warning("{}: entry {} is not an object, skipped", key, name);
    }
    return entries;
}

bool isObjectFJ(const Json& map, std::string_view key) {
    const Json* value = member(map, key);
    return value && value->is_object();
}

Reply Reply::parse(int command, std::string_view body) {
    // With exceptions off, malformed text gives a discarded value, which is not an object and so
    // fails the next check.
    Json json = Json::parse(body, nullptr, false);
    if (!json.is_object()) throw SystemFault::transport(command, "api response not an object");
    if (!json.contains("ResultCode")) throw SystemFault::transport(command, "api response without ResultCode");
    return Reply(command, std::move(json));
}

int Reply::GetIntFJ(std::string_view key) const {
    // The Net:: prefix is needed because the member of the same name hides the free function.
    return Net::GetIntFJ(json_, key);
}
bool Reply::GetBoolFJ(std::string_view key) const {
    return Net::GetBoolFJ(json_, key);
}
std::vector<int> Reply::GetIntArrayFJ(std::string_view key) const {
    return Net::GetIntArrayFJ(json_, key);
}
std::string Reply::text(std::string_view key) const {
    return GetTextFJ(json_, key);
}
std::vector<Json> Reply::list(std::string_view key) const {
    return GetListFJ(json_, key);
}

void checkResult(int command, int result) {
    if (result != 0) throw SystemFault::refused(command, result);
}

void checkResult(const Reply& reply) {
    // Asking has first avoids the warning that GetIntFJ logs for an absent key.
    const int command = reply.has("c") ? reply.GetIntFJ("c") : 0;
    checkResult(command, reply.GetIntFJ("ResultCode"));
}

std::string loggableText(const Reply& reply) {
    // Codes that let someone act as this user stay out of every log.
    static constexpr std::array secrets{"AppCode", "LoginCode", "YzidLoginCode", "AppKey"};
    // Masking works on a copy, so the reply keeps the codes for its readers.
    Json masked = reply.json();
    for (const char* key : secrets)
        if (masked.contains(key)) masked[key] = "***";
    // The replace handler puts a substitute character for invalid UTF-8, where the default would
    // throw out of the logging.
    return masked.dump(-1, ' ', false, Json::error_handler_t::replace);
}

void putjsonlog(const Reply& reply, int debugCode) {
    if (debugCode == 0) return;
    const std::string text = loggableText(reply);
    if (text::length(text) > 128)
        Log::info("{}...", text::slice(text, 0, 128));
    else
        Log::info("{}", text);
}

template <class List>
static std::string joinBlank(const List& list) {
    std::string text;
    for (const auto& element : list) text += fmt::format("{} ", element);
    return text;
}

std::string listput(const std::vector<int>& list) {
    return joinBlank(list);
}

std::string listput(const std::vector<bool>& list) {
    std::string text;
    for (const bool element : list) text += text::fromBool(element) + " ";
    return text;
}

}  // namespace Rux2App::Lib::Net
