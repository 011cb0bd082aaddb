/*
 * Queues saves by path and writes them crash-safe, on a worker thread when threaded, otherwise
 * inside Pump, Flush or FlushFile on the caller's. The queue and the write state are shared under
 * mutex_; wake_ tells the worker there is work, and idle_ tells waiting flushes that a write has
 * ended. Destruction writes out what is queued before the worker is stopped.
 */
#include "engine/storage/SaveWriter.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace eng {

SaveWriter::SaveWriter(bool threaded) : threaded_(threaded && kThreaded) {
#if !defined(__EMSCRIPTEN__)
    if (threaded_) worker_ = std::thread([this] { Run(); });
#endif
}

SaveWriter::~SaveWriter() {
    Flush();
#if !defined(__EMSCRIPTEN__)
    if (worker_.joinable()) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Set under the mutex, so the worker cannot test its condition, miss the change and
            // then sleep through the notify.
            stopping_ = true;
        }
        wake_.notify_all();
        worker_.join();
    }
#endif
}

void SaveWriter::Submit(const std::string& path, std::string bytes) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Replaces bytes still waiting for this path: three quick saves of one file may cost a
        // single write, of the last.
        waiting_[path] = std::move(bytes);
    }
    if (threaded_) wake_.notify_one();
}

void SaveWriter::Pump() {
    if (threaded_) return;
    std::unique_lock<std::mutex> lock(mutex_);
    WriteWaiting(lock);
}

void SaveWriter::Flush() {
    std::unique_lock<std::mutex> lock(mutex_);
    if (!threaded_) return WriteWaiting(lock);
    // An empty queue is not enough, because an entry leaves it before its write begins.
    idle_.wait(lock, [this] { return waiting_.empty() && !writing_; });
}

void SaveWriter::FlushFile(const std::string& path) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (threaded_) {
        idle_.wait(lock, [&] { return !waiting_.count(path) && !(writing_ && writingPath_ == path); });
        return;
    }
    auto found = waiting_.find(path);
    if (found == waiting_.end()) return;
    const std::string bytes = std::move(found->second);
    // Erased before the write, because WriteOne releases the lock: a newer Submit for this path
    // can then add its own entry and not be lost.
    waiting_.erase(found);
    WriteOne(path, bytes, lock);
}

int SaveWriter::failures() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return failures_;
}

void SaveWriter::WriteWaiting(std::unique_lock<std::mutex>& lock) {
    while (!waiting_.empty()) {
        // Looked up afresh each round, since the queue may change while WriteOne has the lock
        // released.
        auto next = waiting_.begin();
        const std::string path = next->first;
        const std::string bytes = std::move(next->second);
        waiting_.erase(next);
        WriteOne(path, bytes, lock);
    }
}

// The lock is let go while the disk works, so Submit never waits for it.
void SaveWriter::WriteOne(const std::string& path, const std::string& bytes, std::unique_lock<std::mutex>& lock) {
    writing_ = true;
    writingPath_ = path;
    lock.unlock();
    std::string error;
    const bool written = WriteFileAtomically(path, bytes, &error);
    lock.lock();
    writing_ = false;
    writingPath_.clear();
    if (threaded_) idle_.notify_all();  // a FlushFile may wait for just this one
    if (written) {
        reported_.erase(path);
        // Runs with mutex_ held, so the callback must not call back into this object: it would
        // deadlock.
        if (onCommitted_) onCommitted_(path);
        return;
    }
    ++failures_;
    // One warning per path until a write of it succeeds, which clears the mark; failures_ counts
    // each failure.
    if (!reported_[path]) Log::Warn("not saved: " + error);
    reported_[path] = true;
}

void SaveWriter::SetOnCommitted(std::function<void(const std::string& path)> onCommitted) {
    std::lock_guard<std::mutex> lock(mutex_);
    onCommitted_ = std::move(onCommitted);
}

void SaveWriter::Run() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
        WriteWaiting(lock);
        idle_.notify_all();
        // Leaves only with the queue empty, so a stop request does not drop waiting saves.
        if (stopping_ && waiting_.empty()) return;
    }
}

}  // namespace eng
