/*
 * Checks which addresses QtSystem agrees to open, and how addresses sent to the program reach the
 * code that waits for them.
 */
#include <gtest/gtest.h>

#include "platform/desktop/system.h"

namespace engine {
namespace {

TEST(System, OnlyWebMailAndAppStoreAddressesAreOpened) {
    for (const char* url : {"https://example.org/help?a=1", "http://127.0.0.1:8642/page/x.html",
                            "mailto:help@example.org?subject=Hi", "HTTPS://EXAMPLE.ORG/", "market://details?id=x"}) {
        EXPECT_TRUE(QtSystem::opens(url)) << url;
    }
    for (const char* url : {"file:///etc/passwd", "/usr/bin/xterm", "javascript:alert(1)", "market:", "https://",
                            "mailto:", "ssh://host", "-e xterm", ""}) {
        EXPECT_FALSE(QtSystem::opens(url)) << url;
    }
}

TEST(System, TheOpeningAddressIsHandedOutOnceAndLaterOnesReachTheListener) {
    QtSystem system("nuvlet://open?v=1");
    EXPECT_EQ(system.takeOpeningUrl(), "nuvlet://open?v=1");
    EXPECT_EQ(system.takeOpeningUrl(), "");
    // One that comes before anyone listens waits for the listener.
    system.addressArrived("nuvlet://open?v=2");
    std::vector<std::string> heard;
    system.setOpenUrlListener([&](const std::string& url) { heard.push_back(url); });
    system.addressArrived("nuvlet://restart");
    // The order counts too: the address that waited is heard before the one that came later.
    EXPECT_EQ(heard, (std::vector<std::string>{"nuvlet://open?v=2", "nuvlet://restart"}));
}

}  // namespace
}  // namespace engine
