/*
 * Replaces files by way of a temporary beside them, reads regular files up to a size cap, and
 * offers small path operations. A write goes through CreateTemp, WriteAll, sync, close and rename
 * in that order, so the target name never points at half-written bytes. A read opens first, then
 * judges kind and size on the open descriptor. Opens, reads, writes, renames and removals go
 * through the current FileSystem, while folder creation and path checks call the system directly.
 * Errors travel in errno until Describe turns them into text.
 */
#include "engine/storage/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <system_error>

#include "engine/storage/FileSystem.h"

namespace eng {
namespace {

constexpr std::string_view kTempMarker = ".tmp-";
// O_EXCL tries this many fresh names before giving up.
constexpr int kTempNameAttempts = 16;

std::atomic<bool> crashBeforeRename{false};
// Shared by all threads, so two writers of one path in this process get different names; the
// process id in the name separates other processes.
std::atomic<std::uint32_t> tempCounter{0};

// Always returns false, so a caller can store the message and fail in one statement.
bool Fail(std::string* error, std::string message) {
    if (error) *error = std::move(message);
    return false;
}

// Takes the error number as a parameter because cleanup calls may overwrite errno before the
// message is built.
std::string Describe(std::string_view action, const std::string& path, int err) {
    return std::string(action) + " " + path + ": " + std::generic_category().message(err);
}

// "data/a.sav" gives "data", "/a.sav" gives "/", and a bare "a.sav" gives "." so that there is
// always a folder to open.
std::string ParentFolder(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// One write may take only part of the bytes, so the loop drops what was taken and goes on. An
// interrupted call is retried. On false, errno holds the reason.
bool WriteAll(FileSystem& fs, int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = fs.Write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (written == 0) {
            // A write of nothing sets no error and could repeat forever, so it is turned into an
            // I/O error.
            errno = EIO;
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

// Makes the rename itself durable. Some file systems cannot sync a folder;
// the new file is in place either way, so this is best effort.
void SyncFolder(FileSystem& fs, const std::string& folder) {
    const int fd = fs.Open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0);
    if (fd < 0) return;
    fs.Sync(fd);
    fs.Close(fd);
}

bool IsFolder(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

bool MakeFolder(const std::string& path, std::string* error) {
    if (::mkdir(path.c_str(), 0755) == 0) return true;
    const int err = errno;
    // mkdir also fails when the folder is already there, which counts as success. stat follows
    // links, so a link to a folder passes too.
    if (IsFolder(path)) return true;
    return Fail(error, Describe("cannot create folder", path, err));
}

// A name no other writer (another thread, another game on the same folder)
// uses, created exclusively so that nothing already there is written through.
int CreateTemp(FileSystem& fs, const std::string& path, std::string* temp) {
    // Starting from EEXIST lets the first attempt run. Only a name collision leads to another try;
    // any other error ends the loop at once.
    int err = EEXIST;
    for (int attempt = 0; attempt < kTempNameAttempts && err == EEXIST; ++attempt) {
        *temp = path + std::string(kTempMarker) + std::to_string(::getpid()) + "-" +
                std::to_string(tempCounter.fetch_add(1));
        const int fd = fs.Open(temp->c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd >= 0) return fd;
        err = errno;
    }
    errno = err;
    return -1;
}

const char* KindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISFIFO(mode)) return "a pipe";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

FileRead Refuse(ReadStatus status, std::string error) {
    FileRead result;
    result.status = status;
    result.error = std::move(error);
    return result;
}

FileRead ReadOpenFile(FileSystem& fs, int fd, const std::string& path, std::size_t maxBytes) {
    struct stat info {};
    // Asks about the open descriptor rather than the path, so the answer holds for the very file
    // being read even if the path is replaced meanwhile.
    if (fs.Stat(fd, &info) != 0) return Refuse(ReadStatus::Unreadable, Describe("cannot read", path, errno));
    if (!S_ISREG(info.st_mode))
        return Refuse(ReadStatus::NotAFile, path + " is " + KindOf(info.st_mode) + ", not a file");
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes)
        return Refuse(ReadStatus::TooLarge, path + " is too large (" + std::to_string(info.st_size) +
                                                " bytes, at most " + std::to_string(maxBytes) + ")");
    std::string bytes;
    bytes.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t got = fs.Read(fd, buffer, sizeof buffer);
        if (got == 0) break;
        if (got < 0) {
            if (errno == EINTR) continue;
            return Refuse(ReadStatus::Unreadable, Describe("cannot read", path, errno));
        }
        // The size checked earlier can be outdated if the file grows while being read. With a cap
        // of 100, holding 90 bytes and getting 20 more is refused.
        if (bytes.size() + static_cast<std::size_t>(got) > maxBytes)
            return Refuse(ReadStatus::TooLarge,
                          path + " is too large (more than " + std::to_string(maxBytes) + " bytes)");
        bytes.append(buffer, static_cast<std::size_t>(got));
    }
    FileRead result;
    result.status = ReadStatus::Ok;
    result.bytes = std::move(bytes);
    return result;
}

}  // namespace

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error) {
    FileSystem& fs = FileSystem::Current();
    std::string temp;
    const int fd = CreateTemp(fs, path, &temp);
    if (fd < 0) return Fail(error, Describe("cannot create", temp, errno));
    // Plain write(2) has no user-space buffer, so fsync is the whole flush.
    if (!WriteAll(fs, fd, bytes) || fs.Sync(fd) != 0) {
        // Saved first, since closing and unlinking can change errno and the message must give the
        // original cause.
        const int err = errno;
        fs.Close(fd);
        fs.Unlink(temp.c_str());
        return Fail(error, Describe("cannot write", temp, err));
    }
    // Some file systems report a failed write only at close, so the target is not replaced until
    // close has succeeded.
    if (fs.Close(fd) != 0) {
        const int err = errno;
        fs.Unlink(temp.c_str());
        return Fail(error, Describe("cannot write", temp, err));
    }
    if (crashBeforeRename.load()) {
        return Fail(error, "simulated crash before replacing " + path);
    }
    if (fs.Rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        fs.Unlink(temp.c_str());
        return Fail(error, Describe("cannot replace", path, err));
    }
    // Comes after the rename because it is the folder's changed entry that has to reach the disk.
    // From here on the write counts as done.
    SyncFolder(fs, ParentFolder(path));
    fs.OnCommitted(path);
    return true;
}

void SetCrashBeforeRenameForTesting(bool crash) {
    crashBeforeRename.store(crash);
}

bool IsTemporaryFor(std::string_view name, std::string_view target) {
    // Something must follow the marker: for target "a.sav", "a.sav.tmp-12-0" matches, but
    // "a.sav.tmp-" and "a.sav" do not.
    if (name.size() <= target.size() + kTempMarker.size() || name.substr(0, target.size()) != target) return false;
    return name.substr(target.size(), kTempMarker.size()) == kTempMarker;
}

FileRead ReadFile(const std::string& path, std::size_t maxBytes) {
    FileSystem& fs = FileSystem::Current();
    // O_NONBLOCK: opening a pipe for reading must not wait for a writer.
    const int fd = fs.Open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0);
    if (fd < 0) {
        const int err = errno;
        if (err == ENOENT) return Refuse(ReadStatus::Missing, path + " does not exist");
        return Refuse(ReadStatus::Unreadable, Describe("cannot open", path, err));
    }
    // Every outcome of ReadOpenFile comes back here, so the descriptor is closed in one place.
    FileRead result = ReadOpenFile(fs, fd, path, maxBytes);
    fs.Close(fd);
    return result;
}

std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error) {
    FileRead read = ReadFile(path);
    // An empty file still yields bytes, an empty string, so it is not mistaken for a failure.
    if (!read.bytes && error) *error = read.error;
    return std::move(read.bytes);
}

std::string NotARegularFile(const std::string& path) {
    struct stat info {};
    if (::stat(path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) return {};
    return path + " is " + KindOf(info.st_mode) + ", not a file";
}

bool FileExists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0;
}

bool RenameFile(const std::string& from, const std::string& to, std::string* error) {
    if (FileSystem::Current().Rename(from.c_str(), to.c_str()) == 0) return true;
    return Fail(error, Describe("cannot rename " + from + " to", to, errno));
}

bool RemoveFile(const std::string& path) {
    return FileSystem::Current().Unlink(path.c_str()) == 0;
}

bool CreateFolders(const std::string& path, std::string* error) {
    if (path.empty()) return Fail(error, "cannot create a folder with an empty name");
    // Creates each prefix from the top: "a/b/c" makes "a", "a/b", then "a/b/c". Searching from
    // index 1 skips the leading slash of an absolute path, which would otherwise give an empty
    // name.
    for (std::size_t end = path.find('/', 1);; end = path.find('/', end + 1)) {
        if (!MakeFolder(path.substr(0, end), error)) return false;
        if (end == std::string::npos) return true;
    }
}

}  // namespace eng
