#pragma once
#include <functional>
#include <memory>

namespace eng {

// Where the outside services do their slow work. `Post` runs work away from
// the frame (on a worker thread where there are threads); `PostToMain` queues
// a continuation that `DrainMain` runs on the main thread, between frames, so
// game state is only ever touched there.
class Executor {
public:
    using Work = std::function<void()>;

    virtual ~Executor() = default;
    virtual void Post(Work work) = 0;
    void PostToMain(Work continuation);
    // The main loop's call, once between frames: runs the continuations
    // queued so far (not those they queue in turn). Returns how many ran.
    virtual int Pump() { return DrainMain(); }
    // Waits until every posted work item has finished (exit, tests).
    virtual void Flush() = 0;

    // A worker thread on the desktop; a queue run by DrainMain where there
    // are no threads (the browser build).
    static std::unique_ptr<Executor> CreateDefault();

protected:
    Executor();
    int DrainMain();

private:
    struct MainQueue;
    std::shared_ptr<MainQueue> main_;
};

}  // namespace eng
