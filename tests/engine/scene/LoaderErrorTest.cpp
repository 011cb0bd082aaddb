/*
 * Feeds broken and valid content to the asset library and checks the outcome: one LoadError that
 * names the place of the mistake, or objects with the right values. The table cases each write one
 * prefab, load it and search the message for fragments. Further tests cover nesting too deep to
 * recurse over, overrides on a prefab instance, and reading a sprite field directly. Tests that
 * load prefabs with test components must call RegisterSceneTestTypes first, or the loader would
 * not know the Linker type.
 */
#include <gtest/gtest.h>

#include "engine/render/Sprite.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneTestTypes.h"
#include "support/ContentFolder.h"

namespace {

struct LoaderCase {
    const char* name;
    const char* prefab;                 // written as prefabs/bad.json
    std::vector<std::string> expected;  // all must appear in the message
};

// GoogleTest finds this overload by argument type and prints the case's name in its reports
// instead of the raw bytes of the struct.
void PrintTo(const LoaderCase& c, std::ostream* os) {
    *os << c.name;
}

class LoaderErrors : public ::testing::TestWithParam<LoaderCase> {};

// The number cases sit just past a limit: 2147483648 is one more than the largest 32-bit int, and
// 18446744073709551615 is 2^64 - 1, beyond a signed 64-bit integer. 1e39 fits a double but not a
// float, whose largest value is about 3.4e38, so the error can name the field. -1e999 does not
// even fit a double and fails while the text is parsed, so that case expects the file name but no
// object or field.
const LoaderCase kCases[] = {
    {"UnknownType",
     R"({"name": "Root", "components": [{"type": "Nope"}]})",
     {"prefabs/bad.json", "object 'Root'", "unknown component type \"Nope\""}},
    {"UnknownField",
     R"({"name": "Root", "children": [{"name": "Kid", "components": [{"type": "Linker", "sped": 2}]}]})",
     {"object 'Root/Kid'", "component Linker", "field 'sped'", "unknown field"}},
    {"WrongType",
     R"({"name": "Root", "components": [{"type": "Linker", "count": "three"}]})",
     {"field 'count'", "expected a whole number, found a string"}},
    {"FractionForInteger",
     R"({"name": "Root", "components": [{"type": "Linker", "count": 1.5}]})",
     {"field 'count'", "whole number"}},
    {"DanglingRef",
     R"({"name": "Root", "components": [{"type": "Linker", "target": {"ref": "Missing"}}]})",
     {"field 'target'", "dangling reference \"Missing\""}},
    {"RefToWrongComponent",
     R"({"name": "Root", "components": [{"type": "Linker", "recorder": {"ref": "."}}]})",
     {"field 'recorder'", "no component of the wanted type"}},
    {"MissingPrefab",
     R"({"name": "Root", "children": [{"prefab": "nowhere/thing"}]})",
     {"prefabs/nowhere/thing.json", "missing file"}},
    {"PathOutsideContent",
     R"({"name": "Root", "children": [{"prefab": "../../etc/passwd"}]})",
     {"object 'Root'", "is not a path inside content/"}},
    {"UnknownMethod",
     R"({"name": "Root", "components": [{"type": "Linker", "onPoke": [{"target": ".", "call": "Explode"}]}]})",
     {"field 'onPoke'", "no component of 'Root' has an operation \"Explode\""}},
    {"UnknownObjectKey", R"({"name": "Root", "colour": 3})", {"object 'Root'", "unknown key \"colour\""}},
    {"UnknownLayer", R"({"name": "Root", "layer": "Ceiling"})", {"unknown layer \"Ceiling\""}},
    {"BadList",
     R"({"name": "Root", "components": [{"type": "Linker", "points": [{"ref": "."}, 4]}]})",
     {"field 'points'", "(item 1)"}},
    {"NotJson", R"({"name": "Root", )", {"prefabs/bad.json", "not valid JSON"}},
    {"SelfContaining", R"({"name": "Root", "children": [{"prefab": "bad"}]})", {"contains itself"}},
    {"IntegerPastInt64",
     R"({"name": "Root", "components": [{"type": "Linker", "count": 18446744073709551615}]})",
     {"field 'count'", "number out of range: 18446744073709551615"}},
    {"IntegerPastInt",
     R"({"name": "Root", "components": [{"type": "Linker", "count": 2147483648}]})",
     {"field 'count'", "number out of range: 2147483648"}},
    {"FloatPastFloat",
     R"({"name": "Root", "components": [{"type": "Linker", "speed": 1e39}]})",
     {"field 'speed'", "number out of range"}},
    {"FloatPastDouble",
     R"({"name": "Root", "components": [{"type": "Linker", "speed": -1e999}]})",
     {"prefabs/bad.json", "number overflow"}},
    {"PositionNotFinite", R"({"name": "Root", "position": [1e39, 0]})", {"object 'Root'", "number out of range"}},
    {"EventArgPastInt",
     R"({"name": "Root", "components": [{"type": "Linker", "onPoke": [{"target": ".", "call": "Add", "arg": 9223372036854775807}]}]})",
     {"field 'onPoke'", "number out of range"}},
};

}  // namespace

TEST_P(LoaderErrors, StopWithOneMessageNamingFileObjectAndField) {
    RegisterSceneTestTypes();
    ContentFolder content;
    content.Write("prefabs/bad.json", GetParam().prefab);
    eng::AssetLibrary assets(content.Root());
    try {
        assets.Prefab("prefabs/bad");
        // FAIL records the failure and returns from the test; it throws nothing, so the handler
        // below sees only errors from the load.
        FAIL() << "the prefab loaded";
    } catch (const eng::LoadError& e) {
        const std::string message = e.what();
        // Fragments are looked for one by one, so their order and the wording between them may
        // change without breaking the table.
        for (const std::string& part : GetParam().expected)
            EXPECT_NE(message.find(part), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), std::string::npos) << "one line";
    }
}

// The case name becomes part of the test name, so it must be unique and made of letters, digits or
// underscores; a space would be rejected.
INSTANTIATE_TEST_SUITE_P(Table, LoaderErrors, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Nesting no reader may recurse over: each is refused before the stack runs out.
TEST(Loader, DeepNestingIsAContentErrorNamingTheFile) {
    RegisterSceneTestTypes();
    auto repeat = [](const std::string& part, int times) {
        std::string out;
        for (int i = 0; i < times; ++i)
            out += part;
        return out;
    };
    struct Case {
        const char* name;
        std::string prefab;
        const char* says;
    };
    // Two limits are at work. The first two texts are too deep as JSON. In the third, each level
    // opens an object and a list, so 80 levels make about 160 levels of text, which the parser
    // accepts, and the limit on nested objects has to stop it. "nested deeper than" is also part
    // of that longer message, so only the third case tells the two limits apart.
    const Case cases[] = {
        {"children 40000 deep",
         repeat(R"({"name": "n", "children": [)", 40000) + R"({"name": "leaf"})" + repeat("]}", 40000),
         "nested deeper than"},
        {"a list 100000 deep",
         R"({"name": "Root", "components": [{"type": "Linker", "points": )" + repeat("[", 100000) +
             repeat("]", 100000) + "}]}",
         "nested deeper than"},
        {"objects 80 deep within the text's limit",
         repeat(R"({"name": "n", "children": [)", 80) + R"({"name": "leaf"})" + repeat("]}", 80),
         "objects nested deeper than"},
    };
    for (const Case& c : cases) {
        ContentFolder content;
        content.Write("prefabs/deep.json", c.prefab);
        eng::AssetLibrary assets(content.Root());
        try {
            assets.Prefab("prefabs/deep");
            // ADD_FAILURE lets the loop go on to the remaining cases, where FAIL would end the
            // test.
            ADD_FAILURE() << c.name << ": loaded";
        } catch (const eng::LoadError& e) {
            EXPECT_NE(std::string(e.what()).find("prefabs/deep.json"), std::string::npos) << e.what();
            EXPECT_NE(std::string(e.what()).find(c.says), std::string::npos) << c.name << ": " << e.what();
        }
    }
}

TEST(Loader, PrefabInstancesTakeOverridesAndDefaultsComeFromTheMembers) {
    RegisterSceneTestTypes();
    ContentFolder content;
    content.Write("prefabs/base.json",
                  R"({"name": "Base", "position": [1, 2], "components": [{"type": "Linker", "count": 4}]})");
    // The instance lists a Linker again with speed alone. It is merged into the base's Linker by
    // type, so count stays 4 from the base while speed becomes 9.
    content.Write("prefabs/user.json", R"({"name": "User", "children": [
        {"prefab": "base", "name": "Renamed", "position": [5, 6, 1], "components": [{"type": "Linker", "speed": 9}]}]})");
    eng::AssetLibrary assets(content.Root());
    const eng::GameObject& user = assets.Prefab("prefabs/user");
    // The child is found under the name given by the instance, which replaces the prefab's own
    // "Base".
    const eng::GameObject* child = user.FindChild("Renamed");
    ASSERT_NE(child, nullptr);
    const Linker* linker = child->GetComponent<Linker>();
    EXPECT_EQ(linker->count, 4) << "kept from the prefab";
    EXPECT_EQ(linker->speed, 9) << "overridden";
    EXPECT_EQ(child->transform().localPosition, (eng::Vec3{5, 6, 1}));
    // A second Linker would make the count three.
    EXPECT_EQ(child->components().size(), 2u) << "the override did not add a second Linker";
}

TEST(Loader, SpriteFieldsNeedAnExistingSvg) {
    ContentFolder content;
    content.Write("sprites/box.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="250" height="50"></svg>)");
    eng::AssetLibrary assets(content.Root());
    eng::ReadContext ctx("test", assets);
    eng::Sprite sprite;
    // The size comes from the SVG's width and height at 100 to the unit: 250 by 50 gives 2.5 by
    // 0.5.
    eng::FieldIO<eng::Sprite>::Read(eng::Json("sprites/box"), sprite, ctx);
    EXPECT_FLOAT_EQ(sprite.size.x, 2.5f);
    EXPECT_FLOAT_EQ(sprite.size.y, 0.5f);
    // A path with no SVG behind it has to fail when the field is read, not later when the sprite
    // is first drawn.
    EXPECT_THROW(eng::FieldIO<eng::Sprite>::Read(eng::Json("sprites/none"), sprite, ctx), eng::LoadError);
}
