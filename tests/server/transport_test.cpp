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
    EXPECT_EQ(h.send(phone, 12)["ResultCode"], 0);

    Phone stranger = phone;
    stranger.loginCode = "not-the-code";
    EXPECT_EQ(h.send(stranger, 12)["ResultCode"], 2);
    stranger.loginCode = "";
    EXPECT_EQ(h.send(stranger, 12)["ResultCode"], 2);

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
    EXPECT_EQ(reply.begin().key(), "ResultCode");
    EXPECT_TRUE(reply["ServerDate"].is_string());
    EXPECT_EQ(reply["c"], 12);
    EXPECT_EQ(h.send(phone, 99)["ResultCode"], 9);
    EXPECT_EQ(h.send(phone, 33, {{"n", "x"}})["ResultCode"], 1);
}

TEST(Transport, MalformedRequestsGetFourHundreds) {
    Harness h;
    auto post = [&h](std::string body) {
        return h.server
            ->handle(
                {.method = "POST", .path = "/api_en/plinks.php", .query = "", .headers = {}, .body = std::move(body)})
            .status;
    };
    EXPECT_EQ(post(""), 400);
    EXPECT_EQ(post("json=%7B%7D"), 403);
    EXPECT_EQ(post(std::string(maxBodySize + 1, 'a')), 413);
    EXPECT_EQ(h.get("/api_en/plinks.php").status, 405);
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
    ASSERT_TRUE(engine::files::replace((root.parent_path() / "nuvlet-secret.txt").string(), engine::asBytes("x")));
    std::filesystem::create_directory_symlink(root.parent_path(), root / "page/up");
    ServerOptions options;
    options.contentDir = root.string();
    Harness h(options);
    std::shared_ptr<void> cleanup(nullptr, [&root](void*) { std::filesystem::remove_all(root.parent_path()); });

    EXPECT_EQ(h.get("/page/en_terms.html").body, "terms");
    for (const char* path : {"/page/../../nuvlet-secret.txt", "/page/%2e%2e/%2e%2e/nuvlet-secret.txt",
                             "/page/up/nuvlet-secret.txt", "/page//en_terms.html", "/page/", "/page/en_terms.html%00"})
        EXPECT_EQ(h.get(path).status, 404) << path;
    EXPECT_FALSE(safeRelativePath("a/../b"));
    EXPECT_TRUE(safeRelativePath("asset/v7/Android/common/common.csv"));
}

}  // namespace
}  // namespace standin::testing
