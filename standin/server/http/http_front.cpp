#include "standin/server/http/http_front.h"

#include <Poco/Net/HTTPRequestHandler.h>
#include <Poco/Net/HTTPRequestHandlerFactory.h>
#include <Poco/Net/HTTPServer.h>
#include <Poco/Net/HTTPServerParams.h>
#include <Poco/Net/HTTPServerRequest.h>
#include <Poco/Net/HTTPServerResponse.h>
#include <Poco/Net/ServerSocket.h>
#include <Poco/ThreadPool.h>

#include <fmt/format.h>
#include <chrono>

#include "engine/core/text.h"
#include "standin/server/server.h"

namespace standin {
namespace {

class Handler final : public Poco::Net::HTTPRequestHandler {
public:
    Handler(Server& server, const HttpFront::Log& log) : server_(server), log_(log) {}

    void handleRequest(Poco::Net::HTTPServerRequest& in, Poco::Net::HTTPServerResponse& out) override {
        const auto start = std::chrono::steady_clock::now();
        Request request;
        request.method = in.getMethod();
        const std::string& uri = in.getURI();
        const auto question = uri.find('?');
        request.path = uri.substr(0, question);
        if (question != std::string::npos) request.query = uri.substr(question + 1);
        for (const auto& [name, value] : in) request.headers[engine::text::lower(name)] = value;
        Response response;
        if (bodyWithoutLength(in)) {
            // Such a body ends only when the client closes, which holds a worker for as long as it likes.
            response = {.status = 411, .contentType = "text/plain", .body = "length required\n", .note = "no length"};
            out.setKeepAlive(false);
        } else if (!readBody(in, request.body)) {
            response = {.status = 413, .contentType = "text/plain", .body = "request too large\n", .note = "too large"};
        } else {
            response = server_.handle(request);
        }
        out.setStatusAndReason(Poco::Net::HTTPResponse::HTTPStatus(response.status));
        out.setContentType(response.contentType);
        out.setContentLength(std::streamsize(response.body.size()));
        out.set("Cache-Control", "no-store");
        out.send().write(response.body.data(), std::streamsize(response.body.size()));
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // The path alone: queries carry one-time codes.
        log_(fmt::format("{} {} {} {:.1f} ms {}", request.method, request.path, response.status, ms, response.note));
    }

private:
    static bool bodyWithoutLength(const Poco::Net::HTTPServerRequest& in) {
        return !in.hasContentLength() && (in.getChunkedTransferEncoding() || in.getMethod() == "POST");
    }

    static bool readBody(Poco::Net::HTTPServerRequest& in, std::string& body) {
        if (in.hasContentLength() && std::size_t(in.getContentLength64()) > maxBodySize) return false;
        std::istream& stream = in.stream();
        char buffer[16384];
        while (stream.read(buffer, sizeof buffer) || stream.gcount() > 0) {
            body.append(buffer, std::size_t(stream.gcount()));
            if (body.size() > maxBodySize) return false;
        }
        return true;
    }

    Server& server_;
    const HttpFront::Log& log_;
};

class Factory final : public Poco::Net::HTTPRequestHandlerFactory {
public:
    Factory(Server& server, const HttpFront::Log& log) : server_(server), log_(log) {}
    Poco::Net::HTTPRequestHandler* createRequestHandler(const Poco::Net::HTTPServerRequest&) override {
        return new Handler(server_, log_);
    }

private:
    Server& server_;
    const HttpFront::Log& log_;
};

}  // namespace

// Each open connection holds a worker, so a town of 40 and a party of 8 polling over keep-alive, with as many idle
// or stalled connections again beside them, must all fit; the short time-outs hand back what the idle ones hold.
constexpr int workers = 128;
const Poco::Timespan requestTimeout(5, 0);
const Poco::Timespan keepAliveTimeout(10, 0);

struct HttpFront::Impl {
    Impl(Server& server, int port, Log log)
        : log(std::move(log)),
          socket(Poco::Net::SocketAddress("127.0.0.1", Poco::UInt16(port))),
          pool(4, workers),
          http(new Factory(server, this->log), pool, socket, params()) {
        http.start();
    }
    ~Impl() { http.stopAll(true); }

    static Poco::Net::HTTPServerParams::Ptr params() {
        auto p = new Poco::Net::HTTPServerParams;
        p->setMaxThreads(workers);
        p->setMaxQueued(256);
        p->setKeepAlive(true);
        // The wait for a request's first byte and each read of its header and body.
        p->setTimeout(requestTimeout);
        // The wait for the next request on a kept connection; the app polls every few seconds.
        p->setKeepAliveTimeout(keepAliveTimeout);
        return p;
    }

    Log log;
    Poco::Net::ServerSocket socket;
    Poco::ThreadPool pool;
    Poco::Net::HTTPServer http;
};

HttpFront::HttpFront(Server& server, int port, Log log) : impl_(std::make_unique<Impl>(server, port, std::move(log))) {}

HttpFront::~HttpFront() = default;

int HttpFront::port() const {
    return impl_->socket.address().port();
}

std::string HttpFront::url() const {
    return "http://127.0.0.1:" + std::to_string(port()) + "/";
}

}  // namespace standin
