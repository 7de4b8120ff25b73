/*
 * Plays a phone and a browser against the in-process server: the phone asks for a page code, the
 * account page is opened or submitted with it, and the phone's next login shows what changed.
 * Linking gives a player a name and password, and moving uses these to hand the player to another
 * phone. Time passes only through the harness's clock, so waits and limits are tested without
 * waiting.
 */
#include <gtest/gtest.h>

#include "engine/core/text.h"
#include "harness.h"

namespace standin::testing {
namespace {

// Without a name this opens the page with a GET; with one it submits the form, even if the
// password is empty. Name and password are URL-encoded, so a name such as "<b>" arrives intact.
Response page(Harness& h, const std::string& path, const std::string& code, const std::string& name = {},
              const std::string& password = {}) {
    if (name.empty()) return h.get(path, "login=" + code + "&r=0.5");
    return h.server->handle({.method = "POST",
                             .path = path,
                             .query = "",
                             .headers = {},
                             .body = "login=" + code + "&name=" + engine::text::urlEncode(name) +
                                     "&password=" + engine::text::urlEncode(password)});
}

std::string pageCode(Harness& h, const Phone& phone) {
    return h.send(phone, 37)["YzidLoginCode"];
}

TEST(AccountPages, LinkingAnAccountMakesTheLoginReportIt) {
    Harness h;
    Phone phone = h.join();
    EXPECT_EQ(h.send(phone, 37)["YzidFlag"], "OFF");
    const std::string code = pageCode(h, phone);
    EXPECT_NE(page(h, "/api/yzidjoin.php", code).body.find("<form"), std::string::npos);
    // Three characters satisfy the length, so it is the characters of "<b>" that are refused. The
    // code survives the refusal and is used again for the valid name.
    EXPECT_NE(page(h, "/api/yzidjoin.php", code, "<b>", "secret1").body.find("3 to 20"), std::string::npos);
    const Response linked = page(h, "/api/yzidjoin.php", code, "sunny_kid", "secret1");
    EXPECT_NE(linked.body.find("returntitle"), std::string::npos);
    const Json login = h.login(phone);
    EXPECT_EQ(login["YzidFlag"], "ON");
    EXPECT_EQ(login["YzidName"], "sunny_kid");
    EXPECT_EQ(login["UserKind"], 1);

    Phone other = h.join();
    // Joining with a name in use is refused and does not act as a login to that account.
    EXPECT_NE(page(h, "/api/yzidjoin.php", pageCode(h, other), "sunny_kid", "guess").body.find("taken"),
              std::string::npos);
    EXPECT_NE(page(h, "/api/yzidjoin.php", "made-up-code").body.find("timed out"), std::string::npos);
    h.clock.advance(3600);
    EXPECT_NE(page(h, "/api/yzidjoin.php", pageCode(h, other)).body.find("<form"), std::string::npos);
}

TEST(AccountPages, MovingBringsThePlayerToTheNewPhoneAndReleasesTheOld) {
    Harness h;
    Phone oldPhone = h.join();
    page(h, "/api/yzidjoin.php", pageCode(h, oldPhone), "moving_kid", "secret1");
    // The 77 marks the old player's data; reading it back later as `Point` proves that the data
    // moved along.
    h.send(oldPhone, 15, {{"g", 77}, {"f", 0}});

    Phone newPhone = h.join();
    EXPECT_NE(page(h, "/api/yzidmov.php", pageCode(h, newPhone), "moving_kid", "wrong").body.find("not right"),
              std::string::npos);
    page(h, "/api/yzidmov.php", pageCode(h, newPhone), "moving_kid", "secret1");

    // The new phone is asked to log in once more, now as the moved player.
    const Json first = h.login(newPhone);
    // The new phone sees "2" once and then "0", while the old phone sees "1". The harness stores
    // the identity from the "2" reply, which is why the two user ids match afterwards.
    EXPECT_EQ(first["MovingFlag"], "2");
    EXPECT_EQ(newPhone.user, oldPhone.user);
    EXPECT_EQ(h.login(newPhone)["MovingFlag"], "0");
    EXPECT_EQ(h.send(newPhone, 32)["Point"], 77);
    EXPECT_EQ(h.send(oldPhone, 32)["ResultCode"], 2);
    EXPECT_EQ(h.login(oldPhone)["MovingFlag"], "1");
}

TEST(AccountPages, WrongPasswordsStopCountingAsGuessesAfterAFew) {
    Harness h;
    Phone owner = h.join();
    page(h, "/api/yzidjoin.php", pageCode(h, owner), "guarded_kid", "secret1");
    // Fetches a new page code for each try, so a refusal cannot come from a used or expired one.
    auto tryMove = [&h](const Phone& phone, const std::string& name, const std::string& password) {
        return page(h, "/api/yzidmov.php", pageCode(h, phone), name, password).body;
    };
    auto refused = [](const std::string& body) { return body.find("Too many") != std::string::npos; };

    // Each account takes a few wrong passwords, from however many phones, and then none for a while.
    Phone thief = h.join();
    // A new phone for each guess keeps every phone at one, so only the account's count grows.
    // After five, even the right password is refused.
    for (int i = 0; i < 5; ++i) EXPECT_FALSE(refused(tryMove(h.join(), "guarded_kid", "guess" + std::to_string(i))));
    EXPECT_TRUE(refused(tryMove(thief, "guarded_kid", "secret1")));
    // The limit covers moving only: the owner's phone still logs in.
    EXPECT_EQ(h.login(owner)["YzidName"], "guarded_kid");

    // Each phone takes a few more across accounts.
    for (int i = 0; i < 10; ++i) EXPECT_FALSE(refused(tryMove(thief, "nobody" + std::to_string(i), "guess")));
    EXPECT_TRUE(refused(tryMove(thief, "nobody", "guess")));

    // One second more than fifteen minutes, after which both counts let the right password
    // through.
    h.clock.advance(901);
    EXPECT_NE(tryMove(thief, "guarded_kid", "secret1").find("Moved!"), std::string::npos);
}

}  // namespace
}  // namespace standin::testing
