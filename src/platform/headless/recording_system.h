#pragma once

#include <utility>
#include <vector>

#include "engine/ports/device.h"
#include "platform/headless/courier.h"

namespace engine::headless {

/// The operating system as a test sees it: it records what the app asks of it.
class RecordingSystem final : public System {
public:
    explicit RecordingSystem(const Courier& courier) : courier_(courier) {}

    bool openUrl(const std::string& url) override {
        opened_.push_back(url);
        return !url.starts_with(unopened_) || unopened_.empty();
    }
    std::string clipboard() const override { return clipboard_; }
    void setClipboard(const std::string& text) override { clipboard_ = text; }
    bool networkReachable() const override { return reachable_; }
    std::string takeOpeningUrl() override { return std::exchange(openingUrl_, {}); }
    void setOpenUrlListener(std::function<void(const std::string&)> listener) override {
        listener_ = std::move(listener);
    }
    void setActiveListener(std::function<void(bool)> listener) override { activeListener_ = std::move(listener); }
    void quit() override { quitRequested_ = true; }

    /// The addresses the app handed to the system, oldest first.
    const std::vector<std::string>& opened() const { return opened_; }
    void setReachable(bool reachable) { reachable_ = reachable; }
    /// Addresses that begin so find no program to open them, as an app store's on a computer.
    void setUnopened(std::string prefix) { unopened_ = std::move(prefix); }
    void setOpeningUrl(std::string url) { openingUrl_ = std::move(url); }
    /// Someone opens an address while the app runs; it arrives between frames.
    void openFromOutside(const std::string& url);
    /// The user sends the app to the background or brings it back; heard between frames.
    void setActive(bool active);
    bool quitRequested() const { return quitRequested_; }

private:
    const Courier& courier_;
    std::vector<std::string> opened_;
    std::string clipboard_;
    bool reachable_ = true;
    std::string unopened_;
    std::string openingUrl_;
    std::function<void(const std::string&)> listener_;
    std::function<void(bool)> activeListener_;
    bool quitRequested_ = false;
};

}  // namespace engine::headless
