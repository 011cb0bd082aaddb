#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/storage/BinarySerializer.h"

namespace eng {

// Records stored by key as "<folder>/<key>.voP" files in the data folder,
// each written crash-safe with the BinarySerializer.
//
// Keys and sub-folder names must be plain names (no '/', '\\' or ".."), so
// nothing read from outside can point a file elsewhere; others are refused
// with a warning.
class SaveWriter;

class ProfileFileStore {
public:
    static constexpr const char* kExtension = ".voP";

    explicit ProfileFileStore(std::string folderPath);

    // folderPath/key.voP, or folderPath/folder/key.voP for a non-empty folder.
    std::string PathFor(std::string_view key, std::string_view folder = "") const;

    bool Exists(std::string_view key, std::string_view folder = "") const;

    // Creates the sub-folder when missing. With a writer the bytes are only
    // handed to it (true once queued); without one the write happens here.
    // Only the first failure is reported, so a full disk does not flood the
    // log on every change. Refused for a file this run could not read, and
    // for every file while the store is read-only.
    bool Save(const SerialRecord& record, std::string_view key, std::string_view folder = "");

    // nullopt when there is no file (logged as info) or it cannot be used.
    // A file read whole that fails its checks is corrupt: it is kept aside
    // (see Quarantine) with a warning naming the problem. A file that could
    // not be read (permission, I/O error, a pipe in its place) stays where it
    // is, is reported once, and this run never saves over it.
    std::optional<SerialRecord> Load(std::string_view key, std::string_view folder = "");

    // For a record that decodes but that its reader refuses: the file goes
    // aside with one warning naming the problem.
    void KeepAside(std::string_view key, const std::string& problem, std::string_view folder = "");

    // Saves go to `writer` (not owned; nullptr: written in Save).
    void SetWriter(SaveWriter* writer) { writer_ = writer; }
    // Every later save is refused; `reason` is said once, here.
    void SetReadOnly(const std::string& reason);

private:
    bool AcceptsNames(std::string_view key, std::string_view folder) const;
    bool ReportSaveFailure(const std::string& problem);
    void SetAside(const std::string& path, const std::string& problem);

    std::string folderPath_;
    SaveWriter* writer_ = nullptr;
    bool readOnly_ = false;
    std::set<std::string> unreadable_;  // kept as found: never written over
    bool reportedSaveFailure_ = false;
};

}  // namespace eng
