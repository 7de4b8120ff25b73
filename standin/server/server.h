#pragma once

#include <memory>
#include <mutex>
#include <string>

#include "engine/core/clock.h"
#include "standin/server/config.h"
#include "standin/server/exchange.h"

namespace standin {

class RandomSource;

/// Largest request body: a toy record of 65535 bytes in base64url inside a form fits many times over.
inline constexpr std::size_t maxBodySize = 1 << 20;
/// The app's request record is one flat object of a few dozen members; these bounds leave room and no more.
inline constexpr int maxRequestDepth = 8;
inline constexpr std::size_t maxRequestValues = 1024;

struct ServerOptions {
    /// Holds the database; empty keeps everything in memory.
    std::string dataDir;
    std::string contentDir;
    Config config;
    /// The key that signs every request.
    std::string apiKey;
    /// Answers the developers' console grant of points; never on a server that players use.
    bool development = false;
};

/// The stand-in game server without its HTTP front: the game API, the asset and page files and the account pages.
/// Its clock and random source come from outside, so that tests can run it in process. Safe to call from several
/// threads: commands run one at a time.
class Server {
public:
    Server(ServerOptions options, const engine::Clock& clock, RandomSource& random);
    ~Server();

    Response handle(const Request& request);

private:
    struct State;

    Response api(const Request& request);
    Response page(const Request& request);

    ServerOptions options_;
    std::unique_ptr<State> state_;
    std::mutex mutex_;
};

/// The signature key: NUVLET_API_KEY when set, else the owner-only file "api.key" in the data folder, made with
/// 15 random digits at first start. Empty when the file can be neither read nor made.
std::string loadApiKey(const std::string& dataDir, RandomSource& random);

}  // namespace standin
