#pragma once
#include <optional>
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
class ProfileFileStore {
public:
    static constexpr const char* kExtension = ".voP";

    explicit ProfileFileStore(std::string folderPath);

    // folderPath/key.voP, or folderPath/folder/key.voP for a non-empty folder.
    std::string PathFor(std::string_view key, std::string_view folder = "") const;

    bool Exists(std::string_view key, std::string_view folder = "") const;

    // Creates the sub-folder when missing. Only the first failure is
    // reported, so a full disk does not flood the log on every change.
    bool Save(const SerialRecord& record, std::string_view key, std::string_view folder = "");

    // nullopt when there is no file (logged as info) or it cannot be used: then
    // the file is kept aside as "<path>.bad" and a warning names the problem.
    std::optional<SerialRecord> Load(std::string_view key, std::string_view folder = "");

    // For a record that decodes but that its reader refuses: the file goes
    // aside as "<path>.bad" with one warning naming the problem.
    void KeepAside(std::string_view key, const std::string& problem, std::string_view folder = "");

private:
    bool AcceptsNames(std::string_view key, std::string_view folder) const;
    bool ReportSaveFailure(const std::string& problem);
    void SetAside(const std::string& path, const std::string& problem);

    std::string folderPath_;
    bool reportedSaveFailure_ = false;
};

}  // namespace eng
