/*
 * Checks how the layer interaction settings are read, mirrored and rejected. Physics reads
 * settings/physics.json at the first query that needs it, so a test can rewrite or remove the
 * fixture's file as long as it does so before asking. Calling LayerMatrix::Load directly throws on
 * bad content, whereas the query logs the problem and lets all layers interact.
 */
#include "PhysicsTestScene.h"
#include "engine/physics/LayerMatrix.h"
#include "engine/scene/AssetLibrary.h"

namespace {

class LayerMatrixSettings : public PhysicsTestScene {};

// One broken settings file: a label for the failure trace, the file's text, and a part of the
// message that the error must contain.
struct BadSettings {
    const char* name;
    const char* text;
    const char* expected;
};

// Matches a part of any line kept since the last Log::Clear, so clear first when only later
// messages should count.
bool Logged(const std::string& part) {
    for (const auto& line : eng::Log::Lines()) {
        if (line.find(part) != std::string::npos) return true;
    }
    return false;
}

}  // namespace

TEST_F(LayerMatrixSettings, ListedPairsDoNotInteractBothWaysAndAllOthersDo) {
    content.Write("settings/physics.json", R"({"ignore": [["Player", "Monster"], ["Trigger", "Trigger"]]})");
    EXPECT_TRUE(eng::Physics::GetIgnoreLayerCollision(kPlayer, kMonster));
    EXPECT_TRUE(eng::Physics::GetIgnoreLayerCollision(kMonster, kPlayer));
    EXPECT_TRUE(eng::Physics::GetIgnoreLayerCollision(kTrigger, kTrigger));
    EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(kPlayer, kPlayer));
    EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(kPlayer, kTrigger));
    EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(kPlayer, 40)) << "no such layer";
}

TEST_F(LayerMatrixSettings, AMalformedFileIsNamedAndEveryLayerKeepsInteracting) {
    const BadSettings cases[] = {
        {"not json", R"({"ignore": [)", "not valid JSON"},
        {"not an object", R"([["Player", "Monster"]])", "expected an object"},
        {"unknown field", R"({"ignore": [], "collide": []})", "unknown field \"collide\""},
        {"not a list", R"({"ignore": "Player"})", "must be a list of pairs"},
        {"not a pair", R"({"ignore": [["Player", "Monster", "Trigger"]]})", "ignore item 0: expected a pair"},
        {"not a name", R"({"ignore": [["Player", 3]]})", "expected a layer name"},
        {"unknown layer", R"({"ignore": [["Player", "Monster"], ["Player", "Ghost"]]})",
         "ignore item 1: unknown layer \"Ghost\""},
    };
    for (const BadSettings& c : cases) {
        SCOPED_TRACE(c.name);
        content.Write("settings/physics.json", c.text);
        try {
            eng::LayerMatrix::Load(runtime.assets());
            // Reached only when Load accepts the broken text; without it such a case would pass
            // unnoticed.
            ADD_FAILURE() << "loaded";
        } catch (const eng::LoadError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("settings/physics.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.expected), std::string::npos) << message;
        }
    }
    // The last case is still on disk. Its first pair, Player and Monster, is valid, yet the query
    // below must return false: one bad item rejects the whole file, not just that item.
    eng::Log::Clear();
    EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(kPlayer, kMonster)) << "falls back to all interacting";
    EXPECT_TRUE(Logged("settings/physics.json: ignore item 1: unknown layer \"Ghost\""));
}

TEST_F(LayerMatrixSettings, AMissingFileIsReportedOnce) {
    std::filesystem::remove(content.Root() + "/settings/physics.json");
    eng::Log::Clear();
    EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(kPlayer, kMonster));
    EXPECT_FALSE(eng::Physics::GetIgnoreLayerCollision(kPlayer, kMonster));
    // Two queries but one line, so the failed load is remembered and not tried again on each call.
    EXPECT_EQ(eng::Log::Lines().size(), 1u);
    EXPECT_TRUE(Logged("settings/physics.json: missing file"));
}

TEST(ShippedPhysicsSettings, LoadWithTheShippedLayers) {
    eng::AssetLibrary assets(GAME_TEST_FIXTURES "/../../content");
    const eng::LayerMatrix matrix = eng::LayerMatrix::Load(assets);
    // Indices are looked up by name because the shipped layer list need not follow the order of
    // the fixture's enum.
    EXPECT_TRUE(matrix.Ignores(assets.LayerIndex("Trigger"), assets.LayerIndex("Trigger")));
    EXPECT_FALSE(matrix.Ignores(assets.LayerIndex("Player"), assets.LayerIndex("Trigger")));
}
