/*
 * Joins the data folder, settings and profiles to one shared writer, and loads the settings last.
 */
#include "engine/storage/Storage.h"

namespace eng {

Storage::Storage(const std::string& dataDirOverride)
    : folder_(DataFolder::Resolve(dataDirOverride, "RoomsGame", "Rooms")),
      settings_(folder_.FileIn(KeyValueStore::kFileName)),
      profiles_(folder_.Path()) {
    settings_.SetWriter(&writer_);
    profiles_.SetWriter(&writer_);
    // Only the lock holder clears temporaries, since without the lock another game may still be
    // writing them.
    if (folder_.Lock()) {
        folder_.RemoveLeftoverTemporaries();
    } else {
        profiles_.SetReadOnly("another game is using the data folder " + folder_.Path() +
                              ": this run plays on without saving");
        settings_.SetReadOnly();
    }
    settings_.Load();
}

Storage::~Storage() {
    writer_.Flush();
}

}  // namespace eng
