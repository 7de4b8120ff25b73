/*
 * Answers requests from constants instead of a server, choosing by the command number alone, so
 * nothing else in the request affects the reply. exec waits a frame and passes on what answer
 * returns; town replies go through castReply, which puts the serialized record as one string
 * inside a JSON envelope.
 */
#include "net/web_api_stub.h"

#include <nlohmann/json.hpp>

#include "frame/model/prefs_utils.h"
#include "frame/model/records.h"

namespace Rux2App::Lib::Net {

using namespace Model;
using Json = nlohmann::ordered_json;

namespace {

/// A reply of the town's commands, with one cast entry under the key "1".
std::string castReply(int command, int kind, const std::string& data) {
    Json entry = {{"cast_id", 1},        {"cast_kind", kind}, {"cast_uid", 901},
                  {"cast_user_kind", 0}, {"cast_toy_key", 0}, {"cast_data", data}};
    Json reply = {{"ResultCode", 0}, {"ResultDetail", 0}, {"ServerDate", 20180101010101LL}, {"c", command}};
    // The outer braces make an object with the key "1"; a single pair would give a two-element
    // array.
    reply["CastList"] = {{"1", entry}};
    return reply.dump();
}

}  // namespace

engine::Routine<ApiAnswer> WebApiStub::exec(SendParam param) {
    // The request is taken by value, so it outlives this suspension.
    co_await nextFrame();
    co_return answer(param);
}

ApiAnswer WebApiStub::answer(const SendParam& param) {
    switch (param.c) {
        case 14: return {true, castReply(14, 3, Utils::PrefsUtils::Serialize(StampData{.sId = 1}))};
        case 13: {
            SaveCharaJson chara;
            chara.enabledChara1 = true;
            chara.chara1.id = 19;
            chara.chara1.name = "stub chara";
            chara.chara1.parts = std::vector<int>{19, 19, 19, 19};
            chara.chara1.palettes = std::vector<int>{4, 4, 4};
            chara.nickname = "stub user";
            return {true, castReply(13, 1, Utils::PrefsUtils::Serialize(chara))};
        }
        case 11: return {true, ""};
        default: return {false, "no command"};
    }
}

}  // namespace Rux2App::Lib::Net
