/*
 * Forwards each file operation to its POSIX call and hands out the object the storage layer calls
 * through. A replacement overrides only what it needs; the rest still reaches the system.
 */
#include "engine/storage/FileSystem.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>

namespace eng {
namespace {

FileSystem& SystemFileSystem() {
    static FileSystem system;
    return system;
}

// Null stands for the system's own. Atomic because a save thread may read it; the object is not
// owned and must outlive its use.
std::atomic<FileSystem*> gCurrent{nullptr};

}  // namespace

int FileSystem::Open(const char* path, int flags, mode_t mode) {
    return ::open(path, flags, mode);
}
ssize_t FileSystem::Read(int fd, void* buffer, size_t size) {
    return ::read(fd, buffer, size);
}
ssize_t FileSystem::Write(int fd, const void* bytes, size_t size) {
    return ::write(fd, bytes, size);
}
int FileSystem::Sync(int fd) {
    return ::fsync(fd);
}
int FileSystem::Rename(const char* from, const char* to) {
    return ::rename(from, to);
}
int FileSystem::Close(int fd) {
    return ::close(fd);
}
int FileSystem::Stat(int fd, struct stat* info) {
    return ::fstat(fd, info);
}
int FileSystem::Unlink(const char* path) {
    return ::unlink(path);
}
void FileSystem::OnCommitted(const std::string&) {}

FileSystem& FileSystem::Current() {
    FileSystem* current = gCurrent.load();
    return current ? *current : SystemFileSystem();
}

void FileSystem::SetCurrent(FileSystem* fileSystem) {
    gCurrent.store(fileSystem);
}

}  // namespace eng
