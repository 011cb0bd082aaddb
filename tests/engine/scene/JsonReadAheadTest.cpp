#include "engine/scene/JsonReadAhead.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/AssetLibrary.h"
#include "engine/scene/ReadContext.h"
#include "support/ContentFolder.h"

namespace eng {
namespace {

// A scene naming a prefab, which names a skeleton and a sprite; a prefab
// that does not parse; and a document nothing names.
class ReadAheadContent {
public:
    ReadAheadContent() {
        folder.Write("scenes/first.json", R"({"objects": [{"prefab": "rooms/hall"}, {"prefab": "rooms/broken"}]})");
        folder.Write("prefabs/rooms/hall.json",
                     R"({"name": "Hall", "skeleton": "skeletons/walker", "sprite": "sprites/hall", "tag": "a/b"})");
        folder.Write("prefabs/rooms/broken.json", R"({"name": )");
        folder.Write("skeletons/walker.json", R"({"bones": [{"name": "root"}]})");
        folder.Write("sprites/hall.svg", "<svg/>");
        folder.Write("prefabs/rooms/unnamed.json", R"({"name": "Unnamed"})");
    }
    ContentFolder folder;
};

std::string ErrorOf(const AssetLibrary& assets, const std::string& asset) {
    try {
        assets.ReadJson(asset, ".json");
    } catch (const LoadError& e) {
        return e.what();
    }
    return "";
}

// What the loader reads after the read-ahead is what it would have read
// itself: the same documents, each taken once, and the same error for one
// that does not parse; only documents the others name are read.
TEST(JsonReadAhead, TheLoaderFindsWhatItWouldHaveRead) {
    ReadAheadContent content;
    const AssetLibrary plain(content.folder.Root());
    AssetLibrary assets(content.folder.Root());
    JsonReadAhead ahead(assets, "scenes/first");
    ahead.Wait();
    EXPECT_TRUE(ahead.finished());
    EXPECT_EQ(ahead.readCount(), 3) << "the scene, the hall and its skeleton; not the unnamed prefab";
    EXPECT_EQ(ahead.Take(assets.PathOf("prefabs/rooms/unnamed", ".json")), std::nullopt);

    assets.SetReadAhead(&ahead);
    for (const char* asset : {"scenes/first", "prefabs/rooms/hall", "skeletons/walker"}) {
        const std::string path = assets.PathOf(asset, ".json");
        const Json expected = plain.ReadJson(asset, ".json");
        EXPECT_EQ(assets.ReadJson(asset, ".json"), expected) << asset;
        EXPECT_EQ(ahead.Take(path), std::nullopt) << asset << " is handed out once";
        EXPECT_EQ(assets.ReadJson(asset, ".json"), expected) << asset << " read again as before";
    }
    const std::string error = ErrorOf(assets, "prefabs/rooms/broken");
    EXPECT_NE(error.find("not valid JSON"), std::string::npos) << error;
    EXPECT_EQ(error, ErrorOf(plain, "prefabs/rooms/broken"));
    EXPECT_NE(ErrorOf(assets, "../outside").find("not a path inside content/"), std::string::npos);
}

TEST(JsonReadAhead, AMissingFirstDocumentReadsNothing) {
    ReadAheadContent content;
    AssetLibrary assets(content.folder.Root());
    JsonReadAhead ahead(assets, "scenes/none");
    ahead.Wait();
    EXPECT_EQ(ahead.readCount(), 0);
    assets.SetReadAhead(&ahead);
    EXPECT_NE(ErrorOf(assets, "scenes/none").find("missing file"), std::string::npos);
}

}  // namespace
}  // namespace eng
