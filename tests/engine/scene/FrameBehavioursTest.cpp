#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/scene/Runtime.h"
#include "support/ContentFolder.h"

using eng::GameObject;

namespace {

// Notes its updates; its Update may run one action on the others first.
class Actor : public eng::Behaviour {
public:
    explicit Actor(std::string name, std::vector<std::string>& log) : name_(std::move(name)), log_(log) {}
    std::function<void()> onUpdate;

    void Update() override {
        log_.push_back(name_);
        if (auto act = std::move(onUpdate)) act();
    }

private:
    std::string name_;
    std::vector<std::string>& log_;
};

// A runtime of its own and the updates of its frames.
struct Stage {
    ContentFolder content;
    eng::Runtime runtime{{content.Root(), "", 1600, 740, true, 1}};
    std::vector<std::string> log;

    Actor& AddActor(const std::string& name, GameObject* parent = nullptr) {
        GameObject& object = runtime.CreateObject(name, parent);
        return static_cast<Actor&>(object.AddComponent(std::make_unique<Actor>(name, log)));
    }
    std::vector<std::string> Frame() {
        log.clear();
        runtime.Step(0);
        return log;
    }
};

std::vector<std::string>& CallLog() {
    static std::vector<std::string> log;
    return log;
}
// Updates through a private override; the next one inherits it.
class PrivateUpdater : public eng::Behaviour {
    void Update() override { CallLog().push_back(gameObject().name + ":Update"); }
};
class InheritedUpdater : public PrivateUpdater {};
class FixedAndLate : public eng::Behaviour {
public:
    void FixedUpdate() override { CallLog().push_back("FixedAndLate:Fixed"); }
    void LateUpdate() override { CallLog().push_back("FixedAndLate:Late"); }
};

}  // namespace

// The frame skips calls a type leaves to Behaviour; the overridden ones keep
// their wake order however the override is reached.
TEST(FrameBehaviours, OverriddenCallsRunInWakeOrderHoweverTheOverrideIsReached) {
    static_assert(eng::Behaviour::EngineCallsOf<InheritedUpdater>() == eng::Component::kUpdate);
    Stage t;
    t.runtime.CreateObject("Late").AddComponent<FixedAndLate>();
    t.runtime.CreateObject("Own").AddComponent<PrivateUpdater>();
    t.runtime.CreateObject("Idle").AddComponent<eng::Behaviour>();
    t.runtime.CreateObject("Inherited").AddComponent<InheritedUpdater>();
    int framesWithAFixedStep = 0;
    for (int frame = 0; frame < 3; ++frame) {
        CallLog().clear();
        t.runtime.Step(0);
        if (std::erase(CallLog(), "FixedAndLate:Fixed")) ++framesWithAFixedStep;
        EXPECT_EQ(CallLog(), (std::vector<std::string>{"Own:Update", "Inherited:Update", "FixedAndLate:Late"}));
    }
    EXPECT_GT(framesWithAFixedStep, 0);
}

// What one behaviour does to another in its Update, and which updates the
// frame runs then: the frame visits, in the order they woke, those active
// and enabled when their turn comes, never one that woke during the frame.
TEST(FrameBehaviours, UpdatesFollowChangesMadeDuringTheFrame) {
    struct Case {
        const char* what;
        std::function<void(Actor& a, Actor& b, Actor& c, Stage& t)> arrange;  // before the frame
        std::function<void(Actor& a, Actor& b, Actor& c, Stage& t)> inA;      // run by a's Update
        std::vector<std::string> thisFrame, nextFrame;
    };
    const std::vector<Case> cases = {
        {"a disables c", nullptr, [](Actor&, Actor&, Actor& c, auto&) { c.SetEnabled(false); }, {"a", "b"}, {"a", "b"}},
        {"a enables c, who was off",
         [](Actor&, Actor&, Actor& c, auto&) { c.SetEnabled(false); },
         [](Actor&, Actor&, Actor& c, auto&) { c.SetEnabled(true); },
         {"a", "b", "c"},
         {"a", "b", "c"}},
        {"a hides b's object",
         nullptr,
         [](Actor&, Actor& b, Actor&, auto&) { b.gameObject().SetActive(false); },
         {"a", "c"},
         {"a", "c"}},
        {"a destroys b at once",
         nullptr,
         [](Actor&, Actor& b, Actor&, Stage& t) { t.runtime.DestroyImmediate(&b.gameObject()); },
         {"a", "c"},
         {"a", "c"}},
        {"a disables itself and b",
         nullptr,
         [](Actor& a, Actor& b, Actor&, auto&) {
             a.SetEnabled(false);
             b.SetEnabled(false);
         },
         {"a", "c"},
         {"c"}},
        {"a adds d: d starts next frame",
         nullptr,
         [](Actor&, Actor&, Actor&, Stage& t) { t.AddActor("d"); },
         {"a", "b", "c"},
         {"a", "b", "c", "d"}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        Stage t;
        Actor& a = t.AddActor("a");
        Actor& b = t.AddActor("b");
        Actor& c = t.AddActor("c");
        t.Frame();  // every Start is behind us
        if (test.arrange) test.arrange(a, b, c, t);
        a.onUpdate = [&] { test.inA(a, b, c, t); };
        EXPECT_EQ(t.Frame(), test.thisFrame);
        EXPECT_EQ(t.Frame(), test.nextFrame);
    }
}

TEST(FrameBehaviours, LaterBehaviourEnablingAnEarlierOneWaitsForTheNextFrame) {
    Stage t;
    Actor& a = t.AddActor("a");
    Actor& b = t.AddActor("b");
    t.Frame();
    a.SetEnabled(false);
    b.onUpdate = [&] { a.SetEnabled(true); };
    EXPECT_EQ(t.Frame(), (std::vector<std::string>{"b"}));
    EXPECT_EQ(t.Frame(), (std::vector<std::string>{"a", "b"}));
}

TEST(FrameBehaviours, SwitchedOffTreesLeaveTheFrame) {
    Stage t;
    eng::Runtime& runtime = t.runtime;
    const size_t before = runtime.frameBehaviourCount();
    GameObject& room = runtime.CreateObject("Room");
    for (int i = 0; i < 50; ++i)
        t.AddActor("part", &room);
    EXPECT_EQ(runtime.frameBehaviourCount(), before + 50);
    room.SetActive(false);
    EXPECT_EQ(runtime.frameBehaviourCount(), before);
    EXPECT_TRUE(t.Frame().empty());
    room.SetActive(true);
    EXPECT_EQ(runtime.frameBehaviourCount(), before + 50);
    EXPECT_EQ(t.Frame().size(), 50u);
    runtime.Destroy(&room);
    runtime.Step(0);
    EXPECT_EQ(runtime.frameBehaviourCount(), before);
}

// Two runtimes (a test after another, a tool beside the game) never see
// each other's cameras or lights, and a light switched off goes from the
// list of the runtime it woke in.
TEST(FrameBehaviours, KindListsBelongToTheirRuntime) {
    Stage t;
    eng::Runtime& runtime = t.runtime;
    GameObject& lamp = runtime.CreateObject("Lamp");
    eng::Light2D& light = lamp.AddComponent<eng::Light2D>();
    runtime.CreateObject("Camera").AddComponent<eng::Camera>();
    ASSERT_EQ(eng::Light2D::Live().size(), 1u);
    {
        ContentFolder other;
        eng::Runtime second({other.Root(), "", 1600, 740, true, 1});
        EXPECT_TRUE(eng::Light2D::Live().empty());
        EXPECT_EQ(eng::Camera::main(), nullptr);
        light.Turn(false);
        EXPECT_TRUE(runtime.live().Of<eng::Light2D>().empty());
        light.Turn(true);
        EXPECT_TRUE(eng::Light2D::Live().empty());
    }
    EXPECT_EQ(runtime.live().Of<eng::Light2D>().size(), 1u);
}

namespace {

// Counts its Starts and notes whether each Update came after one.
class StartNoter : public eng::Behaviour {
public:
    int starts = 0;
    int updatesBeforeStart = 0;
    int updates = 0;
    void Start() override { ++starts; }
    void Update() override {
        ++updates;
        if (starts == 0) ++updatesBeforeStart;
    }
};

}  // namespace

// Frames with nothing new to start skip the search for one; whatever way a
// behaviour comes in, it still gets its one Start before its first Update.
TEST(FrameBehaviours, EveryBehaviourStartsOnceHoweverItComesIn) {
    struct Case {
        const char* what;
        std::function<StartNoter&(Stage& t)> bring;  // after some steady frames
    };
    const Case cases[] = {
        {"added to a live object",
         [](Stage& t) -> StartNoter& { return t.runtime.CreateObject("n").AddComponent<StartNoter>(); }},
        {"switched off and on before its first frame",
         [](Stage& t) -> StartNoter& {
             StartNoter& n = t.runtime.CreateObject("n").AddComponent<StartNoter>();
             n.SetEnabled(false);
             n.SetEnabled(true);
             return n;
         }},
        {"hidden before its first frame, shown two frames later",
         [](Stage& t) -> StartNoter& {
             GameObject& object = t.runtime.CreateObject("n");
             StartNoter& n = object.AddComponent<StartNoter>();
             object.SetActive(false);
             t.Frame();
             t.Frame();
             object.SetActive(true);
             return n;
         }},
        {"woken inside a hidden parent, then shown",
         [](Stage& t) -> StartNoter& {
             GameObject& parent = t.runtime.CreateObject("p");
             parent.SetActive(false);
             StartNoter& n = t.runtime.CreateObject("n", &parent).AddComponent<StartNoter>();
             parent.SetActive(true);
             return n;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage t;
        StartNoter& early = t.runtime.CreateObject("early").AddComponent<StartNoter>();
        for (int i = 0; i < 3; ++i)
            t.Frame();
        StartNoter& late = c.bring(t);
        for (int i = 0; i < 3; ++i)
            t.Frame();
        EXPECT_EQ(early.starts, 1);
        EXPECT_EQ(late.starts, 1);
        EXPECT_EQ(late.updatesBeforeStart, 0);
        EXPECT_GE(late.updates, 1);
    }
}
