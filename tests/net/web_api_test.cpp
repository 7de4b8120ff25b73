/*
 * Checks how requests to the game server are built, signed, spaced out and retried. The fixture
 * answers each request through reply, which a test can replace, and notes the request and its time
 * in seen. Exchanges run as routines on the runner and leave their result in an optional, so a
 * test steps the host until that optional is filled. The timing checks read the host's clock and
 * need no real waiting.
 */
#include <cstdio>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/text.h"
#include "net/web_api.h"
#include "net_fixture.h"

namespace Rux2App::testing {
namespace {

using namespace engine;
using Lib::Net::ApiAnswer;
using Lib::Net::SendParam;
using Lib::Net::WebApi;

// Used both by the api under test and by the openssl command; the signatures can agree only while
// the two share it.
constexpr const char* key = "314159265358979";

/// What the server saw of one request, and when.
struct Seen {
    double at;
    HttpRequest request;
};

class WebApiTest : public NetTest {
protected:
    // The handler goes through the member reply at the time of each request, so a test may assign
    // a new reply after construction and it takes effect at once.
    WebApiTest() {
        host.http().setHandler([this](const HttpRequest& request) {
            seen.push_back({Time::realtime(), request});
            return reply(request);
        });
    }

    /// Runs one exchange on the runner and keeps its answer.
    void exchange(SendParam param, std::optional<ApiAnswer>& answer) {
        // The lambda captures nothing and takes what it needs as parameters. The lambda object is
        // gone at the end of this statement while the coroutine runs on, so captures would dangle;
        // parameters are kept in the coroutine's frame. api and answer are references and have to
        // outlive the routine.
        runner.startRoutine([](WebApi& api, SendParam param, std::optional<ApiAnswer>& answer) -> Routine<> {
            answer = co_await api.exec(param);
        }(api, param, answer));
    }

    std::function<HttpResponse(const HttpRequest&)> reply = [](const HttpRequest&) {
        return HttpResponse{200, "", R"({"ResultCode":0})"};
    };
    std::vector<Seen> seen;
    WebApi api{host.http(), {"http://127.0.0.1:9/api_en/plinks.php", key}};
};

// Computes the signature independently of the engine's own code. The temporary stream closes at
// the end of its statement, so the file is complete before openssl reads it. With -r the digest
// comes first on the line, and its 64 hexadecimal digits are cut out; if the command gives
// nothing, the comparison fails.
std::string opensslHmac(const std::string& text) {
    const std::string path = ::testing::TempDir() + "/signed.json";
    std::ofstream(path, std::ios::binary) << text;
    const std::string command = std::string("openssl dgst -sha256 -hmac ") + key + " -r " + path;
    std::FILE* pipe = popen(command.c_str(), "r");
    std::string output(128, '\0');
    output.resize(std::fread(output.data(), 1, output.size(), pipe));
    pclose(pipe);
    return text::lower(output.substr(0, 64));
}

TEST_F(WebApiTest, PostsTheTwentyTwoMembersInOrderSignedAsOpensslConfirms) {
    SendParam param;
    param.c = 12;
    param.u = 100001;
    param.z = "login-code";
    param.d = "ぬぶ";
    // 35.5 has an exact binary form, and its fraction lets the test see that the member is written
    // as a floating-point number.
    param.x = 35.5f;
    std::optional<ApiAnswer> answer;
    exchange(param, answer);
    stepUntil([&] { return answer.has_value(); });

    ASSERT_TRUE(answer->ok);
    EXPECT_EQ(answer->text, R"({"ResultCode":0})");
    ASSERT_EQ(seen.size(), 1u);
    const HttpRequest& request = seen[0].request;
    EXPECT_EQ(request.method, HttpRequest::Method::Post);
    EXPECT_TRUE(request.url.starts_with("http://127.0.0.1:9/api_en/plinks.php?r=")) << request.url;
    EXPECT_EQ(request.formField, "json");

    // ordered_json keeps the members as they stand in the text; the plain json type would sort
    // them by name and hide a wrong order.
    const auto json = nlohmann::ordered_json::parse(request.formValue);
    std::string order;
    for (const auto& [name, value] : json.items()) order += name;
    EXPECT_EQ(order, "cuzvtkdaiobnwmqpgxyefs");
    EXPECT_EQ(json["c"], 12);
    EXPECT_EQ(json["d"], "ぬぶ");
    // The phone's local time as if it were UTC: the host starts at 2026-04-01 10:00 local.
    const std::int64_t start = std::int64_t(DateTime::from({2026, 4, 1, 10, 0, 0}).seconds);
    // The window of two seconds allows for the wait before the first request.
    EXPECT_GE(json["t"].get<std::int64_t>(), start);
    EXPECT_LE(json["t"].get<std::int64_t>(), start + 2);
    EXPECT_TRUE(json["x"].is_number_float());

    ASSERT_EQ(request.headers.size(), 1u);
    EXPECT_EQ(request.headers[0].first, "APICODE");
    const std::string signature = request.headers[0].second;
    EXPECT_EQ(signature.size(), 64u);
    // Replacing "a" changes nothing only if no lower-case "a" is present.
    EXPECT_EQ(signature, text::replaceAll(signature, "a", "A")) << "upper-case hexadecimal";
    // The signature covers the JSON text exactly as it stands in the form value.
    EXPECT_EQ(text::lower(signature), opensslHmac(request.formValue));
}

TEST_F(WebApiTest, TriesFiveTimesASecondApartThenGivesTheLastError) {
    reply = [](const HttpRequest&) { return HttpResponse{503, "Service Unavailable", ""}; };
    std::optional<ApiAnswer> answer;
    exchange({.c = 24}, answer);
    stepUntil([&] { return answer.has_value(); });

    EXPECT_FALSE(answer->ok);
    EXPECT_EQ(answer->text, "Service Unavailable");
    ASSERT_EQ(seen.size(), 5u);
    // The small tolerance absorbs rounding in the difference of two clock readings.
    for (std::size_t i = 1; i < seen.size(); ++i) EXPECT_GE(seen[i].at - seen[i - 1].at, 1.0 - 1e-9);
    // Five attempts give four warnings because the last error is returned in the answer instead.
    EXPECT_EQ(warnings.size(), 4u) << "one warning for each attempt before the last";
    EXPECT_EQ(warnings[0], "(503):Service Unavailable");
}

TEST_F(WebApiTest, AnEmptyBodyIsAFailedAttempt) {
    int calls = 0;
    // The first two calls return status 200 with no body and the third returns "{}", so success
    // after exactly three calls shows that the status alone is not enough.
    reply = [&](const HttpRequest&) { return ++calls < 3 ? HttpResponse{200, "", ""} : HttpResponse{200, "", "{}"}; };
    std::optional<ApiAnswer> answer;
    exchange({.c = 12}, answer);
    stepUntil([&] { return answer.has_value(); });
    EXPECT_TRUE(answer->ok);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(warnings[0], "(200):api response no data!");
}

TEST_F(WebApiTest, ExchangesGoOneAtATimeASecondAfterThePreviousEnded) {
    // Ninety frames are one and a half seconds, which keeps the start-up wait out of this
    // measurement.
    host.step(90);  // past the first second of the run
    std::optional<ApiAnswer> first, second;
    exchange({.c = 12}, first);
    // Both are started without a step between them, so the second has to queue behind the first.
    exchange({.c = 58}, second);
    stepUntil([&] { return second.has_value(); });
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_NE(seen[0].request.formValue, seen[1].request.formValue);
    EXPECT_GE(seen[1].at - seen[0].at, 1.0);
    EXPECT_TRUE(first && first->ok);
}

TEST_F(WebApiTest, TheFirstRequestWaitsForTheFirstSecondOfTheRun) {
    std::optional<ApiAnswer> answer;
    exchange({.c = 11}, answer);
    stepUntil([&] { return answer.has_value(); });
    // The exchange is started at time zero, and the request still leaves no earlier than one
    // second into the run.
    EXPECT_GE(seen.at(0).at, 1.0);
}

TEST_F(WebApiTest, StoppingTheWaiterFreesTheTransportAndDropsTheLateReply) {
    int calls = 0;
    reply = [&](const HttpRequest&) { return HttpResponse{200, "", fmt::format(R"({{"n":{}}})", ++calls)}; };
    std::optional<ApiAnswer> abandoned, next;
    host.step(90);
    exchange({.c = 14}, abandoned);
    // The start-up second is over, so the request leaves as soon as the routine starts and the
    // transport is taken.
    EXPECT_TRUE(api.busy());
    EXPECT_EQ(host.http().sent().size(), 1u);
    // The waiter is stopped while its reply is outstanding. One frame later the transport has to
    // be free again, although nobody reads that reply.
    runner.stopAllRoutines();  // as the town's poll is stopped mid-request
    host.step(1);
    EXPECT_FALSE(api.busy());

    exchange({.c = 14}, next);
    stepUntil([&] { return next.has_value(); });
    EXPECT_FALSE(abandoned.has_value());
    // The replies are numbered: 1 belonged to the abandoned request, so reading 2 shows that the
    // late reply was not handed to the next exchange.
    EXPECT_EQ(next->text, R"({"n":2})") << "the new exchange reads its own reply";
}

}  // namespace
}  // namespace Rux2App::testing
