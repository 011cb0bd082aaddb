#pragma once
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/scene/AssetLibrary.h"

// A content folder that is the game's own plus one file the fuzzer writes,
// "fuzz/input.json", so the readers meet the input exactly as they meet a
// shipped file: through the asset library, next to real prefabs and art.
class FuzzContent {
public:
    FuzzContent() {
        eng::Log::SetEcho(false);
        char pattern[] = "/tmp/fuzz-content-XXXXXX";
        if (!::mkdtemp(pattern)) std::abort();
        root_ = pattern;
        for (const auto& entry : std::filesystem::directory_iterator(GAME_CONTENT_DIR))
            std::filesystem::create_symlink(entry.path(), root_ / entry.path().filename());
        std::filesystem::create_directory(root_ / "fuzz");
    }
    ~FuzzContent() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }

    std::string Root() const { return root_.string(); }

    void Write(std::string_view bytes) const {
        std::ofstream out(root_ / "fuzz" / "input.json", std::ios::binary | std::ios::trunc);
        out.write(bytes.data(), std::streamsize(bytes.size()));
    }

private:
    std::filesystem::path root_;
};
