// 200 users in five towns poll the server over loopback HTTP from 40 kept connections, now and then putting a
// stamp, while 32 more connections stand open and idle beside them; prints the 99th percentile of the request times.
// The app polls every 5 s; here the users poll eight times as often.
#include <Poco/Net/HTTPClientSession.h>
#include <Poco/Net/HTTPRequest.h>
#include <Poco/Net/HTTPResponse.h>
#include <Poco/Net/StreamSocket.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <thread>
#include <vector>

#include "engine/core/bytes.h"
#include "engine/core/clock.h"
#include "engine/core/text.h"
#include "frame/model/prefs_utils.h"
#include "standin/server/http/http_front.h"
#include "standin/server/random_source.h"
#include "standin/server/server.h"

namespace {

using Json = nlohmann::ordered_json;
// The client signs with this key and main gives the same one to the server's options, so the two
// must stay equal.
constexpr const char* key = "246813579024681";
constexpr int users = 200;
constexpr int threads = 40;
constexpr int idleConnections = 32;
// Each round sends one request for each user, so a run yields 200 * 6 = 1200 times.
constexpr int rounds = 6;
/// Between two requests of one client thread: 40 threads make 320 requests a second.
constexpr auto spacing = std::chrono::milliseconds(125);

// What a login returns and later requests must carry. The login itself is sent with a default one,
// since there is no user yet.
struct Phone {
    int user = 0;
    std::string loginCode;
};

// Holds one HTTP session, which carries one request at a time, so each worker thread makes a
// client of its own.
class Client {
public:
    explicit Client(int port) : session_("127.0.0.1", Poco::UInt16(port)) { session_.setKeepAlive(true); }

    // Takes the fields by value, so adding the user and the login code leaves the caller's object
    // alone. Without `ms` the request goes untimed, as the logins do.
    Json send(const Phone& phone, Json fields, double* ms = nullptr) {
        fields["u"] = phone.user;
        fields["z"] = phone.loginCode;
        const std::string json = fields.dump();
        Poco::Net::HTTPRequest request(Poco::Net::HTTPRequest::HTTP_POST, "/api_en/plinks.php?r=1.5",
                                       Poco::Net::HTTPMessage::HTTP_1_1);
        request.setKeepAlive(true);
        request.setContentType("application/x-www-form-urlencoded");
        // The signature covers the JSON text before it is URL-encoded, so it has to be made from
        // the very string that goes into the body; a second dump of changed fields would no longer
        // match.
        request.set("APICODE", engine::toHex(engine::hmacSha256(engine::asBytes(key), engine::asBytes(json))));
        const std::string body = "json=" + engine::text::urlEncode(json);
        request.setContentLength(std::streamsize(body.size()));
        // The clock starts once the JSON is built and signed, and stops when the reply has been
        // read to its end, before parsing. Reading it all also leaves the kept connection ready
        // for the next request.
        const auto start = std::chrono::steady_clock::now();
        session_.sendRequest(request) << body;
        Poco::Net::HTTPResponse response;
        std::istream& in = session_.receiveResponse(response);
        std::string text(std::istreambuf_iterator<char>(in), {});
        if (ms) *ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        // With exceptions turned off, a reply that is not JSON comes back as a discarded value
        // instead of throwing.
        return Json::parse(text, nullptr, false);
    }

private:
    Poco::Net::HTTPClientSession session_;
};

}  // namespace

int main() {
    engine::SystemClock clock;
    standin::SecureRandom random;
    standin::ServerOptions options;
    options.apiKey = key;
    standin::Server server(options, clock, random);
    // Port 0 lets the system pick a free one, which the clients then ask for with port().
    standin::HttpFront front(server, 0, [](const std::string&) {});

    std::vector<Phone> phones(users);
    {
        // The users log in one after another on a single connection, which closes with this block,
        // so none of this counts in the times.
        Client client(front.port());
        for (auto& phone : phones) {
            const Json login = client.send({}, {{"c", 11}, {"v", "1.0.0"}, {"q", ""}});
            // The phone must be filled in before the next request, which is sent in its name.
            phone = {login["UserId"].get<int>(), login["LoginCode"].get<std::string>()};
            client.send(phone, {{"c", 13}});
        }
    }
    const std::string stamp =
        Rux2App::Lib::Utils::PrefsUtils::SerializeBase64url(Rux2App::Lib::Model::StampData{2, 0, 1});
    // Connections that never send a byte, opened again whenever the server lets one go.
    std::atomic<bool> loading = true;
    std::thread idler([&] {
        const Poco::Net::SocketAddress address("127.0.0.1", Poco::UInt16(front.port()));
        std::vector<Poco::Net::StreamSocket> idle(idleConnections);
        for (auto& socket : idle) socket.connect(address);
        while (loading) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            // These sockets never ask for anything, so one that turns readable has usually been
            // closed by the server. The zero timeout keeps the check from blocking, and the
            // assignment lets go of the old socket and connects a new one.
            for (auto& socket : idle)
                if (socket.poll(Poco::Timespan(0), Poco::Net::Socket::SELECT_READ))
                    socket = Poco::Net::StreamSocket(address);
        }
    });
    // Gives the idle connections time to open before the load begins.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    // Sized in full before the threads start: each one appends only to its own inner list, so no
    // lock is needed.
    std::vector<std::vector<double>> times(threads);
    std::vector<std::thread> workers;
    for (int t = 0; t < threads; ++t)
        workers.emplace_back([&, t] {
            Client client(front.port());
            // Players poll on clocks of their own; in step they would all queue for the lock at once.
            std::this_thread::sleep_for(spacing * t / threads);
            // Thread 3 serves users 3, 43, 83, 123 and 163, so no two threads share a user. Five
            // waits of 125 ms make a round last at least 625 ms, an eighth of the app's 5 s.
            for (int round = 0; round < rounds; ++round)
                for (int i = t; i < users; i += threads) {
                    std::this_thread::sleep_for(spacing);
                    double ms = 0;
                    // One request in ten puts a stamp. The users of a thread share their last
                    // digit, so they stamp in the same round: those of thread 7 in round 3. With
                    // six rounds, users ending in 1 to 4 never stamp.
                    const bool stamping = (i + round) % 10 == 0;
                    client.send(phones[std::size_t(i)],
                                {{"c", 14}, {"a", stamping ? "3" : "0"}, {"d", stamping ? stamp : ""}, {"o", 0}}, &ms);
                    times[std::size_t(t)].push_back(ms);
                }
        });
    // The workers finish before the flag falls, so the idle connections stand open through the
    // whole load. The lists are merged only after these joins, when nobody writes to them any
    // more.
    for (auto& worker : workers) worker.join();
    loading = false;
    idler.join();
    std::vector<double> all;
    for (const auto& list : times) all.insert(all.end(), list.begin(), list.end());
    std::ranges::sort(all);
    // Of 1200 sorted times this takes index 1188, which leaves 11 at or above it.
    const double p99 = all[std::min(all.size() - 1, all.size() * 99 / 100)];
    std::printf("server_p99_ms %.2f\n", p99);
    return 0;
}
