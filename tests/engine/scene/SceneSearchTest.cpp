#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneTestTypes.h"
#include "support/ContentFolder.h"

using eng::GameObject;

namespace {

// The search done the long way, every time: what a kept answer must equal.
Recorder* WalkFor(const GameObject& object, bool includeInactive) {
    if (!includeInactive && !object.activeSelf()) return nullptr;
    for (const auto& c : object.components()) {
        if (auto* r = dynamic_cast<Recorder*>(c.get())) return r;
    }
    for (const auto& child : object.children()) {
        if (Recorder* r = WalkFor(*child, includeInactive)) return r;
    }
    return nullptr;
}

Recorder* WalkScenes(eng::Runtime& runtime, bool includeInactive) {
    for (eng::Scene* scene : runtime.loadedScenes()) {
        for (const auto& root : scene->roots()) {
            if (Recorder* r = WalkFor(*root, includeInactive)) return r;
        }
    }
    return nullptr;
}

struct Tree {
    GameObject* first;   // no recorder
    GameObject* hidden;  // a recorder, switched off
    GameObject* found;   // the first active recorder, under a parent of its own
    GameObject* later;   // another recorder
};

struct SearchCase {
    const char* change;
    std::function<void(eng::Runtime&, Tree&)> apply;
};

const SearchCase kCases[] = {
    {"hide the found one's parent", [](eng::Runtime&, Tree& t) { t.found->parent()->SetActive(false); }},
    {"show the hidden one", [](eng::Runtime&, Tree& t) { t.hidden->SetActive(true); }},
    {"destroy the found one at the end of the frame",
     [](eng::Runtime& r, Tree& t) {
         r.Destroy(t.found);
         r.Step(0);
     }},
    {"destroy the found one now", [](eng::Runtime& r, Tree& t) { r.DestroyImmediate(t.found); }},
    {"destroy the hidden one now", [](eng::Runtime& r, Tree& t) { r.DestroyImmediate(t.hidden); }},
    {"give the first object a recorder", [](eng::Runtime&, Tree& t) { t.first->AddComponent<Recorder>(); }},
    {"move the found one under the hidden one", [](eng::Runtime&, Tree& t) { t.found->SetParent(t.hidden); }},
    {"move the later one under the first", [](eng::Runtime&, Tree& t) { t.later->SetParent(t.first); }},
    {"make the found one a root, last", [](eng::Runtime&, Tree& t) { t.found->SetParent(nullptr); }},
    {"copy the later one under the first", [](eng::Runtime& r, Tree& t) { r.Instantiate(*t.later, t.first); }},
    {"a new child of the first with a recorder",
     [](eng::Runtime& r, Tree& t) { r.CreateObject("new", t.first).AddComponent<Recorder>(); }},
    {"copy a template with a recorder under the first",
     [](eng::Runtime& r, Tree& t) {
         GameObject original("template");
         original.AddComponent<Recorder>();
         r.Instantiate(original, t.first);
     }},
    {"keep the found one's root over loads", [](eng::Runtime& r, Tree& t) { r.DontDestroyOnLoad(*t.found->parent()); }},
};

}  // namespace

// Searches keep their answer between changes; every kind of change to the
// trees must show in the next answer, as if it had walked the trees again.
TEST(SceneSearch, AKeptAnswerFollowsEveryChangeToTheTrees) {
    RegisterSceneTestTypes();
    for (const SearchCase& c : kCases) {
        SCOPED_TRACE(c.change);
        ContentFolder content;
        eng::Runtime runtime{{content.Root(), "", 1600, 740, true, 1}};
        Tree tree{};
        tree.first = &runtime.CreateObject("first");
        tree.hidden = &runtime.CreateObject("hidden");
        tree.hidden->AddComponent<Recorder>().tag = "hidden";
        tree.hidden->SetActive(false);
        GameObject& holder = runtime.CreateObject("holder");
        tree.found = &runtime.CreateObject("found", &holder);
        tree.found->AddComponent<Recorder>().tag = "found";
        tree.later = &runtime.CreateObject("later");
        tree.later->AddComponent<Recorder>().tag = "later";
        runtime.Step(0);

        for (const bool includeInactive : {false, true}) {
            ASSERT_EQ(runtime.FindObjectOfType<Recorder>(includeInactive), WalkScenes(runtime, includeInactive));
        }
        c.apply(runtime, tree);
        for (const bool includeInactive : {false, true}) {
            SCOPED_TRACE(includeInactive ? "inactive included" : "active only");
            EXPECT_EQ(runtime.FindObjectOfType<Recorder>(includeInactive), WalkScenes(runtime, includeInactive));
        }
    }
}

// An answer of none outlives removals, and gives way to anything that appears.
TEST(SceneSearch, NoneFoundLastsUntilSomethingMayBeFound) {
    RegisterSceneTestTypes();
    ContentFolder content;
    eng::Runtime runtime{{content.Root(), "", 1600, 740, true, 1}};
    GameObject& hidden = runtime.CreateObject("hidden");
    hidden.AddComponent<Recorder>();
    hidden.SetActive(false);
    GameObject& other = runtime.CreateObject("other");
    GameObject& parent = runtime.CreateObject("parent");
    parent.SetActive(false);
    GameObject& child = runtime.CreateObject("child", &parent);
    child.AddComponent<Recorder>();
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"destroy an unrelated object", [&] { runtime.DestroyImmediate(&other); }},
        {"hide what is hidden's parent already", [&] { child.SetActive(false); }},
        {"show the child again under its hidden parent", [&] { child.SetActive(true); }},
        {"move the child out to a root", [&] { child.SetParent(nullptr); }},
        {"hide it again", [&] { child.SetActive(false); }},
        {"show the first hidden one", [&] { hidden.SetActive(true); }},
    };
    EXPECT_EQ(runtime.FindObjectOfType<Recorder>(), nullptr);
    for (const auto& [change, apply] : steps) {
        SCOPED_TRACE(change);
        apply();
        for (const bool includeInactive : {false, true}) {
            EXPECT_EQ(runtime.FindObjectOfType<Recorder>(includeInactive), WalkScenes(runtime, includeInactive));
        }
    }
    EXPECT_EQ(runtime.FindObjectOfType<Recorder>(), hidden.GetComponent<Recorder>());
}

// The answers of one runtime never leak into another's.
TEST(SceneSearch, EachRuntimeAnswersFromItsOwnTrees) {
    RegisterSceneTestTypes();
    ContentFolder content;
    eng::Runtime first({content.Root(), "", 1600, 740, true, 1});
    eng::Runtime second({content.Root(), "", 1600, 740, true, 1});
    // Behaviours join the current runtime (the last made), so the one with a behaviour is the second.
    Recorder& recorder = second.CreateObject("a").AddComponent<Recorder>();
    first.CreateObject("b");
    EXPECT_EQ(second.FindObjectOfType<Recorder>(), &recorder);
    EXPECT_EQ(first.FindObjectOfType<Recorder>(), nullptr);
    EXPECT_EQ(second.FindObjectOfType<Recorder>(), &recorder);
}
