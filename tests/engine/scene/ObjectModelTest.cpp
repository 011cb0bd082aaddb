/*
 * Runs the scene object model through a real Runtime and checks callback order, activation,
 * references, copying, scene loading, singletons and world placement. Each test gets its own
 * content folder and runtime, builds objects in code or from JSON written to that folder, and
 * advances frames with Step(0). Results are read from the objects themselves or from the lines
 * that Recorder components append to the Trace log. That log is shared by the whole process, so it
 * is cleared at set-up and again wherever only later callbacks matter. Destroy takes effect at the
 * end of a frame, so a step must follow before references read as none.
 */
#include <gtest/gtest.h>

#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/SceneLoader.h"
#include "engine/scene/SceneTestTypes.h"
#include "engine/scene/Singleton.h"
#include "engine/time/SequenceWait.h"
#include "support/ContentFolder.h"

using eng::GameObject;
using eng::Ref;

namespace {

class ObjectModel : public ::testing::Test {
protected:
    void SetUp() override {
        // Prefabs and scenes written by the tests name their components by string, so the names
        // must be registered before any content is loaded.
        RegisterSceneTestTypes();
        Trace::Lines().clear();
    }
    // Declared before the runtime because the runtime's constructor takes its root path. Members
    // are destroyed in reverse order, so the folder also outlives the runtime.
    ContentFolder content;
    eng::Runtime runtime{{content.Root(), "", 1600, 740, true, 1}};

    Recorder& AddRecorder(GameObject& object, std::string tag) {
        auto recorder = std::make_unique<Recorder>();
        // The tag is set before the component is added, because adding to a live object runs Awake
        // at once. Set afterwards, the first line would read "?.Awake".
        recorder->tag = std::move(tag);
        return static_cast<Recorder&>(object.AddComponent(std::move(recorder)));
    }
};

}  // namespace

TEST_F(ObjectModel, LifeCycleRunsInOrderAndDestroyWaitsForTheEndOfTheFrame) {
    GameObject& object = runtime.CreateObject("A");
    // Added to a live object: Awake and OnEnable at once, Start before the first Update.
    AddRecorder(object, "a");
    runtime.Step(0);
    runtime.Step(0);
    EXPECT_EQ(Trace::Lines(), (std::vector<std::string>{"a.Awake", "a.OnEnable", "a.Start", "a.Update", "a.Update"}));

    Trace::Lines().clear();
    Ref<GameObject> ref(&object);
    runtime.Destroy(&object);
    EXPECT_TRUE(ref) << "a destroyed object lives until the end of the frame";
    // The object still gets its Update in the frame it was destroyed in. OnDisable and OnDestroy
    // follow, and only then does the reference drop.
    runtime.Step(0);
    EXPECT_FALSE(ref);
    EXPECT_EQ(Trace::Lines(), (std::vector<std::string>{"a.Update", "a.OnDisable", "a.OnDestroy"}));
}

TEST_F(ObjectModel, DeactivatingAParentDisablesItsTreeAndStopsItsSequences) {
    GameObject& parent = runtime.CreateObject("Parent");
    GameObject& child = runtime.CreateObject("Child", &parent);
    Recorder& r = AddRecorder(child, "c");
    int ticks = 0;
    // The pointer is a parameter and not a capture: parameters are copied into the coroutine's
    // frame, while captures stay in the lambda object, which the coroutine does not keep alive.
    auto counter = [](int* t) -> eng::Sequence {
        for (;;) {
            ++*t;
            co_await eng::NextFrame();
        }
    };
    r.StartSequence(counter(&ticks));
    runtime.Step(0);
    const int before = ticks;
    parent.SetActive(false);
    // Switching off the parent leaves the child's own flag alone, so the child is inactive in the
    // hierarchy while activeSelf stays true. That flag is what lets it come back with its parent.
    EXPECT_FALSE(child.activeInHierarchy());
    EXPECT_TRUE(child.activeSelf());
    runtime.Step(0);
    runtime.Step(0);
    EXPECT_EQ(ticks, before) << "the sequence stopped with its object";
    Trace::Lines().clear();
    parent.SetActive(true);
    EXPECT_EQ(Trace::Lines(), (std::vector<std::string>{"c.OnEnable"})) << "Awake runs only once";
}

TEST_F(ObjectModel, RefsIntoADestroyedTreeAllReadAsNone) {
    GameObject& root = runtime.CreateObject("Root");
    GameObject& child = runtime.CreateObject("Child", &root);
    Ref<Recorder> recorder(&AddRecorder(child, "c"));
    Ref<eng::Transform> transform(&child.transform());
    runtime.Destroy(&root);
    runtime.Destroy(&child);  // destroying a descendant as well is harmless
    runtime.Step(0);
    EXPECT_FALSE(recorder);
    EXPECT_FALSE(transform);
    EXPECT_EQ(recorder, nullptr);
}

TEST_F(ObjectModel, InstantiateRepointsReferencesInsideTheCopyOnly) {
    // A ref of "Inner" names a child and "." the object itself. The field decides what the
    // reference becomes: a GameObject for target, a Recorder for recorder, a Transform for each
    // entry of points.
    content.Write("prefabs/linked.json", R"({
        "name": "Linked",
        "components": [{"type": "Linker", "target": {"ref": "Inner"}, "recorder": {"ref": "Inner"},
                        "points": [{"ref": "Inner"}, {"ref": "."}], "speed": 3}],
        "children": [{"name": "Inner", "components": [{"type": "Recorder", "tag": "inner"}]}]})");
    const GameObject& prefab = runtime.assets().Prefab("prefabs/linked");
    GameObject& outside = runtime.CreateObject("Outside");

    GameObject& copy = runtime.Instantiate(prefab);
    Linker* linker = copy.GetComponent<Linker>();
    ASSERT_NE(linker, nullptr);
    GameObject* inner = copy.FindChild("Inner");
    // These must be the copy's own objects. References still aimed at the template would also be
    // non-null, so identity is compared.
    EXPECT_EQ(linker->target.get(), inner);
    EXPECT_EQ(linker->recorder.get(), inner->GetComponent<Recorder>());
    EXPECT_EQ(linker->points[0].get(), &inner->transform());
    EXPECT_EQ(linker->points[1].get(), &copy.transform());
    EXPECT_EQ(linker->speed, 3);

    // A reference to something outside the copied tree is kept as it is.
    linker->target = &outside;
    // Copies a live object this time. In one component, recorder points inside the copied tree and
    // must move to the second copy's Inner, while target points outside it and must stay.
    GameObject& second = runtime.Instantiate(copy);
    EXPECT_EQ(second.GetComponent<Linker>()->target.get(), &outside);
    EXPECT_EQ(second.GetComponent<Linker>()->recorder.get(), second.FindChild("Inner")->GetComponent<Recorder>());
    EXPECT_TRUE(prefab.isTemplate());
    EXPECT_FALSE(prefab.activeInHierarchy()) << "templates never run";
}

TEST_F(ObjectModel, InstantiateKeepsWhichBehavioursAreEnabled) {
    GameObject& original = runtime.CreateObject("Original");
    AddRecorder(original, "off").SetEnabled(false);
    AddRecorder(original, "on");
    // Drops what the originals logged when they were added and disabled, so that the lines checked
    // below come from the copies and from updates.
    Trace::Lines().clear();

    GameObject& copy = runtime.Instantiate(original);
    std::vector<Recorder*> recorders;
    copy.GetComponentsInChildren(recorders);
    ASSERT_EQ(recorders.size(), 2u);
    EXPECT_FALSE(recorders[0]->enabled());
    EXPECT_TRUE(recorders[1]->enabled());
    runtime.Step(0);
    for (const std::string& line : Trace::Lines()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test: "off.Awake" gives 0, "on.Awake" gives npos.
        if (line.rfind("off.", 0) == 0) EXPECT_EQ(line, "off.Awake") << "a disabled copy only wakes";
    }
}

TEST_F(ObjectModel, ACopyMadeAheadAndAdoptedAsARootLivesAsAnInstantiatedOne) {
    content.Write("prefabs/pair.json", R"({
        "name": "Pair", "components": [{"type": "Recorder", "tag": "outer"}],
        "children": [{"name": "Inner", "components": [{"type": "Recorder", "tag": "inner"}]},
                     {"name": "Off", "active": false, "components": [{"type": "Recorder", "tag": "off"}]}]})");
    const GameObject& prefab = runtime.assets().Prefab("prefabs/pair");
    runtime.CreateObject("Scene holder");
    runtime.Instantiate(prefab);
    runtime.Step(0);
    // Taken by value, since the shared list is cleared next. The step before it brings Start into
    // the baseline, along with the callbacks made during Instantiate.
    const std::vector<std::string> instantiated = Trace::Lines();
    Trace::Lines().clear();

    // The cloned tree is owned by this pointer and belongs to no scene, so the step below logs
    // updates from the first instance alone.
    std::unique_ptr<GameObject> ahead = eng::SceneLoader::CloneTree(prefab);
    runtime.Step(0);
    EXPECT_EQ(Trace::Lines(), (std::vector<std::string>{"outer.Update", "inner.Update"}))
        << "a copy not yet placed does not run";
    Trace::Lines().clear();
    ASSERT_NE(runtime.activeScene(), nullptr);
    // Ownership passes from the pointer to the scene here, and the returned reference is the way
    // to reach the tree from now on.
    GameObject& placed = GameObject::AdoptRoot(*runtime.activeScene(), std::move(ahead));
    runtime.Step(0);
    EXPECT_EQ(placed.parent(), nullptr);
    EXPECT_EQ(placed.scene(), runtime.activeScene());
    EXPECT_TRUE(placed.activeInHierarchy());
    EXPECT_FALSE(placed.FindChild("Off")->activeInHierarchy());
    std::vector<std::string> placedLines;
    // The first instance is still in the scene and has the same tags, so an update line cannot be
    // traced to one copy. Update lines are dropped from both lists, which leaves the one-time
    // callbacks to compare in order.
    for (const std::string& line : Trace::Lines()) {
        if (line != "outer.Update" && line != "inner.Update") placedLines.push_back(line);
    }
    std::vector<std::string> expected;
    for (const std::string& line : instantiated) {
        if (line != "outer.Update" && line != "inner.Update") expected.push_back(line);
    }
    EXPECT_EQ(placedLines, expected) << "the same wake-up as Instantiate's";
}

TEST_F(ObjectModel, SceneEventsCallTheWiredOperations) {
    content.Write("prefabs/wired.json", R"({
        "name": "W",
        "components": [{"type": "Linker", "onPoke": [{"target": ".", "call": "Bump"},
                                                     {"target": ".", "call": "Add", "arg": 10},
                                                     {"target": "Lamp", "call": "SetActive", "arg": false}]}],
        "children": [{"name": "Lamp"}]})");
    GameObject& copy = runtime.Instantiate(runtime.assets().Prefab("prefabs/wired"));
    copy.GetComponent<Linker>()->onPoke.Invoke();
    // The count starts at 0, Bump makes it 1 and Add with 10 makes it 11, so both calls ran once
    // and the argument arrived.
    EXPECT_EQ(copy.GetComponent<Linker>()->count, 11);
    EXPECT_FALSE(copy.FindChild("Lamp")->activeSelf());
}

TEST_F(ObjectModel, ScenesLoadByIndexAndNameAndKeptObjectsSurvive) {
    content.Write("scenes/One.json",
                  R"({"objects": [{"name": "Keeper", "components": [{"type": "Recorder", "tag": "k"}]},
                                                   {"name": "Local"}]})");
    content.Write("scenes/Two.json", R"({"objects": [{"name": "Other"}]})");
    // LoadScene takes an index into this list or the last part of a path: 0 loads scenes/One and
    // "Two" loads scenes/Two. A name not listed, or index 5 in a list of two, returns false.
    runtime.SetBuildScenes({"scenes/One", "scenes/Two"});
    ASSERT_TRUE(runtime.LoadScene(0));
    GameObject* keeper = runtime.activeScene()->FindRoot("Keeper");
    ASSERT_NE(keeper, nullptr);
    runtime.DontDestroyOnLoad(*keeper);
    Ref<GameObject> kept(keeper);
    Ref<GameObject> local(runtime.activeScene()->FindRoot("Local"));

    ASSERT_TRUE(runtime.LoadScene("Two"));
    EXPECT_EQ(runtime.activeScene()->name(), "Two");
    EXPECT_TRUE(kept);
    EXPECT_FALSE(local);
    EXPECT_NE(runtime.FindObjectOfType<Recorder>(), nullptr) << "found in the kept objects";
    EXPECT_FALSE(runtime.LoadScene("Three"));
    EXPECT_FALSE(runtime.LoadScene(5));
}

namespace {
// Needs no registration, because the test adds it by type and no JSON names it.
class Manager : public eng::Singleton<Manager> {};
}  // namespace

TEST_F(ObjectModel, SingletonFindsTheFirstActiveInstanceAndForgetsADestroyedOne) {
    EXPECT_EQ(Manager::instance(), nullptr);
    GameObject& first = runtime.CreateObject("First");
    Manager& a = first.AddComponent<Manager>();
    GameObject& second = runtime.CreateObject("Second");
    second.AddComponent<Manager>();
    // Adding a second manager does not displace the first; the second takes over only once the
    // first has been destroyed.
    EXPECT_EQ(Manager::instance(), &a);
    runtime.Destroy(&first);
    runtime.Step(0);
    EXPECT_EQ(Manager::instance(), second.GetComponent<Manager>());
}

// Colliders and particles take their placement in one walk: it must be the
// three single answers exactly, or contacts could begin a frame apart.
TEST_F(ObjectModel, WorldPoseIsThePositionRotationAndScaleToTheBit) {
    for (const int depth : {1, 2, 5, 40}) {
        GameObject* parent = nullptr;
        GameObject* leaf = nullptr;
        for (int i = 0; i < depth; ++i) {
            GameObject& object = runtime.CreateObject("Link");
            eng::Transform& t = object.transform();
            // Most of these values have no exact binary form, so working the pose out in another
            // order of operations would tend to show in the last bits.
            t.localPosition = {0.3f * float(i) - 1.7f, 2.1f / float(i + 3), 0.01f * float(i)};
            t.localRotation = float(i % 4) * 33.3f - 20;
            // Every third link mirrors x. That gives one mirror at depths 1 and 2, two at depth 5
            // (links 0 and 3) and fourteen at depth 40, so both odd and even counts are covered.
            t.localScale = {i % 3 == 0 ? -1.1f : 0.9f, 1.0f + 0.07f * float(i), 1};
            // Passing false keeps the local values just set; the world placement changes to follow
            // the parent.
            if (parent) object.SetParent(parent, false);
            parent = leaf = &object;
        }
        const eng::Transform& t = leaf->transform();
        const eng::Transform::Pose pose = t.WorldPose();
        const eng::Vec3 position = t.position();
        // EXPECT_EQ compares floats exactly, with no tolerance, though it takes 0 and -0 as equal.
        EXPECT_EQ(pose.position.x, position.x) << "depth " << depth;
        EXPECT_EQ(pose.position.y, position.y) << "depth " << depth;
        EXPECT_EQ(pose.position.z, position.z) << "depth " << depth;
        EXPECT_EQ(pose.rotation, t.rotation()) << "depth " << depth;
        EXPECT_EQ(pose.lossyScale.x, t.lossyScale().x) << "depth " << depth;
        EXPECT_EQ(pose.lossyScale.y, t.lossyScale().y) << "depth " << depth;
    }
}
