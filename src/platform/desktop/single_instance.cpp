/*
 * Lets starts on one data folder meet at a local socket named after it. A start calls `handOver`
 * as a client, and only when that fails `listen` as the server, since `listen` removes whatever
 * socket holds the name if its first try fails.
 */
#include "platform/desktop/single_instance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QLocalSocket>
#include <memory>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int waitMs = 2000;
// An address is short; anything longer is no address of ours.
constexpr qint64 maxMessage = 64 * 1024;

}  // namespace

SingleInstance::SingleInstance(const std::string& dataDir) {
    // Socket names are short, and the folder's path could be long or hold anything.
    const QByteArray folder = QDir(QString::fromStdString(dataDir)).canonicalPath().toUtf8();
    // 24 of the hash's 64 hex digits, so 96 bits. The folder must exist by now: `canonicalPath` is
    // empty for a missing one, and all such folders would share a name.
    name_ = "nuvlet-" + QCryptographicHash::hash(folder, QCryptographicHash::Sha256).toHex().left(24);
}

bool SingleInstance::handOver(const std::string& url) {
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (!socket.waitForConnected(waitMs)) return false;
    // The newline ends the message, so an empty address still arrives, as "".
    socket.write(QByteArray::fromStdString(url + "\n"));
    socket.waitForBytesWritten(waitMs);
    socket.disconnectFromServer();
    return true;
}

bool SingleInstance::listen(Arrival arrival) {
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(name_)) {
        // A socket left behind by an app that was killed.
        QLocalServer::removeServer(name_);
        if (!server_.listen(name_)) {
            Log::warning("Single instance: cannot listen on {}: {}", name_.toStdString(),
                         server_.errorString().toStdString());
            return false;
        }
    }
    QObject::connect(&server_, &QLocalServer::newConnection, &server_, [this, arrival = std::move(arrival)] {
        while (QLocalSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
            QObject::connect(socket, &QLocalSocket::readyRead, socket, [socket, arrival] {
                if (socket->bytesAvailable() > maxMessage) return socket->abort();
                // A line may come in pieces; what has come stays buffered until the next
                // `readyRead`.
                if (!socket->canReadLine()) return;
                arrival(QString::fromUtf8(socket->readLine()).trimmed().toStdString());
                socket->disconnectFromServer();
            });
        }
    });
    return true;
}

}  // namespace engine
