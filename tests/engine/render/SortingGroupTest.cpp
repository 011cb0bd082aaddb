/*
 * Checks that renderers under a sorting group are drawn as one block, placed by the group's key
 * and sorted among themselves by their own. The parameterised half fills in the group fields of
 * each draw by hand and flushes a bare queue, which tests the sort alone. The scene half builds
 * objects in a runtime and steps it, so the render system has to find each renderer's group
 * through its parents. A last test loads groups, masks and mask interactions from JSON. Both
 * halves read the result from the recorded draw calls.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/NullBackend.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/RenderTestSupport.h"
#include "engine/render/SortingGroup.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Runtime.h"
#include "support/ContentFolder.h"

namespace eng {
namespace {

// 1 world unit = 100 px on a 1000 x 500 viewport.
const CameraView kCamera{{0, 0}, 2.5f, {1000, 500}};

// One submission: a letter names its texture; group 0 is none.
struct Submission {
    char name;
    int group, groupLayer, groupOrder;
    int layer, order;
};

struct GroupCase {
    const char* name;
    std::vector<Submission> submissions;
    std::string drawn;
};

class SortingGroupOrder : public testing::TestWithParam<GroupCase> {
protected:
    // Turns each recorded texture back into its letter by its distance from the start of the
    // array, so textures + 2 gives 'c'. This holds only for draws that use this array. The cases
    // use each letter once, because two neighbouring draws of one texture would merge into one
    // call and lose a letter.
    std::string DrawnNames() const {
        std::string names;
        for (const NullBackend::DrawRecord& record : backend.Draws())
            names += char('a' + (record.texture - textures));
        return names;
    }

    NullBackend backend{{1000, 500}};
    RenderQueue queue;
    Texture textures[6] = {{nullptr, 10, 10}, {nullptr, 10, 10}, {nullptr, 10, 10},
                           {nullptr, 10, 10}, {nullptr, 10, 10}, {nullptr, 10, 10}};
    // A group is told apart by its address, and its key travels in the draw itself. Index 0 stays
    // unused, as group 0 means none.
    SortingGroup groups[3];
};

TEST_P(SortingGroupOrder, SortsAGroupAsOneUnitByItsOwnKey) {
    for (const Submission& s : GetParam().submissions) {
        SpriteDraw draw;
        draw.tex = &textures[s.name - 'a'];
        draw.sortingLayer = s.layer;
        draw.order = s.order;
        // Without a group the group key is not passed on, so the groupOrder of 4 on the lone
        // renderers in the last case has no effect.
        if (s.group > 0) {
            draw.sortingGroup = &groups[s.group];
            draw.groupLayer = s.groupLayer;
            draw.groupOrder = s.groupOrder;
        }
        queue.Submit(draw);
    }
    backend.BeginFrame({});
    queue.Flush(backend, kCamera);
    backend.EndFrame();
    EXPECT_EQ(DrawnNames(), GetParam().drawn);
}

// In the equal groups case, group 1 holds a (1) and c (3), group 2 holds d (0) and b (2), which
// gives "ac" then "db". In the last case the group takes its place from its first member, b,
// submitted after a and before c; inside it d (-9) precedes b (9), hence "adbc". The names become
// part of the test names, so they have to be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, SortingGroupOrder,
    testing::Values(GroupCase{"NoGroupsKeepLayerOrderSubmission",
                              {{'a', 0, 0, 0, 1, 0}, {'b', 0, 0, 0, 0, 5}, {'c', 0, 0, 0, 0, 5}, {'d', 0, 0, 0, 0, -1}},
                              "dbca"},
                    // The group's members (orders -10 and 10) stay between 0 and 7.
                    GroupCase{
                        "MembersStayInsideTheGroupsPlace",
                        {{'a', 1, 0, 5, 0, 10}, {'b', 0, 0, 0, 0, 0}, {'c', 1, 0, 5, 0, -10}, {'d', 0, 0, 0, 0, 7}},
                        "bcad"},
                    GroupCase{"GroupLayerBeatsTheMembersLayer",
                              {{'a', 1, 1, 0, 0, -50}, {'b', 0, 0, 0, 0, 100}, {'c', 0, 0, 0, 2, 0}},
                              "bac"},
                    GroupCase{"MembersSortByLayerThenOrderInside",
                              {{'a', 1, 0, 0, 1, 0}, {'b', 1, 0, 0, 0, 9}, {'c', 1, 0, 0, 0, 3}},
                              "cba"},
                    // Two groups with one key do not interleave: the first submitted goes first.
                    GroupCase{"EqualGroupsDoNotInterleave",
                              {{'a', 1, 0, 0, 0, 1}, {'b', 2, 0, 0, 0, 2}, {'c', 1, 0, 0, 0, 3}, {'d', 2, 0, 0, 0, 0}},
                              "acdb"},
                    // A lone renderer with the group's key is placed by submission.
                    GroupCase{"LoneRendererWithTheGroupsKey",
                              {{'a', 0, 0, 4, 0, 4}, {'b', 1, 0, 4, 0, 9}, {'c', 0, 0, 4, 0, 4}, {'d', 1, 0, 4, 0, -9}},
                              "adbc"}),
    [](const testing::TestParamInfo<GroupCase>& info) { return info.param.name; });

// The group a renderer takes is found through the hierarchy at draw time.
class SortingGroupScene : public testing::Test {
protected:
    void SetUp() override {
        RegisterMaskTypes();
        RegisterComponent<SpriteRenderer>("SpriteRenderer");
        renderSystem = std::make_unique<RenderSystem>(backend);
        runtime.AddSystem(FrameStage::Render, renderSystem.get());
        runtime.CreateObject("Camera").AddComponent<Camera>();
    }
    // The runtime holds a plain pointer to the render system, and the render system, declared
    // later, is destroyed first. Removing it here keeps the runtime from outliving a system it
    // still points at.
    void TearDown() override { runtime.RemoveSystem(renderSystem.get()); }

    // Sprites of different sizes get different textures, so the draw
    // records tell them apart by width.
    SpriteRenderer& AddRenderer(const std::string& name, GameObject* parent, int order, float size) {
        GameObject& object = runtime.CreateObject(name, parent);
        SpriteRenderer& renderer = object.AddComponent<SpriteRenderer>();
        renderer.sprite.filePath = square;
        renderer.sprite.size = {size, size};
        renderer.sortingOrder = order;
        return renderer;
    }
    SortingGroup& AddGroup(GameObject& object, int order) {
        SortingGroup& group = object.AddComponent<SortingGroup>();
        group.sortingOrder = order;
        return group;
    }
    // "s", "m" and "l" for the small, middle and large sprite, in draw order.
    std::string DrawnSizes() {
        runtime.Step(1 / 60.0f);
        std::vector<int> widths;
        for (const NullBackend::DrawRecord& record : backend.Draws())
            widths.push_back(record.texture ? record.texture->width : 0);
        // A width's place in the sorted copy picks its letter: widths 100, 400, 200 rank 0, 2, 1
        // and give "slm". This needs at most three draws, and distinct widths, since equal ones
        // would share a letter.
        std::vector<int> ranked = widths;
        std::sort(ranked.begin(), ranked.end());
        std::string names;
        for (int width : widths)
            names += "sml"[std::find(ranked.begin(), ranked.end(), width) - ranked.begin()];
        return names;
    }

    const std::string square = test::RenderFixture("square.svg");
    ContentFolder content;
    Runtime runtime{{content.Root(), "", 1000, 500, true, 1}};
    NullBackend backend{{1000, 500}};
    std::unique_ptr<RenderSystem> renderSystem;
};

// The hand's own group (8) is compared directly with the lamp (5), not nested inside the
// character's group (3), which would put the hand before the lamp. Each step looks the groups up
// again, so disabling one shows in the next frame.
TEST_F(SortingGroupScene, TheNearestEnabledGroupAboveARendererWins) {
    GameObject& character = runtime.CreateObject("Character");
    SortingGroup& outer = AddGroup(character, 3);
    GameObject& arm = runtime.CreateObject("Arm", &character);
    SortingGroup& inner = AddGroup(arm, 8);
    AddRenderer("Body", &character, 0, 1);
    AddRenderer("Hand", &arm, 10, 2);
    AddRenderer("Lamp", nullptr, 5, 4);
    EXPECT_EQ(DrawnSizes(), "slm") << "body (group 3), lamp (5), hand (group 8)";
    inner.SetEnabled(false);
    EXPECT_EQ(DrawnSizes(), "sml") << "the hand now sorts inside the character's group";
    outer.SetEnabled(false);
    EXPECT_EQ(DrawnSizes(), "slm") << "no groups: own orders 0, 5, 10";
}

TEST_F(SortingGroupScene, LoadsGroupsMasksAndInteractionsFromData) {
    content.Write("sprites/square.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100"/>)");
    content.Write("prefabs/door.json", R"({
        "name": "Door",
        "components": [{"type": "SortingGroup", "sortingLayer": "Default", "sortingOrder": 4},
                       {"type": "SpriteMask", "points": [[-1, -2], [1, -2], [1, 2], [-1, 2]]}],
        "children": [{"name": "Walker", "components": [
            {"type": "SpriteRenderer", "sprite": "sprites/square", "maskInteraction": "VisibleOutsideMask"}]}]
    })");
    const GameObject& door = runtime.assets().Prefab("prefabs/door");
    const SortingGroup* group = door.GetComponent<SortingGroup>();
    ASSERT_NE(group, nullptr);
    // The layer's name is resolved to its index while loading; "Default" is second in the list
    // here.
    EXPECT_EQ(group->sortingLayer.index, 1);
    EXPECT_EQ(group->sortingOrder, 4);
    ASSERT_NE(door.GetComponent<SpriteMask>(), nullptr);
    EXPECT_EQ(door.GetComponent<SpriteMask>()->points.size(), 4u);
    const GameObject* walker = door.children().at(0).get();
    EXPECT_EQ(walker->GetComponent<SpriteRenderer>()->maskInteraction, SpriteMaskInteraction::VisibleOutsideMask);

    content.Write("prefabs/bad.json", R"({"name": "Bad", "components": [
        {"type": "SpriteRenderer", "sprite": "sprites/square", "maskInteraction": "Inside"}]})");
    try {
        runtime.assets().Prefab("prefabs/bad");
        FAIL() << "an unknown interaction loaded";
    } catch (const LoadError& e) {
        // The file only says "Inside", so the full name can reach the message only if the loader
        // lists the accepted values.
        EXPECT_NE(std::string(e.what()).find("VisibleInsideMask"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace eng
