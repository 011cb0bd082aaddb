#include "engine/storage/ProfileFileStore.h"

#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"

namespace eng {
namespace {

bool IsPlainName(std::string_view name) {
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
    if (!key.empty() && IsPlainName(key) && IsPlainName(folder)) return true;
    Log::Warn("profile store refuses key \"" + std::string(key) + "\" in folder \"" + std::string(folder) +
              "\": not a plain name");
    return false;
}

bool ProfileFileStore::Exists(std::string_view key, std::string_view folder) const {
    return AcceptsNames(key, folder) && FileExists(PathFor(key, folder));
}

bool ProfileFileStore::Save(const SerialRecord& record, std::string_view key, std::string_view folder) {
    if (!AcceptsNames(key, folder)) return false;
    const std::string path = PathFor(key, folder);
    const std::string bytes = BinarySerializer::Encode(record);
    if (bytes.empty()) return ReportSaveFailure("record " + record.typeName + " is too big to encode");

    std::string error;
    if (!folder.empty() && !CreateFolders(folderPath_ + "/" + std::string(folder), &error)) {
        return ReportSaveFailure(error);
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
    if (!FileExists(path)) {
        Log::Info("save file not found in " + path);
        return std::nullopt;
    }

    std::string error;
    const std::optional<std::string> bytes = ReadWholeFile(path, &error);
    if (!bytes) {
        SetAside(path, error);
        return std::nullopt;
    }
    DecodeResult decoded = BinarySerializer::Decode(*bytes);
    if (!decoded.Ok()) {
        SetAside(path, "profile file " + path + " is corrupt: " + decoded.error);
        return std::nullopt;
    }
    return std::move(decoded.record);
}

void ProfileFileStore::KeepAside(std::string_view key, const std::string& problem, std::string_view folder) {
    if (!AcceptsNames(key, folder)) return;
    const std::string path = PathFor(key, folder);
    SetAside(path, "profile file " + path + " cannot be used: " + problem);
}

void ProfileFileStore::SetAside(const std::string& path, const std::string& problem) {
    const std::string badPath = path + ".bad";
    std::string error;
    if (RenameFile(path, badPath, &error)) {
        Log::Warn(problem + "; kept aside as " + badPath);
    } else {
        Log::Warn(problem + " (" + error + ")");
    }
}

}  // namespace eng
