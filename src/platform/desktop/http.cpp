/*
 * Sends GET and form POST requests through Qt and reports the outcome through done. refusal vets
 * the first address in send and each redirect before it is followed. The limits act by aborting
 * the reply, which leads to the same finished handler as a normal end, so the response is put
 * together there.
 */
#include "platform/desktop/http.h"

#include <QHostAddress>
#include <QNetworkReply>
#include <QTimer>
#include <QUrl>

#include "engine/core/text.h"

namespace engine {
namespace {

bool loopback(const QString& host) {
    if (host.compare("localhost", Qt::CaseInsensitive) == 0) return true;
    QHostAddress address;
    return address.setAddress(host) && address.isLoopback();
}

}  // namespace

QtHttp::QtHttp(int silence) : silence_(silence) {
    // Redirects are checked against the same rules as the first address.
    manager_.setRedirectPolicy(QNetworkRequest::UserVerifiedRedirectPolicy);
}

QtHttp::~QtHttp() = default;

std::string QtHttp::refusal(const QUrl& url) {
    if (!url.isValid() || url.host().isEmpty()) return "not a web address";
    if (url.scheme() == "https") return "";
    if (url.scheme() == "http") return loopback(url.host()) ? "" : "plain http is allowed for this computer only";
    return "only http and https are spoken";
}

void QtHttp::send(HttpRequest request, Done done) {
    const QUrl url(QString::fromStdString(request.url), QUrl::StrictMode);
    if (const std::string why = refusal(url); !why.empty()) {
        // The refusal waits for the event loop, so the caller's done does not run before send
        // returns.
        QTimer::singleShot(0, &replies_, [done = std::move(done), why, address = request.url] {
            done({.status = 0, .error = "refused " + address + ": " + why});
        });
        return;
    }

    QNetworkRequest query(url);
    query.setTransferTimeout(silence_);
    for (const auto& [name, value] : request.headers) {
        query.setRawHeader(QByteArray::fromStdString(name), QByteArray::fromStdString(value));
    }
    QNetworkReply* reply = nullptr;
    if (request.method == HttpRequest::Method::Post) {
        // Set after the caller's headers, so it replaces any content type among them.
        query.setHeader(QNetworkRequest::ContentTypeHeader, "application/x-www-form-urlencoded");
        const std::string body = text::urlEncode(request.formField) + "=" + text::urlEncode(request.formValue);
        reply = manager_.post(query, QByteArray::fromStdString(body));
    } else {
        reply = manager_.get(query);
    }

    QObject::connect(reply, &QNetworkReply::redirected, &replies_, [reply](const QUrl& next) {
        if (refusal(next).empty()) {
            emit reply->redirectAllowed();
        } else {
            reply->abort();
        }
    });
    QObject::connect(reply, &QNetworkReply::downloadProgress, &replies_, [reply](qint64 received, qint64) {
        if (received > maxBody) reply->abort();
    });
    // The connection hangs on replies_, which is declared after manager_ and so destroyed first:
    // tearing down the manager calls no done.
    QObject::connect(reply, &QNetworkReply::finished, &replies_, [reply, done = std::move(done)] {
        reply->deleteLater();
        HttpResponse response;
        response.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError) {
            response.error = reply->errorString().toStdString();
            if (reply->error() == QNetworkReply::OperationCanceledError) {
                response.error = "given up: the server went silent, redirected elsewhere or sent too much";
            }
        }
        // Reading needs an open device, which a failed reply may no longer be; a 404 sets error
        // too, yet its page is still passed on.
        if (reply->isOpen()) response.body = reply->readAll().toStdString();
        done(std::move(response));
    });
}

}  // namespace engine
