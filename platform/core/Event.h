#pragma once

#include <functional>
#include <vector>

namespace Platform {

// A code event: a list of callbacks, each subscribed under its subscriber's identity.
// Subscribing or unsubscribing while it is raised is safe: removed callbacks are skipped and
// new ones wait for the next raise.
template <class... Args> class Event {
public:
    using Callback = std::function<void(Args...)>;

    // slot tells apart several subscriptions of one subscriber (like two different methods).
    void Subscribe(const void* subscriber, Callback callback, int slot = 0) {
        _entries.push_back({subscriber, slot, std::move(callback), true});
    }
    // Room for this many subscriptions, for an event that is subscribed and unsubscribed during
    // play (the first subscription would otherwise allocate then).
    void Reserve(std::size_t count) { _entries.reserve(count); }
    // Removes the latest subscription of this subscriber and slot, if any.
    void Unsubscribe(const void* subscriber, int slot = 0) {
        for (auto it = _entries.rbegin(); it != _entries.rend(); ++it) {
            if (it->live && it->subscriber == subscriber && it->slot == slot) {
                it->live = false;
                _dirty = true;
                break;
            }
        }
        if (_raising == 0) Compact();
    }
    void UnsubscribeAll(const void* subscriber) {
        for (auto& e : _entries) {
            if (e.subscriber == subscriber) e.live = false;
        }
        _dirty = true;
        if (_raising == 0) Compact();
    }
    void Clear() {
        for (auto& e : _entries)
            e.live = false;
        _dirty = true;
        if (_raising == 0) Compact();
    }
    bool IsEmpty() const {
        for (const auto& e : _entries) {
            if (e.live) return false;
        }
        return true;
    }
    int Count() const {
        int n = 0;
        for (const auto& e : _entries)
            n += e.live ? 1 : 0;
        return n;
    }
    // Calls every live callback in subscription order; does nothing when there is none.
    void Raise(Args... args) {
        const std::size_t count = _entries.size();
        if (count == 0) return;
        ++_raising;
        for (std::size_t i = 0; i < count && i < _entries.size(); ++i) {
            if (!_entries[i].live) continue;
            Callback callback = _entries[i].callback; // the entry may move if the list grows
            callback(args...);
        }
        --_raising;
        if (_raising == 0 && _dirty) Compact();
    }

private:
    struct Entry {
        const void* subscriber;
        int slot;
        Callback callback;
        bool live;
    };
    void Compact() {
        std::erase_if(_entries, [](const Entry& e) { return !e.live; });
        _dirty = false;
    }

    std::vector<Entry> _entries;
    int _raising = 0;
    bool _dirty = false;
};

} // namespace Platform
