#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

/// A list of listeners raised in the order they subscribed. A listener may unsubscribe itself or others while the
/// event is being raised, and one tied to an owner is dropped once the owner is gone, so that an answer arriving for a
/// destroyed scene or object goes nowhere. Listeners added during a raise hear the next one.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    /// Names one subscription, for `remove`.
    struct Subscription {
        std::uint64_t id = 0;
        explicit operator bool() const { return id != 0; }
    };

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;
    ~Event() {
        if (list_) list_->orphaned = true;
    }

    Subscription add(Listener listener) { return insert(std::move(listener), {}, false); }
    /// The listener lives only as long as `owner`.
    Subscription add(const Trackable& owner, Listener listener) {
        return insert(std::move(listener), owner.lifetime(), true);
    }
    /// Unknown or already removed subscriptions are ignored.
    void remove(Subscription subscription) {
        if (!list_) return;
        for (Entry& entry : list_->entries)
            if (entry.id == subscription.id) entry.listener = nullptr;
        compact();
    }
    void clear() {
        if (!list_) return;
        for (Entry& entry : list_->entries) entry.listener = nullptr;
        compact();
    }
    /// The listeners still subscribed whose owners live.
    int size() const {
        int count = 0;
        if (list_)
            for (const Entry& entry : list_->entries) count += entry.live();
        return count;
    }
    bool empty() const { return size() == 0; }

    /// Calls each listener in subscription order. A listener may destroy the event itself; the raise stops there.
    void raise(const Args&... args) {
        if (!list_) return;
        const std::shared_ptr<List> list = list_;
        ++list->raising;
        const std::size_t count = list->entries.size();
        for (std::size_t i = 0; i < count && !list->orphaned; ++i) {
            Entry& entry = list->entries[i];
            if (!entry.live()) continue;
            Listener listener = entry.listener;  // a copy, since the listener may remove itself
            listener(args...);
        }
        --list->raising;
        if (!list->orphaned && list_ == list) compact();
    }

private:
    struct Entry {
        std::uint64_t id;
        Listener listener;
        std::weak_ptr<const void> owner;
        bool owned;

        bool live() const { return listener && !(owned && owner.expired()); }
    };
    struct List {
        std::vector<Entry> entries;
        std::uint64_t lastId = 0;
        int raising = 0;
        /// The event has been destroyed while raising.
        bool orphaned = false;
    };

    Subscription insert(Listener listener, std::weak_ptr<const void> owner, bool owned) {
        if (!list_) list_ = std::make_shared<List>();
        const std::uint64_t id = ++list_->lastId;
        list_->entries.push_back({id, std::move(listener), std::move(owner), owned});
        return {id};
    }
    void compact() {
        if (list_->raising == 0) std::erase_if(list_->entries, [](const Entry& entry) { return !entry.live(); });
    }

    std::shared_ptr<List> list_;
};

}  // namespace engine
