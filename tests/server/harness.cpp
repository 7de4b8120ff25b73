#include "harness.h"

#include "engine/core/text.h"

namespace standin::testing {

Harness::Harness(ServerOptions options, std::string dataDir) {
    options.apiKey = testKey;
    options.dataDir = std::move(dataDir);
    server = std::make_unique<Server>(options, clock, random);
}

Response Harness::post(const Phone& phone, int command, const Json& fields, const std::string& key) {
    Json record = {{"c", command}, {"u", phone.user}, {"z", phone.loginCode}, {"t", 1798000000}};
    for (const auto& [name, value] : fields.items()) record[name] = value;
    const std::string json = record.dump();
    Request request{.method = "POST", .path = "/api_en/plinks.php", .query = "r=3.5", .headers = {}, .body = {}};
    request.headers["apicode"] = engine::toHex(engine::hmacSha256(engine::asBytes(key), engine::asBytes(json)));
    request.body = "json=" + engine::text::urlEncode(json);
    return server->handle(request);
}

Json Harness::send(const Phone& phone, int command, const Json& fields) {
    const Response response = post(phone, command, fields);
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

engine::Bytes toyRecord(int seed, std::size_t size) {
    engine::Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = std::uint8_t((i * 31 + std::size_t(seed) * 7) & 0xff);
    return bytes;
}

}  // namespace standin::testing
