/*
 * Checks what a raise does when the listener list changes under it, and when the owner of a
 * listener is destroyed. Listeners append to a string or raise a counter, so the result shows both
 * who was called and in what order. Removal takes effect at once, even within the running raise,
 * while an added listener waits for the next one.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/scene/Event.h"
#include "engine/scene/Object.h"

using eng::Event;

TEST(Event, ListenersReshapingTheListWhileItIsRaised) {
    Event<int> event;
    std::string heard;
    Event<int>::Id second = 0;
    Event<int>::Id self = 0;
    // The lambda captures self and second by reference, so it sees the ids assigned after it was
    // created; both are set before the first raise.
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

TEST(Event, AListenerLapsesWithItsOwner) {
    Event<int> event;
    std::string heard;
    auto owner = std::make_unique<eng::Object>();
    eng::Object keeper;
    event.Add(*owner, [&](int v) { heard += "owned" + std::to_string(v) + ";"; });
    event.Add(keeper, [&](int v) { heard += "kept" + std::to_string(v) + ";"; });
    event.Raise(1);
    // Nothing calls Remove here: destroying the owner is enough to silence its listener.
    owner.reset();
    EXPECT_TRUE(event.HasListeners()) << "the keeper's listener is still there";
    event.Raise(2);
    EXPECT_EQ(heard, "owned1;kept1;kept2;");
}

TEST(Event, AnOwnerDestroyedByAnEarlierListenerIsNotCalledInTheSameRaise) {
    Event<> event;
    auto owner = std::make_unique<eng::Object>();
    int called = 0;
    event.Add([&] { owner.reset(); });
    event.Add(*owner, [&] { ++called; });
    event.Raise();
    EXPECT_EQ(called, 0);
}
