/*
 * Writes skeleton files into a temporary content folder, loads them and checks the result or the
 * error message. One good JSON skeleton is the base: a test loads it as it is, and each format
 * case spoils a fresh copy in one way and looks for the file, the place and the reason in the
 * LoadError. Further tests reach the loader through a prefab's component field, where the message
 * must also name the prefab. The last test reads the game's own content and checks its animations,
 * footstep events and standing height.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/anim/AnimTypes.h"
#include "engine/anim/Skeleton.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/anim/SkeletonLoader.h"
#include "engine/scene/AssetLibrary.h"
#include "support/ContentFolder.h"

namespace eng {
namespace {

// The size matters: at 100 pixels a unit, 50 x 20 gives the 0.5 x 0.2 box that the loading test
// expects when an attachment states no size.
const char* kSquareSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="20"><rect width="50" height="20"/></svg>)";

// A small skeleton that uses every part of the format.
Json GoodSkeleton() {
    // Parsed anew on each call, so a case can spoil its copy without touching the others. The two
    // events share the time 0.5 on purpose: events may tie, while two keys of one timeline may
    // not. The "tip" slot has no attachment and the second bone no y scale, to show the defaults.
    return Json::parse(R"({
      "bones": [ { "name": "root" },
                 { "name": "arm", "parent": "root", "x": 1, "y": 2, "rotation": 90, "scaleX": 2, "length": 1 } ],
      "attachments": { "box": { "sprite": "sprites/box", "pivot": [0, 0.5] },
                       "small": { "sprite": "sprites/box", "size": [0.1, 0.2], "rotation": 45 } },
      "slots": [ { "name": "body", "bone": "root", "attachment": "box" },
                 { "name": "tip", "bone": "arm", "color": "#ff000080" } ],
      "animations": {
        "wave": {
          "bones": { "arm": { "rotate": [ { "time": 0, "angle": 0, "curve": "stepped" }, { "time": 0.5, "angle": 90 } ],
                              "translate": [ { "time": 0, "x": 1, "curve": [0.25, 0.1, 0.25, 1] } ],
                              "scale": [ { "time": 0.25, "y": 2 } ] } },
          "slots": { "tip": { "color": [ { "time": 0, "color": [1, 1, 1, 0.5] } ],
                              "attachment": [ { "time": 0.1, "name": "small" }, { "time": 0.6, "name": null } ] } },
          "events": [ { "name": "beat", "time": 0.5, "int": 3, "float": 0.5, "string": "left" },
                      { "name": "beat", "time": 0.5 } ]
        },
        "still": { "duration": 2 }
      } })");
}

class SkeletonFiles : public testing::Test {
protected:
    // The sprite has to exist before a skeleton is loaded, since an attachment that names a
    // missing one is an error.
    void SetUp() override { content.Write("sprites/box.svg", kSquareSvg); }
    // Takes the bare name; the loader is then asked for "skeletons/" plus that name, without the
    // extension.
    void WriteSkeleton(const std::string& name, const Json& j) {
        content.Write("skeletons/" + name + ".json", j.dump(2));
    }

    // Comes before the library, which is built from the folder's root.
    ContentFolder content;
    AssetLibrary assets{content.Root()};
};

TEST_F(SkeletonFiles, AGoodFileLoadsEveryPart) {
    WriteSkeleton("good", GoodSkeleton());
    const auto data = SkeletonLoader::Load(assets, "skeletons/good");
    ASSERT_EQ(data->bones.size(), 2u);
    // The parent's name has become an index into the bone list; "root" is bone 0.
    EXPECT_EQ(data->bones[1].parent, 0);
    // Only scaleX is in the file, so y keeps its default of 1.
    EXPECT_EQ(data->bones[1].scale, (Vec2{2, 1}));
    // Looked up by name, so the test does not depend on the order in which attachments are stored.
    const AttachmentData& box = data->attachments[size_t(data->FindAttachment("box"))];
    EXPECT_EQ(box.size, (Vec2{0.5f, 0.2f})) << "the SVG's own size at 100 px a unit";
    EXPECT_EQ(data->slots[0].attachment, data->FindAttachment("box"));
    // A slot that names no attachment holds -1, the same value that a null name in an attachment
    // key gives.
    EXPECT_EQ(data->slots[1].attachment, -1);
    // The last two hex digits are the alpha: 80 is 128 of 255.
    EXPECT_EQ(data->slots[1].color, (Color{1, 0, 0, 128 / 255.0f}));

    const Animation* wave = data->FindAnimation("wave");
    ASSERT_NE(wave, nullptr);
    // No duration is given for "wave", so it comes from its keys and events; the latest is the
    // attachment key at 0.6, after the events at 0.5.
    EXPECT_FLOAT_EQ(wave->duration, 0.6f) << "the last key's time";
    // Index 0 here is the animation's first set of bone timelines, which belongs to "arm", not the
    // skeleton's bone 0. The slots below work alike: entry 0 is "tip".
    EXPECT_EQ(wave->bones[0].rotate[0].curve.kind, Curve::Kind::Stepped);
    EXPECT_EQ(wave->bones[0].translate[0].curve.kind, Curve::Kind::Bezier);
    EXPECT_EQ(wave->bones[0].scale[0].value, (Vec2{1, 2})) << "a missing value is no change";
    EXPECT_EQ(wave->slots[0].attachment[1].attachment, -1);
    ASSERT_EQ(wave->events.size(), 2u);
    EXPECT_EQ(wave->events[0].intValue, 3);
    EXPECT_EQ(wave->events[0].stringValue, "left");
    // Without a single key, the length can only come from the stated duration.
    EXPECT_FLOAT_EQ(data->FindAnimation("still")->duration, 2.0f);
}

struct FormatCase {
    const char* name;
    // Makes one change to a good skeleton, so that the error can have no other cause.
    std::function<void(Json&)> spoil;
    std::vector<std::string> expected;  // all must appear in the message
};

// GoogleTest finds this by its argument's type and uses it to print a parameter; without it a
// failing case would be shown as raw bytes.
void PrintTo(const FormatCase& c, std::ostream* os) {
    *os << c.name;
}

// Returns a reference into the document, so edits made through it land in the case's own copy.
Json& Wave(Json& j) {
    return j["animations"]["wave"];
}

// Each row pairs one change with the parts of the message it must produce, usually the path of the
// field and the reason. KeysOutOfOrder moves the second key to 0, the time of the first, so equal
// times are refused too. Row names become test names, which GoogleTest wants unique and made of
// letters, digits or underscores.
const FormatCase kFormatCases[] = {
    {"UnknownTopKey", [](Json& j) { j["bonez"] = Json::array(); }, {"field 'bonez'", "unknown key"}},
    {"UnknownBoneKey", [](Json& j) { j["bones"][1]["angle"] = 3; }, {"bones[1].angle", "unknown key"}},
    {"WrongType", [](Json& j) { j["bones"][1]["x"] = "one"; }, {"bones[1].x", "expected a number, found a string"}},
    {"NoBones", [](Json& j) { j.erase("bones"); }, {"missing \"bones\""}},
    {"DuplicateBone", [](Json& j) { j["bones"][1]["name"] = "root"; }, {"a second bone named \"root\""}},
    {"ParentAfterChild",
     [](Json& j) {
         // Adds the bone at the end of the list, so the parent does exist but stands after its
         // child. That is a different error from a parent that is nowhere in the file.
         j["bones"].push_back({{"name", "late"}});
         j["bones"][1]["parent"] = "late";
     },
     {"bones[1]", "parent \"late\" must come before its child"}},
    {"UnknownParent", [](Json& j) { j["bones"][1]["parent"] = "tail"; }, {"no bone named \"tail\""}},
    {"SlotOnUnknownBone", [](Json& j) { j["slots"][0]["bone"] = "leg"; }, {"slots[0].bone", "no bone named \"leg\""}},
    {"SlotWithUnknownAttachment",
     [](Json& j) { j["slots"][0]["attachment"] = "hat"; },
     {"slots[0].attachment", "no attachment named \"hat\""}},
    {"MissingSprite",
     [](Json& j) { j["attachments"]["box"]["sprite"] = "sprites/nothing"; },
     {"attachments.box.sprite", "missing sprite \"sprites/nothing\""}},
    {"BadSize",
     [](Json& j) {
         // Zero itself is refused, not only negative sizes; the height of 1 is valid, so the width
         // alone must stop the load.
         j["attachments"]["box"]["size"] = {0, 1};
     },
     {"attachments.box.size", "above zero"}},
    {"AnimatesUnknownBone",
     [](Json& j) { Wave(j)["bones"]["leg"] = Json::object(); },
     {"animations.wave.bones.leg", "no bone named \"leg\""}},
    {"AnimatesUnknownSlot",
     [](Json& j) { Wave(j)["slots"]["hat"] = Json::object(); },
     {"animations.wave.slots.hat", "no slot named \"hat\""}},
    {"SwapsToUnknownAttachment",
     [](Json& j) { Wave(j)["slots"]["tip"]["attachment"][0]["name"] = "hat"; },
     {"attachment[0].name", "no attachment named \"hat\""}},
    {"UnknownTimeline",
     [](Json& j) { Wave(j)["bones"]["arm"]["shear"] = Json::array(); },
     {"bones.arm.shear", "unknown key"}},
    {"KeysOutOfOrder",
     [](Json& j) { Wave(j)["bones"]["arm"]["rotate"][1]["time"] = 0; },
     {"rotate[1].time", "keys out of time order"}},
    {"EventsOutOfOrder",
     [](Json& j) { Wave(j)["events"][1]["time"] = 0.25; },
     {"events[1].time", "events out of time order"}},
    {"NegativeTime",
     [](Json& j) { Wave(j)["bones"]["arm"]["scale"][0]["time"] = -1; },
     {"scale[0].time", "may not be negative"}},
    {"MissingTime",
     [](Json& j) { Wave(j)["bones"]["arm"]["scale"][0].erase("time"); },
     {"scale[0]", "missing \"time\""}},
    {"EmptyTimeline",
     [](Json& j) { Wave(j)["bones"]["arm"]["scale"] = Json::array(); },
     {"bones.arm.scale", "at least one key"}},
    {"KeyPastDuration", [](Json& j) { Wave(j)["duration"] = 0.5; }, {"animations.wave.duration", "past the duration"}},
    {"CurveRunningBackwards",
     [](Json& j) {
         // The numbers are x1, y1, x2, y2, as in CSS. An x is a share of the time between two
         // keys, so the 1.5 lies outside the span.
         Wave(j)["bones"]["arm"]["translate"][0]["curve"] = {1.5, 0, 0.5, 1};
     },
     {"translate[0].curve", "must lie in [0, 1]"}},
    {"UnknownCurve",
     [](Json& j) { Wave(j)["bones"]["arm"]["rotate"][0]["curve"] = "bouncy"; },
     {"unknown curve \"bouncy\""}},
    {"EventWithoutName", [](Json& j) { Wave(j)["events"][0].erase("name"); }, {"events[0]", "missing \"name\""}},
};

// Joins the fixture's folder and library with the table's rows; each row runs as a test of its own
// with a new folder.
class SkeletonFormatErrors : public SkeletonFiles, public testing::WithParamInterface<FormatCase> {};

TEST_P(SkeletonFormatErrors, StopWithOneMessageNamingTheFileAndThePlace) {
    Json j = GoodSkeleton();
    GetParam().spoil(j);
    WriteSkeleton("bad", j);
    try {
        SkeletonLoader::Load(assets, "skeletons/bad");
        // FAIL returns from the test and throws nothing, so the handler below cannot swallow it.
        // An exception of another type passes the handler by and fails the test as well.
        FAIL() << "the skeleton loaded";
    } catch (const LoadError& e) {
        const std::string message = e.what();
        // The load was asked for without the extension, but the message has to name the real file.
        EXPECT_NE(message.find("skeletons/bad.json"), std::string::npos) << message;
        for (const std::string& part : GetParam().expected)
            EXPECT_NE(message.find(part), std::string::npos) << "missing \"" << part << "\" in: " << message;
    }
}

// The lambda names each test after its row, so a failure can be told by its case instead of by an
// index.
INSTANTIATE_TEST_SUITE_P(Cases, SkeletonFormatErrors, testing::ValuesIn(kFormatCases),
                         [](const testing::TestParamInfo<FormatCase>& info) { return info.param.name; });

TEST_F(SkeletonFiles, BrokenJsonIsReportedByFile) {
    // The first 80 characters end inside the document with its brackets still open, so parsing
    // fails before any check of the format can run.
    content.Write("skeletons/cut.json", GoodSkeleton().dump().substr(0, 80));
    try {
        SkeletonLoader::Load(assets, "skeletons/cut");
        FAIL() << "the skeleton loaded";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("skeletons/cut.json: not valid JSON"), std::string::npos) << e.what();
    }
}

TEST_F(SkeletonFiles, AComponentFieldNamesTheSkeletonAndSharesItsData) {
    // Has to come before the prefabs are read, which name the component by its type.
    RegisterAnimTypes();
    WriteSkeleton("good", GoodSkeleton());
    content.Write("prefabs/a.json",
                  R"({"name": "A", "components": [{"type": "SkeletonAnimation", "skeletonData": "skeletons/good",
                      "initialAnimation": "wave", "sortingLayer": "Default", "timeScale": 2}]})");
    content.Write("prefabs/b.json",
                  R"({"name": "B", "components": [{"type": "SkeletonAnimation", "skeletonData": "skeletons/good"}]})");
    const auto* a = assets.Prefab("prefabs/a").GetComponent<SkeletonAnimation>();
    const auto* b = assets.Prefab("prefabs/b").GetComponent<SkeletonAnimation>();
    ASSERT_TRUE(a && b);
    // Compares addresses, not contents: both components must point to one data object.
    EXPECT_EQ(a->skeletonData.get(), b->skeletonData.get()) << "read once";
    EXPECT_EQ(a->skeletonData.path(), "skeletons/good");
    EXPECT_FLOAT_EQ(a->timeScale, 2);
    // Neither prefab mentions the field, so this is the component's default.
    EXPECT_TRUE(a->loop);

    // Two ways to fail through a field: prefab c names a skeleton with an error inside it, prefab
    // d one that has no file.
    Json bad = GoodSkeleton();
    bad["slots"][0]["bone"] = "leg";
    WriteSkeleton("bad", bad);
    content.Write("prefabs/c.json",
                  R"({"name": "C", "components": [{"type": "SkeletonAnimation", "skeletonData": "skeletons/bad"}]})");
    content.Write("prefabs/d.json",
                  R"({"name": "D", "components": [{"type": "SkeletonAnimation", "skeletonData": "skeletons/gone"}]})");
    for (const char* prefab : {"prefabs/c", "prefabs/d"}) {
        try {
            assets.Prefab(prefab);
            FAIL() << prefab << " loaded";
        } catch (const LoadError& e) {
            const std::string message = e.what();
            // The outer file and field have to stay in the message along with the inner reason, so
            // that whoever reads it can find the prefab as well as the skeleton.
            EXPECT_NE(message.find(std::string(prefab) + ".json"), std::string::npos) << message;
            EXPECT_NE(message.find("field 'skeletonData'"), std::string::npos) << message;
            const bool saysWhy = message.find("skeletons/bad.json") != std::string::npos ||
                                 message.find("missing skeleton \"skeletons/gone\"") != std::string::npos;
            EXPECT_TRUE(saysWhy) << message;
        }
    }
}

// The character's skeletons as shipped: every animation the game plays.
TEST(ShippedSkeletons, HaveTheAnimationsTheGamePlays) {
    // Uses the game's real content folder and not a temporary one, so a change to the shipped
    // files can fail this test.
    AssetLibrary assets(GAME_CONTENT_DIR);
    const auto player = SkeletonLoader::Load(assets, "skeletons/player");
    for (const char* name : {"idle", "idle_light", "idle_pickup", "run_1", "run_light", "run_3", "get_hit", "scare",
                             "lie", "lie_gethit"}) {
        const Animation* animation = player->FindAnimation(name);
        ASSERT_NE(animation, nullptr) << name;
        EXPECT_GT(animation->duration, 0) << name;
    }
    for (const char* walk : {"run_1", "run_light", "run_3"}) {
        int steps = 0;
        // The lookup is not checked for null again: all three walks are in the list asserted
        // above, which ends the test if one is missing.
        for (const SkeletonEvent& e : player->FindAnimation(walk)->events)
            steps += e.name == "step";
        EXPECT_EQ(steps, 2) << walk << ": a footstep for each foot";
    }
    const auto headless = SkeletonLoader::Load(assets, "skeletons/player_headless");
    EXPECT_NE(headless->FindAnimation("animation"), nullptr);

    // Standing, the character's feet are at its origin and it is about 2.9 units tall.
    Skeleton skeleton(*player);
    // The order matters: Apply sets the bones' local values, UpdateWorldTransform turns them into
    // world maps, and the draw list is built from those.
    player->FindAnimation("idle")->Apply(skeleton, 0);
    skeleton.UpdateWorldTransform();
    std::vector<SpriteDraw> draws;
    skeleton.BuildDrawList({}, draws);
    // The limits start far outside any pose, so the first corner replaces both.
    float bottom = 1e9f, top = -1e9f;
    for (const SpriteDraw& d : draws) {
        const float r = d.rotationDeg * kDegToRad;
        for (Vec2 corner : {Vec2{0, 0}, Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
            // A corner runs from 0 to 1 over the quad; less the pivot and times the size, it
            // becomes an offset from the draw's position. Flips can be left out, because they swap
            // the picture inside the quad and do not move its outline.
            const Vec2 local{(corner.x - d.pivot.x) * d.size.x, (corner.y - d.pivot.y) * d.size.y};
            // Only the height is needed, so this is just the y row of the rotation.
            const float y = d.position.y + local.x * std::sin(r) + local.y * std::cos(r);
            bottom = std::min(bottom, y);
            top = std::max(top, y);
        }
    }
    EXPECT_NEAR(bottom, 0, 0.05f);  // the pictures' edges have a few pixels of margin
    EXPECT_NEAR(top - bottom, 2.9f, 0.12f);
}

}  // namespace
}  // namespace eng
