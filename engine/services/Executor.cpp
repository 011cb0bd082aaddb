/*
 * Holds the queue of continuations for the main thread and chooses the executor for the platform.
 */
#include "engine/services/Executor.h"

#include <mutex>
#include <vector>

#include "engine/services/InlineExecutor.h"
#include "engine/services/WorkerExecutor.h"

namespace eng {

struct Executor::MainQueue {
    std::mutex mutex;
    std::vector<Work> pending;
    std::vector<Work> running;
};

Executor::Executor() : main_(std::make_shared<MainQueue>()) {}

void Executor::PostToMain(Work continuation) {
    std::lock_guard<std::mutex> lock(main_->mutex);
    main_->pending.push_back(std::move(continuation));
}

int Executor::DrainMain() {
    {
        std::lock_guard<std::mutex> lock(main_->mutex);
        // The swap is all that needs the lock. Continuations then run without it, so one may call
        // PostToMain without deadlock; what it adds lands in pending for the next drain.
        main_->running.swap(main_->pending);
    }
    const int count = int(main_->running.size());
    for (Work& work : main_->running)
        work();
    main_->running.clear();
    return count;
}

std::unique_ptr<Executor> Executor::CreateDefault() {
#ifdef __EMSCRIPTEN__
    return std::make_unique<InlineExecutor>();
#else
    return std::make_unique<WorkerExecutor>();
#endif
}

}  // namespace eng
