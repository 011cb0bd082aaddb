/*
 * Keeps each record in a file of its own, found by key and optional sub-folder. Operations that
 * take a key and touch the disk check the names before PathFor builds the path. Save encodes and
 * then queues or writes; Load waits for a queued save of that file, reads and decodes. Files that
 * cannot be used are moved aside, or, when they must stay, remembered in unreadable_, which Save
 * consults before touching a path.
 */
#include "engine/storage/ProfileFileStore.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Quarantine.h"
#include "engine/storage/SaveWriter.h"

namespace eng {
namespace {

bool IsPlainName(std::string_view name) {
    // The length 3 is spelled out because the literal holds a NUL, where a plain C string would
    // end; a NUL in a name would cut the path short in the system calls. Two dots are refused
    // anywhere, so "a..b" fails too.
    return name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
           name.find("..") == std::string_view::npos;
}

}  // namespace

ProfileFileStore::ProfileFileStore(std::string folderPath) : folderPath_(std::move(folderPath)) {}

std::string ProfileFileStore::PathFor(std::string_view key, std::string_view folder) const {
    std::string path = folderPath_ + "/";
    if (!folder.empty()) {
        path += folder;
        path += '/';
    }
    path += key;
    path += kExtension;
    return path;
}

bool ProfileFileStore::AcceptsNames(std::string_view key, std::string_view folder) const {
    // An empty folder means the data folder itself and passes; an empty key would leave a file
    // with only an extension, so it is refused.
    if (!key.empty() && IsPlainName(key) && IsPlainName(folder)) return true;
    Log::Warn("profile store refuses key \"" + std::string(key) + "\" in folder \"" + std::string(folder) +
              "\": not a plain name");
    return false;
}

bool ProfileFileStore::Exists(std::string_view key, std::string_view folder) const {
    return AcceptsNames(key, folder) && FileExists(PathFor(key, folder));
}

void ProfileFileStore::SetReadOnly(const std::string& reason) {
    if (!readOnly_) Log::Warn(reason);
    readOnly_ = true;
}

bool ProfileFileStore::Save(const SerialRecord& record, std::string_view key, std::string_view folder) {
    if (!AcceptsNames(key, folder) || readOnly_) return false;
    const std::string path = PathFor(key, folder);
    // Silent, since the warning was given when the path was added. Only files that Load or
    // KeepAside has met in this run can be listed.
    if (unreadable_.count(path) > 0) return false;
    const std::string bytes = BinarySerializer::Encode(record);
    // Empty can only mean failure: a real encoding starts with its signature.
    if (bytes.empty()) return ReportSaveFailure("record " + record.typeName + " is too big to encode");

    std::string error;
    // Done here even with a writer, which is given just a path and bytes.
    if (!folder.empty() && !CreateFolders(folderPath_ + "/" + std::string(folder), &error)) {
        return ReportSaveFailure(error);
    }
    if (writer_) {
        writer_->Submit(path, bytes);
        return true;
    }
    if (!WriteFileAtomically(path, bytes, &error)) return ReportSaveFailure(error);
    return true;
}

bool ProfileFileStore::ReportSaveFailure(const std::string& problem) {
    if (!reportedSaveFailure_) Log::Warn("profile not saved: " + problem);
    reportedSaveFailure_ = true;
    return false;
}

std::optional<SerialRecord> ProfileFileStore::Load(std::string_view key, std::string_view folder) {
    if (!AcceptsNames(key, folder)) return std::nullopt;
    const std::string path = PathFor(key, folder);
    if (writer_) writer_->FlushFile(path);  // read what was last saved, not what is still queued
    const FileRead read = ReadFile(path);
    if (read.status == ReadStatus::Missing) {
        Log::Info("save file not found in " + path);
        return std::nullopt;
    }
    // Too large counts as unusable content, so the file moves aside and the key can be saved
    // again.
    if (read.status == ReadStatus::TooLarge) {
        SetAside(path, "profile file " + read.error);
        return std::nullopt;
    }
    if (!read.bytes) {
        // Nothing is known about the content, so the file is not moved; its path is remembered to
        // make Save refuse it.
        unreadable_.insert(path);
        Log::Warn("profile not loaded: " + read.error + "; it stays as it is and this run does not save over it");
        return std::nullopt;
    }
    DecodeResult decoded = BinarySerializer::Decode(*read.bytes);
    if (!decoded.Ok()) {
        SetAside(path, "profile file " + path + " is corrupt: " + decoded.error);
        return std::nullopt;
    }
    // The explicit move matters: returning a member of a local would otherwise copy the record.
    return std::move(decoded.record);
}

void ProfileFileStore::KeepAside(std::string_view key, const std::string& problem, std::string_view folder) {
    if (!AcceptsNames(key, folder)) return;
    const std::string path = PathFor(key, folder);
    SetAside(path, "profile file " + path + " cannot be used: " + problem);
}

// Shared by Load and KeepAside. Once the file is renamed its path is free, and the next Save
// starts a new file there.
void ProfileFileStore::SetAside(const std::string& path, const std::string& problem) {
    std::string error;
    const std::string badPath = Quarantine::KeepAside(path, &error);
    if (!badPath.empty()) {
        Log::Warn(problem + "; kept aside as " + badPath);
        return;
    }
    // Still in place: a save would destroy it.
    unreadable_.insert(path);
    Log::Warn(problem + " (" + error + "); it stays as it is and this run does not save over it");
}

}  // namespace eng
