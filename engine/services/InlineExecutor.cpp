/*
 * Runs posted work in batches swapped out of the queue, so work may post more.
 */
#include "engine/services/InlineExecutor.h"

namespace eng {

void InlineExecutor::Flush() {
    while (!queue_.empty()) {
        std::vector<Work> batch;
        batch.swap(queue_);
        for (Work& work : batch)
            work();
    }
}

int InlineExecutor::Pump() {
    Flush();
    return DrainMain();
}

}  // namespace eng
