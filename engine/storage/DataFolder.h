#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace eng {

// The folder where the game keeps what must outlive a run: settings, the
// profile, analytics. Chosen once at start-up.
class DataFolder {
public:
    // `overridePath` (from --data-dir) when non-empty, created with its parents
    // if missing; otherwise the platform's per-user folder for org/app. A folder
    // that cannot be created is reported and kept: Writable() then says false.
    static DataFolder Resolve(const std::string& overridePath, const char* org, const char* app);

    // Without a trailing separator.
    const std::string& Path() const { return path_; }
    std::string FileIn(std::string_view name) const;

    // Probed once, by writing and removing a small file; later calls reuse it.
    bool Writable() const;

    // An advisory lock on the folder for as long as this object lives, so
    // that two games on one folder never write over each other's saves.
    // False when another process holds it. Where locks do not exist (the
    // browser) it always succeeds.
    bool Lock();

    // Removes the temporary files crashed saves left behind. Only for the
    // holder of the lock: another game's save may be under way otherwise.
    void RemoveLeftoverTemporaries() const;

    DataFolder(DataFolder&& other) noexcept;
    DataFolder& operator=(DataFolder&&) = delete;
    ~DataFolder();

private:
    explicit DataFolder(std::string path);

    std::string path_;
    mutable std::optional<bool> writable_;
    int lockFd_ = -1;
};

}  // namespace eng
