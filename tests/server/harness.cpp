/*
 * Speaks the app's wire format to a server in the same process, with no socket between. A command
 * is built as JSON, signed, wrapped as a form field and passed to the server's `handle`. Logging
 * in writes the returned identity into the Phone, and later commands take it from there, so a
 * phone must have logged in before its other commands can count as a known player's.
 */
#include "harness.h"

#include "engine/core/text.h"
#include "toy/data/toy_record_builder.h"

namespace standin::testing {

Harness::Harness(ServerOptions options, std::string dataDir) {
    // The key and the data directory given in `options` are always replaced.
    options.apiKey = testKey;
    options.dataDir = std::move(dataDir);
    server = std::make_unique<Server>(options, clock, random);
}

Response Harness::post(const Phone& phone, int command, const Json& fields, const std::string& key) {
    Json record = {{"c", command}, {"u", phone.user}, {"z", phone.loginCode}, {"t", std::int64_t(clock.now().seconds)}};
    // Given fields come last and overwrite the standard ones, so a test can send its own `t` or
    // `u`.
    for (const auto& [name, value] : fields.items()) record[name] = value;
    return postText(record.dump(), key);
}

Response Harness::postText(const std::string& json, const std::string& key) {
    Request request{.method = "POST", .path = "/api_en/plinks.php", .query = "r=3.5", .headers = {}, .body = {}};
    // The signature covers the plain JSON text, before URL encoding; signing the encoded body
    // would not match.
    request.headers["apicode"] = engine::toHex(engine::hmacSha256(engine::asBytes(key), engine::asBytes(json)));
    request.body = "json=" + engine::text::urlEncode(json);
    return server->handle(request);
}

Json Harness::send(const Phone& phone, int command, const Json& fields) {
    const Response response = post(phone, command, fields);
    // A refused request comes back as its status alone, and its body is not parsed as JSON.
    if (response.status != 200) return {{"HttpStatus", response.status}};
    return Json::parse(response.body);
}

Phone Harness::join() {
    Phone phone;
    login(phone);
    return phone;
}

Json Harness::login(Phone& phone) {
    Json reply = send(phone, 11, {{"v", "1.0.0"}, {"q", phone.appKey}});
    // A reply without a ResultCode counts as a failure. On failure, or when the player has moved
    // away ("1"), the phone keeps its old identity.
    if (reply.value("ResultCode", -1) == 0 && reply["MovingFlag"] != "1") {
        phone.user = reply["UserId"];
        phone.appKey = reply["AppCode"];
        phone.loginCode = reply["LoginCode"];
    }
    return reply;
}

Response Harness::get(const std::string& path, const std::string& query) {
    return server->handle({.method = "GET", .path = path, .query = query, .headers = {}, .body = {}});
}

engine::Bytes toyRecord(int seed, std::size_t size, int sex) {
    Rux2App::ToyRecord record;
    record.nickname = "KID" + std::to_string(seed);
    record.random1 = seed;
    record.sex = sex;
    // Seeds from 0 up give a first part from 12 to 31: seed 25 gives 12 + 5 = 17. Seeds 20 apart
    // share it.
    record.chara1.parts = {12 + seed % 20, 12, 12, 12};
    record.chara1.name = "PET" + std::to_string(seed);
    engine::Bytes bytes = Rux2App::buildToyRecord(record);
    // Only lengthens: a record already longer than `size` is never cut.
    if (bytes.size() < size) bytes.resize(size);
    return bytes;
}

}  // namespace standin::testing
