#pragma once
#include <optional>
#include <string>
#include <string_view>

// The storage layer's only contact with the file system. Everything else in
// engine/storage goes through these functions, so a web build replaces this
// one file.
namespace eng {

// Writes `bytes` to `path` so that a crash or power loss at any moment leaves
// either the old file or the new one, never a mix: the bytes go to
// `path + ".tmp"`, are flushed to disk, and the temp is renamed over `path`.
// On failure returns false, leaves the old file untouched, removes the temp
// and puts a message naming the file and the reason in *error (when given).
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string* error);

// Makes WriteFileAtomically stop right after the temp is on disk and return
// false, as if the process died before the rename; the temp stays behind.
void SetCrashBeforeRenameForTesting(bool crash);

// The whole content of a regular file, or nullopt with *error saying whether
// it is missing, not a regular file, too large or unreadable.
std::optional<std::string> ReadWholeFile(const std::string& path, std::string* error);

// Whether anything (file or folder) exists at `path`.
bool FileExists(const std::string& path);

// Moves `from` to `to`, replacing whatever was at `to`.
bool RenameFile(const std::string& from, const std::string& to, std::string* error);

bool RemoveFile(const std::string& path);

// Creates the folder and any missing parents; true when it exists afterwards.
bool CreateFolders(const std::string& path, std::string* error);

}  // namespace eng
