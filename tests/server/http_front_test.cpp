// The HTTP front over real loopback sockets: idle and unfinished connections must not hold the server up.
#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/Net/StreamSocket.h>
#include <gtest/gtest.h>

#include <vector>

#include "harness.h"
#include "standin/server/http/http_front.h"

namespace standin::testing {
namespace {

/// Longer than the front's time-outs, so that a wait this long means the front kept the client waiting.
const Poco::Timespan patience(8, 0);

struct Front : ::testing::Test {
    Harness h;
    HttpFront front{*h.server, 0, [](const std::string&) {}};

    Poco::Net::StreamSocket connect() {
        Poco::Net::StreamSocket socket(Poco::Net::SocketAddress("127.0.0.1", Poco::UInt16(front.port())));
        socket.setReceiveTimeout(patience);
        return socket;
    }
    /// What the front answers to raw request text, up to the end of the status line; empty when it says nothing.
    std::string statusLine(const std::string& text) {
        Poco::Net::StreamSocket socket = connect();
        socket.sendBytes(text.data(), int(text.size()));
        std::string line;
        char c = 0;
        try {
            while (line.size() < 200 && socket.receiveBytes(&c, 1) == 1 && c != '\r') line += c;
        } catch (const Poco::TimeoutException&) {
        }
        return line;
    }
};

TEST_F(Front, IdleConnectionsLeaveRoomForPlayers) {
    std::vector<Poco::Net::StreamSocket> idle;
    for (int i = 0; i < 48; ++i) idle.push_back(connect());
    // A player keeps its connection and polls on it, past the idle ones.
    Poco::Net::HTTPClientSession player("127.0.0.1", Poco::UInt16(front.port()));
    player.setKeepAlive(true);
    player.setTimeout(patience);
    for (int i = 0; i < 3; ++i) {
        Poco::Net::HTTPRequest request(Poco::Net::HTTPRequest::HTTP_GET, "/page/none.html",
                                       Poco::Net::HTTPMessage::HTTP_1_1);
        player.sendRequest(request);
        Poco::Net::HTTPResponse response;
        std::istream& body = player.receiveResponse(response);
        body.ignore(1 << 20);
        EXPECT_EQ(response.getStatus(), Poco::Net::HTTPResponse::HTTP_NOT_FOUND);
    }
    // An idle connection is let go well within the client's patience.
    char c = 0;
    EXPECT_EQ(idle.front().receiveBytes(&c, 1), 0);
}

TEST_F(Front, ABodyWithoutALengthIsRefusedAtOnce) {
    EXPECT_EQ(statusLine("POST /api_en/plinks.php HTTP/1.1\r\nHost: x\r\n\r\njson="), "HTTP/1.1 411 Length Required");
    EXPECT_EQ(
        statusLine("POST /api_en/plinks.php HTTP/1.1\r\nHost: x\r\nTransfer-Encoding: chunked\r\n\r\n5\r\njson=\r\n"),
        "HTTP/1.1 411 Length Required");
    EXPECT_EQ(statusLine("POST /api_en/plinks.php HTTP/1.1\r\nHost: x\r\nContent-Length: 5\r\n\r\njson="),
              "HTTP/1.1 403 Forbidden");
}

}  // namespace
}  // namespace standin::testing
