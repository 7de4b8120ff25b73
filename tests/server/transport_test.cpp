/*
 * Checks what happens to a request around its command: signature, size, shape, login code and
 * repetition, and at the end the files served from the content folder. Refusals come in two
 * layers. A request that is malformed or wrongly signed gets an HTTP error status, while one that
 * was understood but not allowed gets a normal reply with a ResultCode other than 0.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

#include "engine/core/files.h"
#include "harness.h"
#include "standin/server/content.h"

namespace standin::testing {
namespace {

TEST(Transport, RefusesWrongSignatureLoginCodeAndAppKey) {
    Harness h;
    Phone phone = h.join();
    EXPECT_EQ(h.post(phone, 12, {}, "999999999999999").status, 403);
    // The wrongly signed request has not disturbed the user's login.
    EXPECT_EQ(h.send(phone, 12)["ResultCode"], 0);

    Phone stranger = phone;
    stranger.loginCode = "not-the-code";
    EXPECT_EQ(h.send(stranger, 12)["ResultCode"], 2);
    // An empty code must not pass as if none were required.
    stranger.loginCode = "";
    EXPECT_EQ(h.send(stranger, 12)["ResultCode"], 2);

    // Knowing a user's id is not enough; with a key that is not the user's, the login is refused.
    Phone thief{phone.user, "nv.0000000000000000", ""};
    EXPECT_EQ(h.login(thief)["ResultCode"], 3);
    // A new login replaces the old code, so a copied code stops working.
    Phone again = phone;
    h.login(again);
    EXPECT_EQ(h.send(phone, 12)["ResultCode"], 2);
    EXPECT_EQ(h.send(again, 12)["ResultCode"], 0);
}

TEST(Transport, RepliesCarryTheEnvelope) {
    Harness h;
    Phone phone = h.join();
    const Json reply = h.send(phone, 12);
    // The app's envelope has an order: ResultCode is expected as the very first key.
    EXPECT_EQ(reply.begin().key(), "ResultCode");
    EXPECT_TRUE(reply["ServerDate"].is_string());
    EXPECT_EQ(reply["c"], 12);
    EXPECT_EQ(h.send(phone, 99)["ResultCode"], 9);
    // A text where the command wants a number is a bad request, code 1, unlike the 9 for an
    // unknown command.
    EXPECT_EQ(h.send(phone, 33, {{"n", "x"}})["ResultCode"], 1);
}

TEST(Transport, MalformedRequestsGetFourHundreds) {
    Harness h;
    // Calls the server without any headers, so these requests carry no signature.
    auto post = [&h](std::string body) {
        return h.server
            ->handle(
                {.method = "POST", .path = "/api_en/plinks.php", .query = "", .headers = {}, .body = std::move(body)})
            .status;
    };
    EXPECT_EQ(post(""), 400);
    // This body decodes to an empty JSON object. It is well formed, so it gets past the 400 and
    // fails for want of a signature.
    EXPECT_EQ(post("json=%7B%7D"), 403);
    EXPECT_EQ(post(std::string(maxBodySize + 1, 'a')), 413);
    EXPECT_EQ(h.get("/api_en/plinks.php").status, 405);
}

/// A signed poll whose `d` is the given JSON text.
std::string pollWith(const Phone& phone, const std::string& d) {
    // Put together as text so that `d` goes in exactly as given. With `d` as [1], user 7 and code
    // k, the result is {"c":12,"u":7,"z":"k","d":[1]}.
    return R"({"c":12,"u":)" + std::to_string(phone.user) + R"(,"z":")" + phone.loginCode + R"(","d":)" + d + "}";
}

TEST(Transport, DeepOrCrowdedRequestsAreRefusedBeforeTheyAreRead) {
    Harness h;
    Phone phone = h.join();
    constexpr int deep = 60000;
    EXPECT_EQ(h.postText(pollWith(phone, std::string(deep, '[') + std::string(deep, ']'))).status, 400);
    // Nested only two deep but with 100000 small objects, so a limit on depth alone would let it
    // through.
    std::string crowd = "[";
    for (int i = 0; i < 100000; ++i) crowd += i ? ",{}" : "{}";
    EXPECT_EQ(h.postText(pollWith(phone, crowd + "]")).status, 400);
    // Brackets inside texts are only text, and a request of the app's own shape passes.
    EXPECT_EQ(h.postText(pollWith(phone, '"' + std::string(5000, '[') + '"')).status, 200);
    EXPECT_EQ(h.postText(pollWith(phone, "[[[1, 2], {\"a\": [3]}]]")).status, 200);
    EXPECT_EQ(h.send(phone, 12)["ResultCode"], 0);
}

TEST(Transport, ARequestTakenOnceIsRefusedWhenItComesAgainLater) {
    Harness h;
    Phone phone = h.join();
    // The text depends only on `t` and the phone's present login code, so two calls with the same
    // `t` give the same bytes.
    auto game = [&phone](std::int64_t t) {
        return Json({{"c", 35}, {"u", phone.user}, {"z", phone.loginCode}, {"t", t}, {"g", 1}, {"s", 500}}).dump();
    };
    auto result = [&h](const std::string& text) { return Json::parse(h.postText(text).body); };
    const int paid = result(game(1))["Point"];
    EXPECT_GT(paid, 0);
    // Within the resend window the transport's own resend gets its answer again; after it, the copy is refused.
    EXPECT_EQ(result(game(1))["Point"], paid);
    // Sixteen seconds take the copy beyond the resend window.
    h.clock.advance(16);
    EXPECT_EQ(result(game(1))["ResultCode"], 1);
    h.clock.advance(3600);
    EXPECT_EQ(result(game(1))["ResultCode"], 1);
    // Neither refused copy was paid out.
    EXPECT_EQ(h.send(phone, 32)["Point"], paid);

    // The same game played again is a new request, whatever its time stamp says: an hour back is fine.
    EXPECT_GT(result(game(1 - 3600))["Point"], paid);

    // Polls come round again on purpose, and a new login code starts afresh.
    const std::string poll = Json({{"c", 60}, {"u", phone.user}, {"z", phone.loginCode}, {"t", 1}}).dump();
    result(poll);
    h.clock.advance(60);
    EXPECT_EQ(result(poll)["ResultCode"], 0);
    // Must be made before the login: `game` refers to the phone itself and would pick up the new
    // code afterwards.
    const std::string old = game(1);
    h.login(phone);
    EXPECT_EQ(result(old)["ResultCode"], 2);
    // The same `t` is accepted again, because the new login code makes it a different text.
    EXPECT_EQ(result(game(1))["ResultCode"], 0);
}

TEST(Transport, OnlyADevelopmentServerGrantsPoints) {
    // Plain ServerOptions stand for a server for players; a Harness without options runs as a
    // development server, as the second half shows.
    Harness players{ServerOptions{}};
    Phone phone = players.join();
    // The reply is the same 9 that an unknown command gets, and the balance below stays at 0.
    EXPECT_EQ(players.send(phone, 15, {{"g", 100000}, {"f", 0}})["ResultCode"], 9);
    EXPECT_EQ(players.send(phone, 32)["Point"], 0);

    Harness developers;
    Phone developer = developers.join();
    EXPECT_EQ(developers.send(developer, 15, {{"g", 100000}, {"f", 0}})["Point"], 100000);
}

TEST(Transport, MaintenanceRefusesEveryCommand) {
    ServerOptions options;
    options.config.maintenance = true;
    Harness h(options);
    Phone phone;
    EXPECT_EQ(h.login(phone)["ResultCode"], 5);
}

TEST(Transport, ALargestToyRecordPasses) {
    Harness h;
    Phone phone = h.join();
    // 65535 bytes is the largest record accepted; one byte more is answered with detail 2.
    const auto record = toyRecord(3, 65535);
    EXPECT_EQ(h.send(phone, 43, {{"k", 4}, {"d", engine::toBase64Url(record)}})["ResultDetail"], 0);
    EXPECT_EQ(h.send(phone, 46)["CharaData"], engine::toBase64Url(record));
    EXPECT_EQ(h.send(phone, 43, {{"k", 4}, {"d", engine::toBase64Url(toyRecord(3, 65536))}})["ResultDetail"], 2);
}

TEST(Content, ServesFilesButNothingOutsideTheFolder) {
    const auto root =
        std::filesystem::temp_directory_path() / ("nuvlet-content-" + std::to_string(getpid())) / "content";
    std::filesystem::remove_all(root);
    ASSERT_TRUE(engine::files::replace((root / "page/en_terms.html").string(), engine::asBytes("terms")));
    // The file lies just outside the content folder and really exists, so a 404 below means that
    // the path was refused, not that nothing was there.
    ASSERT_TRUE(engine::files::replace((root.parent_path() / "nuvlet-secret.txt").string(), engine::asBytes("x")));
    // The link leads out of the folder without any ".." in the request, so checking the path's
    // text alone would not catch it.
    std::filesystem::create_directory_symlink(root.parent_path(), root / "page/up");
    ServerOptions options;
    options.contentDir = root.string();
    Harness h(options);
    // A shared_ptr runs its deleter even for a null pointer, so the folder is removed however the
    // test ends. `root` is captured by reference and was declared earlier, so it is still alive
    // then.
    std::shared_ptr<void> cleanup(nullptr, [&root](void*) { std::filesystem::remove_all(root.parent_path()); });

    EXPECT_EQ(h.get("/page/en_terms.html").body, "terms");
    for (const char* path : {"/page/../../nuvlet-secret.txt", "/page/%2e%2e/%2e%2e/nuvlet-secret.txt",
                             "/page/up/nuvlet-secret.txt", "/page//en_terms.html", "/page/", "/page/en_terms.html%00"})
        EXPECT_EQ(h.get(path).status, 404) << path;
    EXPECT_FALSE(safeRelativePath("a/../b"));
    // Several folders below the root are fine, as long as the path never climbs.
    EXPECT_TRUE(safeRelativePath("asset/v7/Android/common/common.csv"));
}

}  // namespace
}  // namespace standin::testing
