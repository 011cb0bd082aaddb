#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <system_error>

namespace eng {
namespace {

// Nothing the game stores comes near this; a bigger file is not ours.
constexpr std::int64_t kMaxReadBytes = 64 * 1024 * 1024;

std::atomic<bool> crashBeforeRename{false};

bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

std::string Describe(std::string_view action, const std::string& path, int err) {
    return std::string(action) + " " + path + ": " + std::generic_category().message(err);
}

std::string ParentFolder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable. Some file systems cannot sync a folder;
// the new file is in place either way, so this is best effort.
void SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool MakeFolder(const std::string& path, std::string* error) {
    if (::mkdir(path.c_str(), 0755) == 0) return true;
    const int err = errno;
    if (IsFolder(path)) return true;
    return Fail(error, Describe("cannot create folder", path, err));
}

bool ReadAll(int fd, const std::string& path, std::string* bytes, std::string* error) {
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got == 0) return true;
        if (got < 0) {
            if (errno == EINTR) continue;
            return Fail(error, Describe("cannot read", path, errno));
        }
        if (static_cast<std::int64_t>(bytes->size()) + got > kMaxReadBytes) {
            return Fail(error, path + " is too large");
        }
        bytes->append(buffer, static_cast<std::size_t>(got));
    }
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
    const std::string temp = path + ".tmp";
    const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Fail(error, Describe("cannot create", temp, errno));
    // Plain write(2) has no user-space buffer, so fsync is the whole flush.
    if (!WriteAll(fd, bytes) || ::fsync(fd) != 0) {
        const int err = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return Fail(error, Describe("cannot write", temp, err));
    }
    if (::close(fd) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return Fail(error, Describe("cannot write", temp, err));
    }
    if (crashBeforeRename.load()) {
        return Fail(error, "simulated crash before replacing " + path);
    }
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return Fail(error, Describe("cannot replace", path, err));
    }
    SyncFolder(ParentFolder(path));
    return true;
}

void SetCrashBeforeRenameForTesting(bool crash) {
    crashBeforeRename.store(crash);
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        const int err = errno;
        Fail(error, err == ENOENT ? path + " does not exist" : Describe("cannot open", path, err));
        return std::nullopt;
    }
    struct stat info {};
    std::string bytes;
    bool ok = true;
    if (::fstat(fd, &info) != 0) {
        ok = Fail(error, Describe("cannot read", path, errno));
    } else if (!S_ISREG(info.st_mode)) {
        ok = Fail(error, path + " is not a regular file");
    } else if (info.st_size > kMaxReadBytes) {
        ok = Fail(error, path + " is too large");
    } else {
        bytes.reserve(static_cast<std::size_t>(info.st_size));
        ok = ReadAll(fd, path, &bytes, error);
    }
    ::close(fd);
    if (!ok) return std::nullopt;
    return bytes;
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool RenameFile(const std::string& from, const std::string& to, std::string* error) {
    if (::rename(from.c_str(), to.c_str()) == 0) return true;
    return Fail(error, Describe("cannot rename " + from + " to", to, errno));
}

bool RemoveFile(const std::string& path) {
    return ::unlink(path.c_str()) == 0;
}

bool CreateFolders(const std::string& path, std::string* error) {
    if (path.empty()) return Fail(error, "cannot create a folder with an empty name");
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        if (!MakeFolder(path.substr(0, end), error)) return false;
        if (end == std::string::npos) return true;
    }
}

}  // namespace eng
