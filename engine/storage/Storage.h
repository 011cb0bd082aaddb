#pragma once
#include <string>

#include "engine/storage/DataFolder.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/ProfileFileStore.h"

namespace eng {

// The data folder with what lives in it: the settings store and the saved
// records. Opened on first use.
class Storage {
public:
    explicit Storage(const std::string& dataDirOverride)
        : folder_(DataFolder::Resolve(dataDirOverride, "RoomsGame", "Rooms")),
          settings_(folder_.FileIn(KeyValueStore::kFileName)),
          profiles_(folder_.Path()) {
        settings_.Load();
    }

    const DataFolder& folder() const { return folder_; }
    KeyValueStore& settings() { return settings_; }
    ProfileFileStore& profiles() { return profiles_; }

private:
    DataFolder folder_;
    KeyValueStore settings_;
    ProfileFileStore profiles_;
};

}  // namespace eng
