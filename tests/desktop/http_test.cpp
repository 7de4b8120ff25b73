/*
 * Runs QtHttp against servers on the loopback address and checks what goes over the wire and what
 * comes back. LocalServer plays the far end: it gathers the raw request and answers with a fixed
 * reply, while the certificate test starts an openssl server instead. Each exchange goes through
 * the fixture, which sends, lets the answer arrive through the event loop and hands it back as a
 * plain value. A status of 0 stands for an exchange that brought no HTTP answer, so the failure
 * tests look at the status and the error text together.
 */
#include <gtest/gtest.h>

#include <QNetworkProxy>
#include <QProcess>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <optional>

#include "platform/desktop/http.h"
#include "qt_support.h"

namespace engine {
namespace {

using testing::waitFor;

/// A web server on this computer that answers every request with one canned reply, or stays silent.
class LocalServer {
public:
    // With no port given, listen takes whichever one the system has free, so url() and port() have
    // to ask the server for it. The reply waits until the blank line after the headers and the
    // whole announced body are in, since a request may arrive in several reads. Nothing clears
    // `received` between connections, so one server suits one exchange.
    explicit LocalServer(QByteArray reply) : reply_(std::move(reply)) {
        server_.listen(QHostAddress::LocalHost);
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                ++connections;
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    received += socket->readAll();
                    if (!reply_.isEmpty() && received.contains("\r\n\r\n") && complete()) socket->write(reply_);
                });
            }
        });
    }
    std::string url(const char* path = "/") const {
        return "http://127.0.0.1:" + std::to_string(server_.serverPort()) + path;
    }
    quint16 port() const { return server_.serverPort(); }

    QByteArray received;
    int connections = 0;

private:
    // Tells whether the body is in, and needs the blank line to have arrived already. The
    // lower-cased copy serves only to find the header whatever its case; its offsets hold for the
    // original too. A match beyond the headers is body text and does not count, and a request that
    // announces no length is complete at once. The 15 is the length of "content-length:", so for
    // "Content-Length: 42" the text read is " 42", trimmed to 42.
    bool complete() const {
        const qsizetype head = received.indexOf("\r\n\r\n") + 4;
        const qsizetype mark = received.toLower().indexOf("content-length:");
        if (mark < 0 || mark > head) return true;
        const qsizetype end = received.indexOf("\r\n", mark);
        return received.size() - head >= received.mid(mark + 15, end - mark - 15).trimmed().toLongLong();
    }

    QByteArray reply_;
    QTcpServer server_;
};

class HttpTest : public ::testing::Test {
protected:
    HttpTest() { testing::useQtApplication(); }

    /// Sends and waits; the answer must not come inside `send`.
    HttpResponse exchange(HttpRequest request) {
        // Empty until the callback runs, which tells "no answer yet" from an answer with default
        // fields.
        std::optional<HttpResponse> answer;
        http.send(std::move(request), [&](HttpResponse response) { answer = std::move(response); });
        EXPECT_FALSE(answer) << "answered inside send";
        EXPECT_TRUE(waitFor([&] { return answer.has_value(); }));
        // When no answer came, a default response lets the calling test go on and clean up after
        // itself.
        return answer.value_or(HttpResponse{});
    }

    QtHttp http{500};
};

TEST_F(HttpTest, AnExchangeWithThisComputerCarriesTheFormAndTheHeaders) {
    // The announced 11 is the byte count of {"ok":true}; change both together.
    LocalServer server("HTTP/1.1 200 OK\r\nContent-Length: 11\r\nConnection: close\r\n\r\n{\"ok\":true}");
    const HttpResponse response = exchange({.method = HttpRequest::Method::Post,
                                            .url = server.url("/api?r=0.5"),
                                            .headers = {{"APICODE", "ABC123"}},
                                            .formField = "json",
                                            .formValue = "{\"c\":1}&x=é +"});
    EXPECT_TRUE(response.ok()) << response.error;
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.body, "{\"ok\":true}");
    const std::string request = server.received.toStdString();
    EXPECT_TRUE(request.starts_with("POST /api?r=0.5 HTTP/1.1\r\n")) << request;
    EXPECT_NE(request.find("APICODE: ABC123\r\n"), std::string::npos) << request;
    EXPECT_NE(request.find("Content-Type: application/x-www-form-urlencoded\r\n"), std::string::npos) << request;
    // The value holds characters that would break a form if sent raw: an unescaped & would start a
    // second field named x, and a bare + would be read as a space. é goes out as its two UTF-8
    // bytes, %C3%A9.
    EXPECT_TRUE(request.ends_with("\r\n\r\njson=%7B%22c%22%3A1%7D%26x%3D%C3%A9%20%2B")) << request;
}

TEST_F(HttpTest, AnErrorStatusIsAFailureWithItsCode) {
    // Unlike a refused or silent exchange, an error reply keeps its status beside the error text.
    LocalServer server("HTTP/1.1 503 Busy\r\nContent-Length: 4\r\nConnection: close\r\n\r\nbusy");
    const HttpResponse response = exchange({.url = server.url()});
    EXPECT_FALSE(response.ok());
    EXPECT_EQ(response.status, 503);
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpTest, PlainHttpElsewhereIsRefusedBeforeAnythingIsSent) {
    // Whatever Qt sent would reach this proxy.
    LocalServer proxy("");
    // The application proxy is global to the process, so it must be reset before the test ends, or
    // later exchanges would go through it.
    QNetworkProxy::setApplicationProxy(QNetworkProxy(QNetworkProxy::HttpProxy, "127.0.0.1", proxy.port()));
    // Two of these hosts merely begin with a local name or address, so comparing prefixes would
    // let them through. The ftp address is local but has the wrong scheme.
    for (const char* url : {"http://192.0.2.1/", "http://example.org/api", "http://localhost.example.org/",
                            "http://127.0.0.1.example.org/", "ftp://127.0.0.1/", "file:///etc/passwd", "no address"}) {
        SCOPED_TRACE(url);
        const HttpResponse response = exchange({.url = url});
        EXPECT_EQ(response.status, 0);
        EXPECT_TRUE(response.error.starts_with("refused")) << response.error;
    }
    // A connection already made to the proxy is counted only once the event loop delivers it, so
    // pending events run before the count is checked.
    QCoreApplication::processEvents();
    QNetworkProxy::setApplicationProxy(QNetworkProxy::NoProxy);
    EXPECT_EQ(proxy.connections, 0);
}

TEST_F(HttpTest, ARedirectAwayFromThisComputerIsNotFollowed) {
    LocalServer server("HTTP/1.1 302 Found\r\nLocation: http://192.0.2.1/\r\nContent-Length: 0\r\n\r\n");
    const HttpResponse response = exchange({.url = server.url()});
    EXPECT_FALSE(response.ok());
    EXPECT_FALSE(response.error.empty());
}

TEST_F(HttpTest, AServerThatFallsSilentFailsTheExchange) {
    LocalServer server("");
    const HttpResponse response = exchange({.url = server.url()});
    // The connection shows that the request was let out, so the failure comes from the wait and
    // not from a refusal.
    EXPECT_EQ(server.connections, 1);
    EXPECT_EQ(response.status, 0);
    EXPECT_NE(response.error.find("silent"), std::string::npos) << response.error;
}

TEST_F(HttpTest, ASelfSignedCertificateIsRefused) {
    QTemporaryDir folder;
    const QString key = folder.filePath("key.pem"), certificate = folder.filePath("cert.pem");
    QProcess make;
    // The -nodes option leaves the key without a passphrase, so the server below can load it
    // unattended.
    make.start("openssl", {"req", "-x509", "-newkey", "rsa:2048", "-nodes", "-days", "1", "-subj", "/CN=127.0.0.1",
                           "-keyout", key, "-out", certificate});
    ASSERT_TRUE(make.waitForFinished());
    ASSERT_EQ(make.exitCode(), 0) << make.readAllStandardError().toStdString();
    QTcpServer free;
    free.listen(QHostAddress::LocalHost);
    const quint16 port = free.serverPort();
    // The listener served only to learn a free port number; it must let go of the port before
    // openssl can bind it.
    free.close();
    QProcess server;
    server.start("openssl", {"s_server", "-quiet", "-www", "-accept", QString("127.0.0.1:%1").arg(port), "-key", key,
                             "-cert", certificate});
    ASSERT_TRUE(server.waitForStarted());
    // The server is up and speaks TLS, to a client that does not check whom it speaks to.
    ASSERT_TRUE(waitFor([&] {
        // Each try needs a fresh socket, as the first ones may come before openssl listens.
        QSslSocket probe;
        probe.setPeerVerifyMode(QSslSocket::VerifyNone);
        probe.connectToHostEncrypted("127.0.0.1", port);
        return probe.waitForEncrypted(500);
    }));

    const HttpResponse response = exchange({.url = "https://127.0.0.1:" + std::to_string(port) + "/"});
    EXPECT_EQ(response.status, 0);
    EXPECT_FALSE(response.error.empty());
    // With -www the server answers a request with a status page, so an empty body shows that
    // nothing was fetched past the refused certificate.
    EXPECT_TRUE(response.body.empty());
    server.kill();
    server.waitForFinished();
}

}  // namespace
}  // namespace engine
