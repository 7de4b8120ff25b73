/*
 * Exercises the headless host's replacements for network, web pages, system, plugin and location.
 * HTTP replies, page events, outside URLs and plugin messages come in a later frame and not inside
 * the call that caused them, so the tests act, step and then look. The location status and plugin
 * calls answer at once.
 */
#include "fixture.h"

namespace engine::testing {
namespace {

TEST_F(EngineTest, HttpAnswersComeInTheNextFrameFromTheInProcessServer) {
    host.http().setHandler([](const HttpRequest& request) {
        // An exception from the handler becomes a failed response that carries its text, and does
        // not escape into the frame.
        if (request.formValue == "boom") throw std::runtime_error("server broke");
        return HttpResponse{.status = 200, .body = "echo " + request.formValue};
    });
    std::vector<HttpResponse> answers;
    for (const char* value : {"hello", "boom"})
        host.http().send({.method = HttpRequest::Method::Post,
                          .url = "http://127.0.0.1/api",
                          .formField = "json",
                          .formValue = value},
                         [&](HttpResponse response) { answers.push_back(std::move(response)); });
    EXPECT_TRUE(answers.empty());
    host.step();
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_TRUE(answers[0].ok());
    EXPECT_EQ(answers[0].body, "echo hello");
    EXPECT_FALSE(answers[1].ok());
    EXPECT_EQ(answers[1].error, "server broke");
    // The record keeps requests that failed as well.
    EXPECT_EQ(host.http().sent().size(), 2u);
}

TEST_F(EngineTest, ScriptedPagesLoadFailAndPostMessages) {
    // Scripts are found by the address without its query: "?r=1" still matches this one, and the
    // listeners hear the full address. The longer path below has its own script, which wins over
    // this shorter one.
    host.webViews().script("https://pages.test/help", {.messages = {"ua=headless", "returnhome"}});
    host.webViews().script("https://pages.test/help/broken", {.error = "host not found"});
    Story heard;
    auto view = host.webViews().create({
        .started = [&](const std::string& url) { heard.push_back("started " + url); },
        .loaded = [&](const std::string& url) { heard.push_back("loaded " + url); },
        .failed = [&](const std::string& error) { heard.push_back("failed " + error); },
        .message = [&](const std::string& message) { heard.push_back("message " + message); },
    });
    view->load("https://pages.test/help?r=1");
    host.step(2);
    view->load("https://pages.test/help/broken");
    host.step();
    // Even "started" is not heard for this page, as the view is gone before the next frame.
    view->load("https://pages.test/other");
    view.reset();  // a view closed before its page answers hears nothing
    host.step();

    EXPECT_EQ(heard,
              (Story{"started https://pages.test/help?r=1", "loaded https://pages.test/help?r=1", "message ua=headless",
                     "message returnhome", "started https://pages.test/help/broken", "failed host not found"}));
    // Loads are recorded when asked for, so the one whose view was closed counts too.
    EXPECT_EQ(host.webViews().loads().size(), 3u);
}

TEST_F(EngineTest, TheSystemAndThePluginSlotRecordAndDeliverBetweenFrames) {
    host.system().setOpeningUrl("nuvlet://open?v=abc");
    EXPECT_EQ(host.system().takeOpeningUrl(), "nuvlet://open?v=abc");
    EXPECT_EQ(host.system().takeOpeningUrl(), "");  // handed out once

    std::string opened;
    host.system().setOpenUrlListener([&](const std::string& url) { opened = url; });
    // Held until the next frame, so the listener does not run inside the call.
    host.system().openFromOutside("nuvlet://restart");
    EXPECT_EQ(opened, "");
    host.step();
    EXPECT_EQ(opened, "nuvlet://restart");

    host.plugin().fill([](const std::string& method, const auto&) { return method == "_GetOpenUrl" ? "url" : ""; });
    // A call returns its answer directly, whereas a message sent the other way waits for a frame.
    EXPECT_EQ(host.plugin().call("_GetOpenUrl", {}), "url");
    std::string received;
    host.plugin().setListener([&](const NativePlugin::Message& message) { received = message.method; });
    host.plugin().send({"BLEControllerEventHandler", "OnBleDidInitialize", "Success"});
    EXPECT_EQ(received, "");
    host.step();
    EXPECT_EQ(received, "OnBleDidInitialize");

    // Without a fix a started service stays at Initialising; setting one makes it Running with no
    // frame between.
    host.location().setFix(std::nullopt);
    host.location().start();
    EXPECT_EQ(host.location().status(), Location::Status::Initialising);
    host.location().setFix(Location::Fix{35.f, 139.f});
    EXPECT_EQ(host.location().status(), Location::Status::Running);
    EXPECT_FLOAT_EQ(host.location().fix()->latitude, 35.f);
}

}  // namespace
}  // namespace engine::testing
