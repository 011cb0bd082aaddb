#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/Object.h"

namespace eng {

// A multicast notification. Raising it with no listeners does nothing;
// listeners may add or remove listeners while it is being raised. Slots are
// reused, so listening and unlistening with small callbacks allocates
// nothing once the lists have grown.
//
// A listener given an owner lapses when the owner is destroyed: it is never
// called again and its slot is dropped, so a callback that captured the
// owner's `this` cannot run on a dead object.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint32_t;

    // Lives until removed: for listeners that own nothing on the scene.
    Id Add(Listener listener) { return Push(std::move(listener), nullptr); }
    // Lives until removed or until `owner` is destroyed.
    Id Add(const Object& owner, Listener listener) { return Push(std::move(listener), owner.lifetime()); }

    void Remove(Id id) {
        for (auto* list : {&listeners_, &pending_}) {
            for (auto& entry : *list) {
                if (entry.id == id) entry.id = 0;
            }
        }
        if (raising_ == 0) Compact();
    }
    void Clear() {
        for (auto* list : {&listeners_, &pending_}) {
            for (auto& entry : *list)
                entry.id = 0;
        }
        if (raising_ == 0) Compact();
    }
    bool HasListeners() const {
        for (const auto* list : {&listeners_, &pending_}) {
            for (const auto& entry : *list) {
                if (entry.Live()) return true;
            }
        }
        return false;
    }

    void Raise(Args... args) {
        ++raising_;
        for (size_t i = 0; i < listeners_.size(); ++i) {
            Entry& entry = listeners_[i];
            if (entry.id != 0 && !entry.Live()) entry.id = 0;  // its owner is gone
            if (entry.id != 0) entry.fn(args...);
        }
        if (--raising_ == 0) Compact();
    }

private:
    struct Entry {
        Id id;  // 0 once removed
        Listener fn;
        std::shared_ptr<Lifetime> owner;  // none: lives until removed

        bool Live() const { return id != 0 && (!owner || owner->alive); }
    };
    Id Push(Listener listener, std::shared_ptr<Lifetime> owner) {
        // While raising, new listeners wait aside: the list must not move
        // under the callback that is running, and they hear the next raise.
        (raising_ > 0 ? pending_ : listeners_).push_back({++lastId_, std::move(listener), std::move(owner)});
        return lastId_;
    }
    void Compact() {
        std::erase_if(listeners_, [](const Entry& e) { return !e.Live(); });
        for (auto& entry : pending_) {
            if (entry.Live()) listeners_.push_back(std::move(entry));
        }
        pending_.clear();
    }

    std::vector<Entry> listeners_;
    std::vector<Entry> pending_;
    Id lastId_ = 0;
    int raising_ = 0;
};

}  // namespace eng
