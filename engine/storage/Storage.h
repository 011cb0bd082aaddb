#pragma once
#include <string>

#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/ProfileFileStore.h"
#include "engine/storage/SaveWriter.h"

namespace eng {

// The data folder with what lives in it: the settings store and the saved
// records, whose saves go through one background writer. Opened on first use.
//
// The folder is locked for the run: a second game on the same folder plays
// without saving and says so. Whatever was saved is on disk once Flush
// returns and before the storage is destroyed.
class Storage {
public:
    explicit Storage(const std::string& dataDirOverride);
    ~Storage();

    const DataFolder& folder() const { return folder_; }
    KeyValueStore& settings() { return settings_; }
    ProfileFileStore& profiles() { return profiles_; }
    SaveWriter& writer() { return writer_; }

    // The end of every frame: a build without threads writes its saves here.
    void EndFrame() { writer_.Pump(); }
    // Before the process may end (going to the background, quitting).
    void Flush() { writer_.Flush(); }

private:
    DataFolder folder_;
    SaveWriter writer_;
    KeyValueStore settings_;
    ProfileFileStore profiles_;
};

}  // namespace eng
