#pragma once

#include <QNetworkAccessManager>
#include <QObject>

#include "engine/ports/http.h"

namespace engine {

/// HTTP on Qt. Certificates are verified as the system trusts them; plain http reaches loopback hosts only, and is
/// refused before anything is sent to any other host, redirects included.
class QtHttp final : public Http {
public:
    /// An exchange gives up when nothing arrives for this long.
    static constexpr int silenceMs = 30'000;
    /// A body larger than this is cut off with an error: no reply the app expects comes near it.
    static constexpr qint64 maxBody = 256ll << 20;

    /// `silence` is there for tests, which cannot wait the full time.
    explicit QtHttp(int silence = silenceMs);
    ~QtHttp() override;
    void send(HttpRequest request, Done done) override;

    /// Why the address may not be fetched, or "" when it may.
    static std::string refusal(const QUrl& url);

private:
    int silence_;
    QNetworkAccessManager manager_;

    QObject replies_;
};

}  // namespace engine
