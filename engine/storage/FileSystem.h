#pragma once
#include <sys/stat.h>
#include <sys/types.h>

#include <string>

namespace eng {

// The file operations of the storage layer, in one small interface. Every
// read and crash-safe write of engine/storage goes through Current(), so a
// test can make the k-th call fail and a platform can add what it needs
// (the browser build syncs its persistent storage in OnCommitted).
//
// The calls follow POSIX: -1 and errno on failure.
class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual int Open(const char* path, int flags, mode_t mode);
    virtual ssize_t Read(int fd, void* buffer, size_t size);
    virtual ssize_t Write(int fd, const void* bytes, size_t size);
    virtual int Sync(int fd);
    virtual int Rename(const char* from, const char* to);

    virtual int Close(int fd);
    virtual int Stat(int fd, struct stat* info);
    virtual int Unlink(const char* path);

    // Runs once a file is durably in place: renamed over the old one and
    // its folder synced. On the desktop this is the save writer's thread.
    virtual void OnCommitted(const std::string& path);

    // The one in use; the system's own unless a test or platform set another.
    static FileSystem& Current();
    // nullptr restores the system's own. Not while a save is being written.
    static void SetCurrent(FileSystem* fileSystem);
};

}  // namespace eng
