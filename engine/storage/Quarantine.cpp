#include "engine/storage/Quarantine.h"

#include <fcntl.h>
#include <sys/stat.h>

#include "engine/storage/AtomicFile.h"

namespace eng {
namespace {

// The free slot, else the slot of the oldest file (which is removed).
int SlotFor(const std::string& path) {
    int oldest = 1;
    struct timespec oldestTime {};
    for (int n = 1; n <= Quarantine::kMaxKept; ++n) {
        struct stat info {};
        if (::lstat(Quarantine::NameFor(path, n).c_str(), &info) != 0) return n;
        const struct timespec t = info.st_mtim;
        const bool older =
            n == 1 || t.tv_sec < oldestTime.tv_sec || (t.tv_sec == oldestTime.tv_sec && t.tv_nsec < oldestTime.tv_nsec);
        if (older) {
            oldest = n;
            oldestTime = t;
        }
    }
    RemoveFile(Quarantine::NameFor(path, oldest));
    return oldest;
}

}  // namespace

std::string Quarantine::NameFor(const std::string& path, int number) {
    return path + ".bad." + std::to_string(number);
}

std::string Quarantine::KeepAside(const std::string& path, std::string* error) {
    const std::string badPath = NameFor(path, SlotFor(path));
    if (!RenameFile(path, badPath, error)) return {};
    // Stamped with the time it went aside, so the oldest incident makes room first.
    ::utimensat(AT_FDCWD, badPath.c_str(), nullptr, 0);
    return badPath;
}

}  // namespace eng
