/*
 * Serves the app's system requests through Qt, and passes focus changes and incoming addresses
 * back to it through listeners. Outgoing addresses must pass one scheme check before the desktop
 * sees them. An address given at start waits to be taken once, while one that arrives later goes
 * to the listener, or waits for one to be set.
 */
#include "platform/desktop/system.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QNetworkInformation>
#include <QTimer>
#include <QUrl>

#include "engine/core/log.h"

namespace engine {

QtSystem::QtSystem(std::string openingUrl) : openingUrl_(std::move(openingUrl)) {
    stateChanges_ =
        QObject::connect(qApp, &QGuiApplication::applicationStateChanged, [this](Qt::ApplicationState state) {
            const bool active = state == Qt::ApplicationActive;
            // Several Qt states count as not active, so going from inactive to hidden changes
            // nothing here and the listener stays quiet. As `active_` begins true, a first report
            // of being active is not passed on either.
            if (active == active_) return;
            active_ = active;
            if (activeListener_) activeListener_(active);
        });
}

QtSystem::~QtSystem() {
    // The connection hangs on the application object and its lambda holds `this`, so it must end
    // before the object does.
    QObject::disconnect(stateChanges_);
}

bool QtSystem::opens(const std::string& url) {
    const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
    const QString scheme = address.scheme().toLower();
    if (!address.isValid()) return false;
    // A mail address has no host; its recipient is in the path, so a bare "mailto:" is refused.
    if (scheme == "mailto") return !address.path().isEmpty();
    // The update notice's way to the app store; whether a program here takes it is the system's to say.
    if (scheme == "market") return !address.host().isEmpty();
    return (scheme == "http" || scheme == "https") && !address.host().isEmpty();
}

bool QtSystem::openUrl(const std::string& url) {
    if (!opens(url)) {
        Log::warning("System: not opening {}: only web, mail and app-store addresses are opened", url);
        return false;
    }
    // Parsed as strictly as in `opens`, so what was checked is what gets opened.
    if (!QDesktopServices::openUrl(QUrl(QString::fromStdString(url), QUrl::StrictMode))) {
        Log::warning("System: no program opened {}", url);
        return false;
    }
    return true;
}

std::string QtSystem::clipboard() const {
    return QGuiApplication::clipboard()->text().toStdString();
}

void QtSystem::setClipboard(const std::string& text) {
    QGuiApplication::clipboard()->setText(QString::fromStdString(text));
}

bool QtSystem::networkReachable() const {
    // Being static, the backend is loaded at the first call and the result holds for the rest of
    // the run.
    static const bool known = QNetworkInformation::loadBackendByFeatures(QNetworkInformation::Feature::Reachability);
    if (!known || !QNetworkInformation::instance()) return true;
    const auto reachability = QNetworkInformation::instance()->reachability();
    // Unknown, local and site-only reachability all count as reachable; only a definite
    // disconnection gives false.
    return reachability != QNetworkInformation::Reachability::Disconnected;
}

std::string QtSystem::takeOpeningUrl() {
    return std::exchange(openingUrl_, {});
}

void QtSystem::setOpenUrlListener(std::function<void(const std::string&)> listener) {
    listener_ = std::move(listener);
    // The waiting address is cleared before the listener runs, so it is delivered once even if the
    // listener sets another.
    if (listener_ && !pending_.empty()) listener_(std::exchange(pending_, {}));
}

void QtSystem::setActiveListener(std::function<void(bool)> listener) {
    activeListener_ = std::move(listener);
}

void QtSystem::addressArrived(const std::string& url) {
    if (listener_) {
        listener_(url);
    } else {
        // One address is kept: if two arrive before a listener is set, the second replaces the
        // first.
        pending_ = url;
    }
}

void QtSystem::quit() {
    // Quits from the event loop, so the caller returns first.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
}

}  // namespace engine
