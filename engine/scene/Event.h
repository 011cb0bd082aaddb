#pragma once
#include <cstdint>
#include <functional>
#include <vector>

namespace eng {

// A multicast notification. Raising it with no listeners does nothing;
// listeners may add or remove listeners while it is being raised. Slots are
// reused, so listening and unlistening with small callbacks allocates
// nothing once the lists have grown.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint32_t;

    Id Add(Listener listener) {
        // While raising, new listeners wait aside: the list must not move
        // under the callback that is running, and they hear the next raise.
        (raising_ > 0 ? pending_ : listeners_).push_back({++lastId_, std::move(listener)});
        return lastId_;
    }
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
                if (entry.id != 0) return true;
            }
        }
        return false;
    }

    void Raise(Args... args) {
        ++raising_;
        for (size_t i = 0; i < listeners_.size(); ++i) {
            if (listeners_[i].id != 0) listeners_[i].fn(args...);
        }
        if (--raising_ == 0) Compact();
    }

private:
    struct Entry {
        Id id;  // 0 once removed
        Listener fn;
    };
    void Compact() {
        std::erase_if(listeners_, [](const Entry& e) { return e.id == 0; });
        for (auto& entry : pending_) {
            if (entry.id != 0) listeners_.push_back(std::move(entry));
        }
        pending_.clear();
    }

    std::vector<Entry> listeners_;
    std::vector<Entry> pending_;
    Id lastId_ = 0;
    int raising_ = 0;
};

}  // namespace eng
