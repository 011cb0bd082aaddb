#include <gtest/gtest.h>

#include <string>

#include "engine/scene/Event.h"

using eng::Event;

TEST(Event, ListenersReshapingTheListWhileItIsRaised) {
    Event<int> event;
    std::string heard;
    Event<int>::Id second = 0;
    Event<int>::Id self = 0;
    self = event.Add([&](int v) {
        heard += "a" + std::to_string(v);
        event.Remove(self);                                           // gone from the next raise
        event.Remove(second);                                         // not heard even now
        event.Add([&](int w) { heard += "c" + std::to_string(w); });  // heard from the next raise
    });
    second = event.Add([&](int v) { heard += "b" + std::to_string(v); });

    event.Raise(1);
    EXPECT_EQ(heard, "a1");
    event.Raise(2);
    EXPECT_EQ(heard, "a1c2");
    EXPECT_TRUE(event.HasListeners());
    event.Clear();
    event.Raise(3);
    EXPECT_EQ(heard, "a1c2");
    EXPECT_FALSE(event.HasListeners());
}

TEST(Event, AListenerAddedAndRemovedWhileRaisingIsNeverHeard) {
    Event<> event;
    int late = 0;
    event.Add([&] {
        const auto id = event.Add([&] { ++late; });
        event.Remove(id);
    });
    event.Raise();
    event.Raise();
    EXPECT_EQ(late, 0);
}
