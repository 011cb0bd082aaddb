#pragma once
#include <vector>

#include "engine/services/Executor.h"

namespace eng {

// For builds without threads: posted work waits in a queue and runs on the
// main thread when the frame loop drains it, before the continuations.
class InlineExecutor : public Executor {
public:
    void Post(Work work) override { queue_.push_back(std::move(work)); }
    void Flush() override;
    // Runs the posted work, then the continuations.
    int Pump() override;

private:
    std::vector<Work> queue_;
};

}  // namespace eng
