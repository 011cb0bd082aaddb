#pragma once
#include <vector>

#include "game/core/Notifications.h"

// Subscriptions of an interface element to the profile's or the
// character's notifications, taken back when the element goes, since the
// profile outlives the play scene.
class ProfileListener {
public:
    ProfileListener() = default;
    ProfileListener(const ProfileListener&) {}
    ProfileListener& operator=(const ProfileListener&) { return *this; }
    ~ProfileListener() { Clear(); }

    template <class E, class F>
    void Listen(E& event, F&& callback) {
        const auto id = event.Add(std::forward<F>(callback));
        drops_.push_back([&event, id] { event.Remove(id); });
    }
    void Clear() {
        for (auto& drop : drops_)
            drop();
        drops_.clear();
    }

private:
    std::vector<std::function<void()>> drops_;
};
