#pragma once
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace eng {

// The player's settings: named ints, floats and strings kept in one JSON
// object file ("settings.json" in the data folder).
//
// Types are strict: a getter whose key holds another type (an int read as a
// float, or the reverse) returns its default, so a value never changes
// meaning by being read the wrong way.
class SaveWriter;

class KeyValueStore {
public:
    static constexpr const char* kFileName = "settings.json";

    explicit KeyValueStore(std::string filePath);

    // At most this much is read: settings are a few dozen values.
    static constexpr std::size_t kMaxFileBytes = 1024 * 1024;

    // Replaces the values with the file's. A missing file gives an empty store.
    // A file read whole that is not a JSON object is reported once, kept aside
    // (see Quarantine) and the store starts empty. A file that could not be
    // read stays as it is, is reported once, and this run never saves over it.
    void Load();

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string defaultValue = "") const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file, crash-safe, only when something changed since the last
    // load or save; true when the file is up to date afterwards. On failure the
    // values stay in memory (and dirty, so a later Save retries); only the first
    // failure is reported.
    bool Save();

    const std::string& FilePath() const { return filePath_; }
    // Every stored value by key (for reports).
    const nlohmann::json& All() const { return values_; }

    // Saves go to `writer` (not owned; nullptr: written in Save).
    void SetWriter(SaveWriter* writer) { writer_ = writer; }
    // Every later save is refused, silently: the caller has said why.
    void SetReadOnly() { readOnly_ = true; }

private:
    const nlohmann::json* Find(std::string_view key) const;
    void Set(std::string_view key, nlohmann::json value);
    void SetAside(const std::string& problem);

    std::string filePath_;
    nlohmann::json values_ = nlohmann::json::object();
    bool dirty_ = false;
    bool reportedSaveFailure_ = false;
    SaveWriter* writer_ = nullptr;
    bool readOnly_ = false;
    bool unreadable_ = false;
};

}  // namespace eng
