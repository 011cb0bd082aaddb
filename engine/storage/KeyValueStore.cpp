/*
 * Keeps the settings as one JSON object in memory and moves it to and from a file. Load fills it,
 * the getters read through Find, and the setters go through Set, which marks the store dirty so
 * that Save has something to do. A file that can be neither read nor moved aside sets unreadable_,
 * which makes Save refuse for the rest of the object's life. With a writer, Save only queues the
 * text.
 */
#include "engine/storage/KeyValueStore.h"

#include <cmath>
#include <limits>

#include "engine/core/JsonDepth.h"
#include "engine/core/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/Quarantine.h"
#include "engine/storage/SaveWriter.h"

namespace eng {

using nlohmann::json;

KeyValueStore::KeyValueStore(std::string filePath) : filePath_(std::move(filePath)) {}

void KeyValueStore::Load() {
    // Emptied first, so each early return below leaves a valid empty store. Unsaved changes are
    // dropped.
    values_ = json::object();
    dirty_ = false;
    // A save still queued must reach the disk first, or older values would be read back.
    if (writer_) writer_->Flush();
    const FileRead read = ReadFile(filePath_, kMaxFileBytes);
    if (read.status == ReadStatus::Missing) return;
    if (read.status == ReadStatus::TooLarge) return SetAside("settings file " + read.error);
    if (!read.bytes) {
        unreadable_ = true;
        Log::Warn("settings not loaded: " + read.error + "; it stays as it is and this run does not save over it");
        return;
    }
    // Checked on the raw text, before a tree is built: dump in Save recurses once per level.
    if (JsonDepth::Of(*read.bytes) > JsonDepth::kMax)
        return SetAside("settings file " + filePath_ + " nests deeper than " + std::to_string(JsonDepth::kMax));
    // The last argument turns exceptions off; bad text comes back as a discarded value instead.
    json parsed = json::parse(*read.bytes, nullptr, false);
    if (parsed.is_discarded()) return SetAside("settings file " + filePath_ + " is not valid JSON");
    if (!parsed.is_object()) return SetAside("settings file " + filePath_ + " does not hold a JSON object");
    values_ = std::move(parsed);
}

void KeyValueStore::SetAside(const std::string& problem) {
    std::string error;
    const std::string badPath = Quarantine::KeepAside(filePath_, &error);
    if (!badPath.empty()) {
        Log::Warn(problem + "; kept aside as " + badPath + ", using defaults");
        return;
    }
    // The bad file is still in place, so a save would destroy it.
    unreadable_ = true;
    Log::Warn(problem + "; using defaults (" + error + "); this run does not save over it");
}

// The pointer leads into values_, so it is good only until the store next changes.
const json* KeyValueStore::Find(std::string_view key) const {
    const auto it = values_.find(key);  // no copy of the key: polled every frame by some readers
    return it == values_.end() ? nullptr : &*it;
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

int KeyValueStore::GetInt(std::string_view key, int defaultValue) const {
    const json* value = Find(key);
    if (!value) return defaultValue;
    // Tested first because is_number_integer also accepts unsigned values. Read as int64,
    // 18446744073709551615 would turn into -1 and pass the range check below. Parsed non-negative
    // numbers are unsigned, while SetInt stores signed ones, so both branches are needed.
    if (value->is_number_unsigned()) {
        const auto number = value->get<std::uint64_t>();
        return number <= std::uint64_t{std::numeric_limits<int>::max()} ? static_cast<int>(number) : defaultValue;
    }
    if (value->is_number_integer()) {
        const auto number = value->get<std::int64_t>();
        const bool fits = number >= std::numeric_limits<int>::min() && number <= std::numeric_limits<int>::max();
        return fits ? static_cast<int>(number) : defaultValue;
    }
    return defaultValue;
}

float KeyValueStore::GetFloat(std::string_view key, float defaultValue) const {
    const json* value = Find(key);
    if (!value || !value->is_number_float()) return defaultValue;
    const float number = value->get<float>();
    // A stored 1e39 is a valid double but too large for a float; it becomes infinity and the
    // default is returned instead.
    return std::isfinite(number) ? number : defaultValue;
}

std::string KeyValueStore::GetString(std::string_view key, std::string defaultValue) const {
    const json* value = Find(key);
    return value && value->is_string() ? value->get<std::string>() : defaultValue;
}

void KeyValueStore::Set(std::string_view key, json value) {
    json& slot = values_[std::string(key)];
    // JSON numbers compare equal across types, so 1 equals 1.0. Without the type check, SetFloat
    // over an int 1 would be skipped and GetFloat would go on returning its default. A new key
    // starts as null, which differs from whatever the setters pass.
    if (slot == value && slot.type() == value.type()) return;
    slot = std::move(value);
    dirty_ = true;
}

void KeyValueStore::SetInt(std::string_view key, int value) {
    Set(key, json(value));
}
void KeyValueStore::SetFloat(std::string_view key, float value) {
    Set(key, json(value));
}
void KeyValueStore::SetString(std::string_view key, std::string_view value) {
    Set(key, json(std::string(value)));
}

void KeyValueStore::DeleteKey(std::string_view key) {
    if (values_.erase(std::string(key)) > 0) dirty_ = true;
}

void KeyValueStore::DeleteAll() {
    values_ = json::object();
    dirty_ = true;
}

bool KeyValueStore::Save() {
    // Comes before the refusals, so an unchanged store reports success even when read-only.
    if (!dirty_) return true;
    if (readOnly_ || unreadable_) return false;
    // Replace, not throw, on strings that are not UTF-8: a setting must never
    // take the game down.
    const std::string text = values_.dump(2, ' ', false, json::error_handler_t::replace) + "\n";
    if (writer_) {
        writer_->Submit(filePath_, text);
        // Queued counts as saved here; a write that fails later shows in the writer's log and
        // failure count.
        dirty_ = false;
        return true;
    }
    std::string error;
    if (!WriteFileAtomically(filePath_, text, &error)) {
        if (!reportedSaveFailure_) Log::Warn("settings not saved: " + error);
        reportedSaveFailure_ = true;
        return false;
    }
    dirty_ = false;
    return true;
}

}  // namespace eng
