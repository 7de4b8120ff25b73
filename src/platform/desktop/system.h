#pragma once

#include <QMetaObject>
#include <functional>
#include <string>

#include "engine/ports/device.h"

namespace engine {

/// What the desktop does for the app: addresses, the clipboard, the network's state and the addresses that open it.
class QtSystem final : public System {
public:
    /// `openingUrl` is the address the app was started with, if any.
    explicit QtSystem(std::string openingUrl);
    ~QtSystem() override;
    QtSystem(const QtSystem&) = delete;
    QtSystem& operator=(const QtSystem&) = delete;

    /// Only web, mail and app-store addresses are handed on: a page must not make the computer open its files or
    /// programs.
    bool openUrl(const std::string& url) override;
    std::string clipboard() const override;
    void setClipboard(const std::string& text) override;
    /// True when the system cannot tell.
    bool networkReachable() const override;
    std::string takeOpeningUrl() override;
    void setOpenUrlListener(std::function<void(const std::string&)> listener) override;
    /// A window without focus counts as in the background, as a phone's app does when it resigns active.
    void setActiveListener(std::function<void(bool)> listener) override;
    void quit() override;

    /// Whether `openUrl` hands the address on.
    static bool opens(const std::string& url);
    /// An address from a second start of the app; the listener hears it, or the next one to be set does.
    void addressArrived(const std::string& url);

private:
    std::string openingUrl_;
    std::string pending_;
    std::function<void(const std::string&)> listener_;
    std::function<void(bool)> activeListener_;
    bool active_ = true;
    QMetaObject::Connection stateChanges_;
};

}  // namespace engine
