/*
 * Keeps one process-wide executor pointer, null until set, which it never deletes.
 */
#include "engine/services/Services.h"

namespace eng {
namespace {
Executor* gExecutor = nullptr;
}

Executor* Services::executor() {
    return gExecutor;
}

void Services::SetExecutor(Executor* executor) {
    gExecutor = executor;
}

}  // namespace eng
