#pragma once
#include <cerrno>
#include <string>
#include <vector>

#include "engine/storage/FileSystem.h"

// The system's files, except that the k-th call of open, read, write, fsync
// or rename (counted together, from 1) fails with the chosen errno. Installed
// for as long as it lives.
class FaultyFileSystem : public eng::FileSystem {
public:
    explicit FaultyFileSystem(int failAt = 0, int error = EIO) : failAt_(failAt), error_(error) {
        eng::FileSystem::SetCurrent(this);
    }
    ~FaultyFileSystem() override { eng::FileSystem::SetCurrent(nullptr); }
    FaultyFileSystem(const FaultyFileSystem&) = delete;
    FaultyFileSystem& operator=(const FaultyFileSystem&) = delete;

    int Open(const char* path, int flags, mode_t mode) override {
        opens.push_back({path, flags});
        return Fails() ? -1 : FileSystem::Open(path, flags, mode);
    }
    ssize_t Read(int fd, void* buffer, size_t size) override {
        return Fails() ? -1 : FileSystem::Read(fd, buffer, size);
    }
    ssize_t Write(int fd, const void* bytes, size_t size) override {
        return Fails() ? -1 : FileSystem::Write(fd, bytes, size);
    }
    int Sync(int fd) override { return Fails() ? -1 : FileSystem::Sync(fd); }
    int Rename(const char* from, const char* to) override { return Fails() ? -1 : FileSystem::Rename(from, to); }
    void OnCommitted(const std::string& path) override { committed.push_back(path); }

    // Whether the chosen call came: a walk over k ends at the first k it does not.
    bool fired() const { return calls_ >= failAt_ && failAt_ > 0; }

    struct OpenCall {
        std::string path;
        int flags;
    };
    std::vector<OpenCall> opens;
    std::vector<std::string> committed;

private:
    bool Fails() {
        if (++calls_ != failAt_) return false;
        errno = error_;
        return true;
    }

    int failAt_;
    int error_;
    int calls_ = 0;
};
