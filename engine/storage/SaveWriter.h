#pragma once
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#if !defined(__EMSCRIPTEN__)
#include <thread>
#endif

namespace eng {

// Writes files crash-safe off the frame path. Submit only hands the bytes
// over; a later submit for the same file replaces one still waiting, so a
// burst of saves costs one write. On the desktop a worker thread writes; a
// build without threads (the browser) writes in Pump, at the end of the frame.
//
// Everything submitted is on disk once Flush returns, and before the writer
// is destroyed.
class SaveWriter {
public:
#if defined(__EMSCRIPTEN__)
    static constexpr bool kThreaded = false;
#else
    static constexpr bool kThreaded = true;
#endif

    // `threaded` false writes in Pump even where threads exist (tests).
    explicit SaveWriter(bool threaded = kThreaded);
    ~SaveWriter();
    SaveWriter(const SaveWriter&) = delete;
    SaveWriter& operator=(const SaveWriter&) = delete;

    void Submit(const std::string& path, std::string bytes);
    // End of frame: without a worker, writes what is waiting.
    void Pump();
    // Waits until everything submitted so far is written (or has failed).
    void Flush();
    // The same for one file only: saves of other files may still wait, so
    // reading one file back never waits for another's disk work.
    void FlushFile(const std::string& path);

    // Writes that failed since the start, for the tests and the report.
    int failures() const;

    // Called after each file is safely in place, on the thread that wrote
    // it: the browser copies its files to persistent storage then.
    void SetOnCommitted(std::function<void(const std::string& path)> onCommitted);

private:
    void WriteWaiting(std::unique_lock<std::mutex>& lock);
    void WriteOne(const std::string& path, const std::string& bytes, std::unique_lock<std::mutex>& lock);
    void Run();

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::map<std::string, std::string> waiting_;
    bool writing_ = false;
    std::string writingPath_;
    bool stopping_ = false;
    int failures_ = 0;
    std::map<std::string, bool> reported_;  // a failing file warns once
    std::function<void(const std::string& path)> onCommitted_;
    bool threaded_;
#if !defined(__EMSCRIPTEN__)
    std::thread worker_;
#endif
};

}  // namespace eng
