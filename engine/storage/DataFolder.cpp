/*
 * Finds the one folder that saves go to and answers two questions about it: can it be written, and
 * does another process already hold it. Resolve picks the override or the platform's folder and
 * strips trailing separators, so FileIn can add its own. Lock keeps a descriptor open for the
 * object's lifetime, and moving the object hands that descriptor on. RemoveLeftoverTemporaries
 * belongs after a successful Lock.
 */
#include "engine/storage/DataFolder.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace eng {
namespace {

std::string WithoutTrailingSeparators(std::string path) {
    // The size test keeps a bare root: "saves//" becomes "saves", but "/" stays "/".
    while (path.size() > 1 && (path.back() == '/' || path.back() == '\\'))
        path.pop_back();
    return path;
}

std::string OverrideFolder(const std::string& overridePath) {
    std::string path = WithoutTrailingSeparators(overridePath);
    std::string error;
    if (!CreateFolders(path, &error)) Log::Warn("data folder unusable: " + error);
    return path;
}

// SDL creates the folder itself. Without one the game still runs, saving
// beside the executable's working folder.
std::string PlatformFolder(const char* org, const char* app) {
    char* prefPath = SDL_GetPrefPath(org, app);
    if (!prefPath) {
        Log::Warn(std::string("no per-user data folder (") + SDL_GetError() + "), using the working folder");
        return ".";
    }
    std::string path = WithoutTrailingSeparators(prefPath);
    // SDL hands over ownership of this string, so it is released once copied.
    SDL_free(prefPath);
    return path;
}

}  // namespace

DataFolder::DataFolder(std::string path) : path_(std::move(path)) {}

// The source gives up its descriptor; otherwise its destructor would close it and drop the lock
// the new object relies on.
DataFolder::DataFolder(DataFolder&& other) noexcept
    : path_(std::move(other.path_)), writable_(other.writable_), lockFd_(other.lockFd_) {
    other.lockFd_ = -1;
}

DataFolder::~DataFolder() {
    if (lockFd_ >= 0) ::close(lockFd_);
}

bool DataFolder::Lock() {
#if defined(__EMSCRIPTEN__)
    return true;
#else
    // flock belongs to the opened file, not the process, so opening and locking again here would
    // collide with our own lock.
    if (lockFd_ >= 0) return true;
    const std::string lockPath = FileIn(".lock");
    // O_CLOEXEC keeps started programs from inheriting the descriptor, which would hold the lock
    // after the game ends.
    const int fd = ::open(lockPath.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    // A folder where no lock file can be made cannot be saved in anyway.
    if (fd < 0) return true;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return false;
    }
    lockFd_ = fd;
    return true;
#endif
}

void DataFolder::RemoveLeftoverTemporaries() const {
    std::error_code error;
    std::vector<std::string> leftovers;
    // Names are collected first and removed afterwards, because what an iterator shows of a folder
    // changed underneath it is unspecified.
    for (const auto& entry : std::filesystem::directory_iterator(path_, error)) {
        const std::string name = entry.path().filename().string();
        if (name.find(".tmp-") != std::string::npos) leftovers.push_back(entry.path().string());
    }
    for (const std::string& leftover : leftovers)
        RemoveFile(leftover);
}

DataFolder DataFolder::Resolve(const std::string& overridePath, const char* org, const char* app) {
    if (!overridePath.empty()) return DataFolder(OverrideFolder(overridePath));
    return DataFolder(PlatformFolder(org, app));
}

std::string DataFolder::FileIn(std::string_view name) const {
    std::string file = path_;
    file += '/';
    file += name;
    return file;
}

bool DataFolder::Writable() const {
    // An empty optional means not probed yet. The probe takes the same write path as real saves,
    // and a failed result is remembered too.
    if (!writable_) {
        const std::string probe = FileIn(".write-probe");
        writable_ = WriteFileAtomically(probe, "probe", nullptr);
        if (*writable_) RemoveFile(probe);
    }
    return *writable_;
}

}  // namespace eng
