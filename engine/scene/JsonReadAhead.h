#pragma once
#include <atomic>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/scene/FieldIO.h"

#if !defined(__EMSCRIPTEN__)
#include <thread>
#endif

namespace eng {

class AssetLibrary;

// Content documents read and parsed on a thread of their own while the main
// thread does other work (a loading screen), so that the scene load which
// follows finds them parsed. It starts from one document and follows every
// string in it that names another content document (a prefab, a skeleton,
// a data asset), as the loader will. What it cannot read it leaves for the
// loader, which reads it as it always does and reports what is wrong.
//
// The library must outlive it. Without threads (the browser) it reads nothing.
class JsonReadAhead {
public:
    JsonReadAhead(const AssetLibrary& assets, std::string firstAsset);
    ~JsonReadAhead();  // stops after the document at hand
    JsonReadAhead(const JsonReadAhead&) = delete;
    JsonReadAhead& operator=(const JsonReadAhead&) = delete;

    // The parsed document of this file (full path), once; nullopt when it
    // was not read ahead (yet). Any thread.
    std::optional<Json> Take(const std::string& path);

    // Documents read so far, taken or not.
    int readCount() const { return read_.load(); }
    // Asks it to stop after the document at hand.
    void Stop() { stopping_ = true; }
    // True once it reads no more: going then costs no wait.
    bool finished() const { return finished_.load(); }
    // Waits until it has read all it will (tests).
    void Wait();

private:
    void Run(std::string firstAsset);
    void Follow(const Json& document, std::vector<std::string>& queue, std::unordered_set<std::string>& seen) const;

    const AssetLibrary& assets_;
    std::mutex mutex_;
    std::unordered_map<std::string, Json> ready_;
    std::unordered_set<std::string> claimed_;  // asked for before they were read: left to the loader
    std::atomic<bool> stopping_{false};
    std::atomic<int> read_{0};
    std::atomic<bool> finished_{false};
#if !defined(__EMSCRIPTEN__)
    std::thread thread_;
#endif
};

}  // namespace eng
