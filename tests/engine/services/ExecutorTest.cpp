/*
 * Checks how the threaded and the inline executor pass results from posted work to the main
 * thread. Post queues work, the work calls PostToMain to queue a continuation, and Pump runs the
 * queued continuations and returns how many it ran. The tests pin posting order, the thread
 * continuations run on, and the fate of work still queued at destruction.
 */
#include "engine/services/Executor.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/services/InlineExecutor.h"
#include "engine/services/WorkerExecutor.h"

namespace {

// Work posted to the executor hands its result back through PostToMain; the
// result must only show up on the main thread's Pump, in posting order.
TEST(ExecutorTest, WorkerContinuationsRunOnPumpInOrder) {
    eng::WorkerExecutor executor;
    const std::thread::id mainThread = std::this_thread::get_id();
    std::vector<int> results;
    bool allOnMain = true;
    for (int i = 0; i < 5; ++i) {
        executor.Post([&executor, &results, &allOnMain, mainThread, i] {
            executor.PostToMain([&results, &allOnMain, mainThread, i] {
                allOnMain = allOnMain && std::this_thread::get_id() == mainThread;
                results.push_back(i);
            });
        });
    }
    // Flush returns only once the posted work has run; without it Pump could find fewer than five
    // continuations.
    executor.Flush();
    EXPECT_TRUE(results.empty()) << "continuations wait for Pump";
    EXPECT_EQ(executor.Pump(), 5);
    EXPECT_EQ(results, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(allOnMain);
}

TEST(ExecutorTest, InlineContinuationsRunOnPumpInOrder) {
    eng::InlineExecutor executor;
    std::vector<int> results;
    executor.Post([&] { executor.PostToMain([&] { results.push_back(1); }); });
    // One work item plus one continuation gives 1, so Pump counts continuations only.
    EXPECT_EQ(executor.Pump(), 1) << "without threads, Pump runs the work and then its continuation";
    EXPECT_EQ(results, std::vector<int>{1});
}

TEST(ExecutorTest, AContinuationQueuedDuringPumpWaitsForTheNextOne) {
    eng::InlineExecutor executor;
    int runs = 0;
    executor.PostToMain([&] {
        ++runs;
        executor.PostToMain([&] { ++runs; });
    });
    EXPECT_EQ(executor.Pump(), 1);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(executor.Pump(), 1);
    EXPECT_EQ(runs, 2);
}

TEST(ExecutorTest, WorkStillQueuedAtDestructionRuns) {
    // Declared outside the inner scope because the jobs still increment it while the executor is
    // being destroyed.
    std::atomic<int> done{0};
    {
        eng::WorkerExecutor executor;
        for (int i = 0; i < 50; ++i)
            executor.Post([&] { ++done; });
    }
    EXPECT_EQ(done.load(), 50);
}

}  // namespace
