#pragma once
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/services/Executor.h"

namespace eng {

// One worker thread that runs posted work in order.
class WorkerExecutor : public Executor {
public:
    WorkerExecutor();
    ~WorkerExecutor() override;

    void Post(Work work) override;
    void Flush() override;

private:
    void Loop();

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Work> queue_;
    bool busy_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace eng
