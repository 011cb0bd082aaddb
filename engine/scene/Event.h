#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace eng {

// A multicast notification. Raising it with no listeners does nothing;
// listeners may add or remove listeners while it is being raised.
template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;
    using Id = uint32_t;

    Id Add(Listener listener) {
        listeners_.push_back({++lastId_, std::make_shared<Listener>(std::move(listener))});
        return lastId_;
    }
    void Remove(Id id) {
        for (auto& entry : listeners_) {
            if (entry.id == id) entry.fn = nullptr;
        }
        if (raising_ == 0) Compact();
    }
    void Clear() {
        for (auto& entry : listeners_) entry.fn = nullptr;
        if (raising_ == 0) Compact();
    }
    bool HasListeners() const {
        for (const auto& entry : listeners_) {
            if (entry.fn) return true;
        }
        return false;
    }

    void Raise(Args... args) {
        ++raising_;
        const size_t count = listeners_.size();  // listeners added now wait for the next raise
        for (size_t i = 0; i < count; ++i) {
            // Held by a copy of the pointer: the listener may reshape the list.
            std::shared_ptr<Listener> fn = listeners_[i].fn;
            if (fn) (*fn)(args...);
        }
        if (--raising_ == 0) Compact();
    }

private:
    struct Entry {
        Id id;
        std::shared_ptr<Listener> fn;
    };
    void Compact() {
        std::erase_if(listeners_, [](const Entry& e) { return !e.fn; });
    }

    std::vector<Entry> listeners_;
    Id lastId_ = 0;
    int raising_ = 0;
};

}  // namespace eng
