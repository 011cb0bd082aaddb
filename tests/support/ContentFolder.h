#pragma once
#include <filesystem>
#include <string>

#include "engine/storage/TempFolder.h"

// A throwaway content folder for loader tests: write JSON files by asset
// path, with the settings lists every content folder needs.
class ContentFolder {
public:
    ContentFolder() {
        Write("settings/layers.json", R"(["Default", "Player", "Obstacle"])");
        Write("settings/sorting_layers.json", R"(["Background", "Default"])");
    }
    const std::string& Root() const { return folder_.Path(); }
    void Write(const std::string& relativePath, const std::string& text) const {
        const std::filesystem::path file = std::filesystem::path(folder_.Path()) / relativePath;
        std::filesystem::create_directories(file.parent_path());
        folder_.Write(relativePath, text);
    }

private:
    TempFolder folder_;
};
