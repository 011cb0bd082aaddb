/*
 * A worker thread goes breadth-first through the documents reachable from one asset, parsing each
 * and storing it in ready_ by full path. Take moves a document out of ready_, or records the path
 * in claimed_ so that the worker does not keep a copy nobody will collect. One mutex guards both
 * containers, while atomics carry the stop request and progress.
 */
#include "engine/scene/JsonReadAhead.h"

#include <SDL.h>

#include <exception>

#include "engine/scene/AssetLibrary.h"

namespace eng {

// The thread starts in the body, when every member it uses has been initialised.
JsonReadAhead::JsonReadAhead(const AssetLibrary& assets, std::string firstAsset) : assets_(assets) {
#if !defined(__EMSCRIPTEN__)
    thread_ = std::thread([this, first = std::move(firstAsset)]() mutable {
        Run(std::move(first));
        SDL_TLSCleanup();  // SDL's per-thread error text, set by each file that is not there
    });
#else
    (void)firstAsset;
    finished_ = true;
#endif
}

JsonReadAhead::~JsonReadAhead() {
    stopping_ = true;
    Wait();
}

void JsonReadAhead::Wait() {
#if !defined(__EMSCRIPTEN__)
    if (thread_.joinable()) thread_.join();
#endif
}

// A miss claims the path for good, so later calls for it miss too.
std::optional<Json> JsonReadAhead::Take(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    auto found = ready_.find(path);
    if (found == ready_.end()) {
        claimed_.insert(path);
        return std::nullopt;
    }
    std::optional<Json> document = std::move(found->second);
    ready_.erase(found);
    return document;
}

void JsonReadAhead::Run(std::string firstAsset) {
    std::vector<std::string> queue{std::move(firstAsset)};
    std::unordered_set<std::string> seen{queue.front()};
    // Follow appends to the queue during the loop, hence the index rather than iterators.
    for (size_t next = 0; next < queue.size() && !stopping_; ++next) {
        const std::string path = assets_.PathOf(queue[next], ".json");
        {
            std::lock_guard<std::mutex> lock(mutex_);
            // Skipping a claimed document also means that the names inside it are not followed
            // from here.
            if (claimed_.count(path)) continue;
        }
        Json document;
        try {
            document = AssetLibrary::ReadJsonFile(path);
        } catch (const std::exception&) {
            continue;  // the loader reads it again and says what is wrong
        }
        // Must come before the document is moved into ready_.
        Follow(document, queue, seen);
        ++read_;
        std::lock_guard<std::mutex> lock(mutex_);
        // Checked a second time because the lock is not held during the read, and Take may have
        // claimed the path meanwhile.
        if (!claimed_.count(path)) ready_.emplace(path, std::move(document));
    }
    finished_ = true;
}

// Strings such as "rooms/hall_a" (a prefab) or "skeletons/player" name the
// documents a loader goes on to read.
void JsonReadAhead::Follow(const Json& document, std::vector<std::string>& queue,
                           std::unordered_set<std::string>& seen) const {
    if (document.is_string()) {
        const std::string& name = document.get_ref<const std::string&>();
        if (name.find('/') == std::string::npos || !AssetLibrary::IsSafeAssetPath(name)) return;
        // "rooms/hall_a" is tried as "prefabs/rooms/hall_a" and as written. Names enter seen even
        // when no file exists, so each is looked up once and documents naming each other do not
        // loop.
        for (std::string candidate : {"prefabs/" + name, name}) {
            if (seen.insert(candidate).second && assets_.Exists(candidate, ".json"))
                queue.push_back(std::move(candidate));
        }
        return;
    }
    if (document.is_object() || document.is_array()) {
        for (const Json& value : document)
            Follow(value, queue, seen);
    }
}

}  // namespace eng
