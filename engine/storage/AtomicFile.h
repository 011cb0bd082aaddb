#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

// The storage layer's file operations, all through FileSystem::Current() (the
// seam a test can make fail and a platform can extend).
namespace eng {

// Nothing the game stores or reads comes near this; a bigger file is not ours.
constexpr std::size_t kMaxReadBytes = 64 * 1024 * 1024;

// Writes `bytes` to `path` so that a crash or power loss at any moment leaves
// either the old file or the new one, never a mix: the bytes go to a fresh
// temporary file beside it (a unique name, created exclusively and never
// through a symbolic link), are flushed to disk, the temp is renamed over
// `path` and the folder is synced. On failure returns false, leaves the old
// file untouched, removes the temp and puts a message naming the file and the
// reason in *error (when given).
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error);

// Makes WriteFileAtomically stop right after the temp is on disk and return
// false, as if the process died before the rename; the temp stays behind.
void SetCrashBeforeRenameForTesting(bool crash);

// Whether `name` (a file name, no folder) is one of WriteFileAtomically's
// temporary files for `target` (also a file name), left by a crash.
bool IsTemporaryFor(std::string_view name, std::string_view target);

enum class ReadStatus {
    Ok,
    Missing,     // nothing there
    NotAFile,    // a folder, a pipe, a device...
    TooLarge,    // more than the cap: not ours
    Unreadable,  // it is there but could not be read (permission, I/O error...)
};

struct FileRead {
    std::optional<std::string> bytes;
    ReadStatus status = ReadStatus::Missing;
    std::string error;  // names the file and the reason when there are no bytes
};

// The whole content of a regular file of at most `maxBytes`. The file's kind
// is checked before a byte is read and the open never blocks, so a pipe or a
// device in its place is refused instead of hanging the game.
FileRead ReadFile(const std::string& path, std::size_t maxBytes = kMaxReadBytes);

// ReadFile's bytes, or nullopt with *error.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error);

// Empty when `path` is a regular file or cannot be looked at (it may live
// where only SDL sees it, inside a phone's package); otherwise why it must
// not be opened: a folder, a pipe, a device. Never blocks.
std::string NotARegularFile(const std::string& path);

// Whether anything (file or folder) exists at `path`.
bool FileExists(const std::string& path);

// Moves `from` to `to`, replacing whatever was at `to`.
bool RenameFile(const std::string& from, const std::string& to, std::string* error);

bool RemoveFile(const std::string& path);

// Creates the folder and any missing parents; true when it exists afterwards.
bool CreateFolders(const std::string& path, std::string* error);

}  // namespace eng
