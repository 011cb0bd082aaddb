/*
 * Checks FindObjectOfType, which keeps its answers between changes, against a plain walk of the
 * loaded scenes. A table lists changes to a small fixed tree; for each case the main test builds
 * that tree in a new runtime, searches once so that there is an answer to go stale, then applies
 * the steps and compares after each one. Both search modes are compared, active only and inactive
 * included, since a change may affect just one. Further tests cover an answer of none, two
 * runtimes side by side, and a search made from a callback during teardown. Tree order matters
 * throughout, because the first match wins.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/scene/Runtime.h"
#include "engine/scene/SceneTestTypes.h"
#include "support/ContentFolder.h"

using eng::GameObject;

namespace {

// The search done the long way, every time: what a kept answer must equal.
Recorder* WalkFor(const GameObject& object, bool includeInactive) {
    // The object's own flag is enough here: the walk starts at the roots and turns back at the
    // first inactive object, so nothing below a hidden parent is reached.
    if (!includeInactive && !object.activeSelf()) return nullptr;
    // An object's own components come before its children, and children are taken in order, so the
    // result is the first match depth first. Whether a component is enabled plays no part.
    for (const auto& c : object.components()) {
        if (auto* r = dynamic_cast<Recorder*>(c.get())) return r;
    }
    for (const auto& child : object.children()) {
        if (Recorder* r = WalkFor(*child, includeInactive)) return r;
    }
    return nullptr;
}

Recorder* WalkScenes(eng::Runtime& runtime, bool includeInactive) {
    // Scenes are taken in the order loadedScenes gives, so moving a root to another scene can
    // change which recorder comes first.
    for (eng::Scene* scene : runtime.loadedScenes()) {
        for (const auto& root : scene->roots()) {
            if (Recorder* r = WalkFor(*root, includeInactive)) return r;
        }
    }
    return nullptr;
}

// The roots stand in the order first, hidden, found's parent, later. At the start the active-only
// answer is therefore found's recorder, and with inactive objects included it is hidden's. The
// pointers are plain, so once a step has destroyed an object, later steps of that case must not
// use its pointer.
struct Tree {
    GameObject* first;   // no recorder
    GameObject* hidden;  // a recorder, switched off
    GameObject* found;   // the first active recorder, under a parent of its own
    GameObject* later;   // another recorder
};

using Change = std::function<void(eng::Runtime&, Tree&)>;

// One change, or several with a search after each (so an answer is kept between them).
struct SearchCase {
    const char* change;
    // Both searches run after each step, so a later step always meets answers that were stored or
    // confirmed just before it.
    std::vector<Change> steps;
};

// A new child of the first object: it comes before the found one in tree order.
GameObject& NewChild(eng::Runtime& r, Tree& t, const char* name) {
    // The new child goes to the end of the list, which is why later steps can fetch it with
    // children().back().
    return r.CreateObject(name, t.first);
}

// Each case starts from a newly built tree, so cases do not depend on one another; only the steps
// within a case do.
const SearchCase kCases[] = {
    {"hide the found one's parent", {[](eng::Runtime&, Tree& t) { t.found->parent()->SetActive(false); }}},
    {"show the hidden one", {[](eng::Runtime&, Tree& t) { t.hidden->SetActive(true); }}},
    {"destroy the found one at the end of the frame", {[](eng::Runtime& r, Tree& t) {
         // Destroy alone leaves the object in place until the frame ends, so the step belongs to
         // the same change.
         r.Destroy(t.found);
         r.Step(0);
     }}},
    {"destroy the found one now", {[](eng::Runtime& r, Tree& t) { r.DestroyImmediate(t.found); }}},
    {"destroy the hidden one now", {[](eng::Runtime& r, Tree& t) { r.DestroyImmediate(t.hidden); }}},
    {"give the first object a recorder", {[](eng::Runtime&, Tree& t) { t.first->AddComponent<Recorder>(); }}},
    {"move the found one under the hidden one", {[](eng::Runtime&, Tree& t) { t.found->SetParent(t.hidden); }}},
    {"move the later one under the first", {[](eng::Runtime&, Tree& t) { t.later->SetParent(t.first); }}},
    {"make the found one a root, last", {[](eng::Runtime&, Tree& t) { t.found->SetParent(nullptr); }}},
    {"copy the later one under the first", {[](eng::Runtime& r, Tree& t) { r.Instantiate(*t.later, t.first); }}},
    {"a new child of the first with a recorder",
     {[](eng::Runtime& r, Tree& t) { r.CreateObject("new", t.first).AddComponent<Recorder>(); }}},
    {"copy a template with a recorder under the first", {[](eng::Runtime& r, Tree& t) {
         // This object lives on the stack and is in no scene, so the walk cannot reach it. It is
         // gone when the lambda returns, and the answer has to be the recorder in the copy.
         GameObject original("template");
         original.AddComponent<Recorder>();
         r.Instantiate(original, t.first);
     }}},
    {"keep the found one's root over loads",
     {[](eng::Runtime& r, Tree& t) { r.DontDestroyOnLoad(*t.found->parent()); }}},
    {"an empty child of the first, then a recorder on it (before the found one)",
     {[](eng::Runtime& r, Tree& t) { NewChild(r, t, "new"); },
      [](eng::Runtime&, Tree& t) { t.first->children().back()->AddComponent<Recorder>(); }}},
    {"a recorder deep in a copy under the first, before the found one", {[](eng::Runtime& r, Tree& t) {
         // The recorder sits two levels below the copied root, so a search that looked only at the
         // top of a newly added tree would miss it.
         GameObject original("template");
         GameObject& inner = original.AdoptChild(std::make_unique<GameObject>("inner"));
         inner.AdoptChild(std::make_unique<GameObject>("deep")).AddComponent<Recorder>();
         r.Instantiate(original, t.first);
     }}},
    {"a recorder under a hidden child of the first, shown by showing its parent",
     {[](eng::Runtime& r, Tree& t) { NewChild(r, t, "box").SetActive(false); },
      [](eng::Runtime& r, Tree& t) {
          // With inactive objects included, this recorder wins at once, as it comes before
          // hidden's in tree order. The active-only answer stays with the found one until the next
          // step shows the box.
          r.CreateObject("inside", t.first->children().back().get()).AddComponent<Recorder>();
      },
      [](eng::Runtime&, Tree& t) { t.first->children().back()->SetActive(true); }}},
    {"a recorder on a hidden object, then shown",
     {[](eng::Runtime& r, Tree& t) { NewChild(r, t, "off").SetActive(false); },
      [](eng::Runtime&, Tree& t) { t.first->children().back()->AddComponent<Recorder>(); },
      [](eng::Runtime&, Tree& t) { t.first->children().back()->SetActive(true); }}},
    {"a recorder under the hidden one's new child, then the hidden one shown",
     {[](eng::Runtime& r, Tree& t) { r.CreateObject("under", t.hidden).AddComponent<Recorder>(); },
      [](eng::Runtime&, Tree& t) { t.hidden->SetActive(true); }}},
    {"a grown object destroyed now, then its place grows again",
     {[](eng::Runtime& r, Tree& t) { NewChild(r, t, "gone"); },
      [](eng::Runtime& r, Tree& t) { r.DestroyImmediate(t.first->children().back().get()); },
      [](eng::Runtime& r, Tree& t) { NewChild(r, t, "again").AddComponent<Recorder>(); }}},
    {"a grown object whose recorder moves out before it is destroyed",
     {[](eng::Runtime& r, Tree& t) { r.CreateObject("box", t.later).AddComponent<Recorder>(); },
      [](eng::Runtime& r, Tree& t) {
          // The box already holds a recorder from the first step. The object named keep is made
          // inside it and then moved out, so destroying the box must remove the box's recorder but
          // leave keep's, which now comes first in both modes.
          GameObject* box = t.later->children().back().get();
          GameObject& keep = r.CreateObject("keep", box);
          keep.AddComponent<Recorder>();
          keep.SetParent(t.first);
          r.DestroyImmediate(box);
      }}},
    {"a grown object destroyed at the end of the frame, with the found one",
     {[](eng::Runtime& r, Tree& t) { r.CreateObject("doomed", t.found).AddComponent<Recorder>(); },
      [](eng::Runtime& r, Tree& t) {
          // Destroying the parent takes the found recorder and the doomed one below it together.
          // That leaves later's recorder as the active answer and hidden's when inactive objects
          // count.
          r.Destroy(t.found->parent());
          r.Step(0);
      }}},
    {"a recorder before the found one, then more growths than are remembered", {[](eng::Runtime& r, Tree& t) {
         // This recorder is the right answer, and it is added before all the filler. The loop then
         // makes kRemembered + 1 objects, so the record of this early growth cannot still be among
         // the remembered ones.
         NewChild(r, t, "early").AddComponent<Recorder>();
         for (uint64_t i = 0; i <= eng::TreeVersion::kRemembered; ++i)
             r.CreateObject("filler", t.later);
     }}},
    {"a recorder before the found one hidden, then shown among many growths",
     {[](eng::Runtime&, Tree& t) { t.first->SetActive(false); },
      [](eng::Runtime&, Tree& t) { t.first->AddComponent<Recorder>(); },
      [](eng::Runtime& r, Tree& t) {
          // Showing the object comes first and kRemembered - 2 creations follow, so the loop by
          // itself stays under the limit that the case above passes. The constant must be at least
          // 2, or the unsigned comparison would wrap to a huge count.
          t.first->SetActive(true);
          for (uint64_t i = 0; i < eng::TreeVersion::kRemembered - 2; ++i)
              r.CreateObject("filler", t.later);
      }}},
    // Removals elsewhere keep the answer; these check it is kept only while it is still there.
    {"removals elsewhere, then the found one hidden",
     {[](eng::Runtime& r, Tree& t) { r.DestroyImmediate(t.first); },
      [](eng::Runtime&, Tree& t) { t.later->SetActive(false); },
      [](eng::Runtime&, Tree& t) { t.found->SetActive(false); }}},
    {"the found one's parent hidden, then shown again",
     {[](eng::Runtime&, Tree& t) { t.found->parent()->SetActive(false); },
      [](eng::Runtime&, Tree& t) { t.found->parent()->SetActive(true); }}},
    {"the found one's parent moved under the hidden one, then a removal elsewhere",
     {[](eng::Runtime&, Tree& t) { t.found->parent()->SetParent(t.hidden); },
      [](eng::Runtime& r, Tree& t) { r.DestroyImmediate(t.first); },
      [](eng::Runtime&, Tree& t) { t.hidden->SetActive(true); }}},
    {"the later one destroyed at the end of the frame, then the found one's parent",
     {[](eng::Runtime& r, Tree& t) {
          // This removal leaves the found answer standing. The next step removes that one too,
          // after which the active-only search must give null while the inclusive one still gives
          // hidden's recorder.
          r.Destroy(t.later);
          r.Step(0);
      },
      [](eng::Runtime& r, Tree& t) { r.DestroyImmediate(t.found->parent()); }}},
    {"the found one's root kept over loads, then the scene's recorders destroyed",
     {[](eng::Runtime& r, Tree& t) { r.DontDestroyOnLoad(*t.found->parent()); },
      [](eng::Runtime& r, Tree& t) { r.DestroyImmediate(t.hidden); },
      [](eng::Runtime& r, Tree& t) { r.DestroyImmediate(t.later); }}},
};

// Filled in during the teardown and read after it. Both start as null, so finding the survivor in
// walked also proves that the callback ran.
struct Answers {
    Recorder* kept = nullptr;
    Recorder* walked = nullptr;
};

// Asks while its tree is being torn down: the tree is out of its scene by then.
class SearchOnDisable : public eng::Behaviour {
public:
    // Must be set before the object is disabled, since OnDisable writes through it, and its target
    // must live until then.
    Answers* into = nullptr;
    void OnDisable() override {
        eng::Runtime& runtime = eng::Runtime::Current();
        into->kept = runtime.FindObjectOfType<Recorder>();
        into->walked = WalkScenes(runtime, false);
    }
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
        // Creation order becomes root order, and the cases rely on it: whatever goes under first
        // precedes both other recorders, and later comes last.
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

        // Besides checking the starting point, this first ask stores an answer for each mode.
        // Without it the first step would have nothing stale to expose.
        for (const bool includeInactive : {false, true}) {
            ASSERT_EQ(runtime.FindObjectOfType<Recorder>(includeInactive), WalkScenes(runtime, includeInactive));
        }
        for (size_t step = 0; step < c.steps.size(); ++step) {
            c.steps[step](runtime, tree);
            // A change can move one answer and not the other. Showing the hidden object turns the
            // active-only answer from found to hidden, while the inclusive answer was hidden's
            // already.
            for (const bool includeInactive : {false, true}) {
                SCOPED_TRACE(testing::Message() << "after step " << step + 1
                                                << (includeInactive ? ", inactive included" : ", active only"));
                EXPECT_EQ(runtime.FindObjectOfType<Recorder>(includeInactive), WalkScenes(runtime, includeInactive));
            }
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
    // The child is created after its parent was hidden, so its recorder is added in a tree that is
    // already inactive. Both recorders are thus out of sight, one by its own flag and one by its
    // parent's.
    parent.SetActive(false);
    GameObject& child = runtime.CreateObject("child", &parent);
    child.AddComponent<Recorder>();
    // Unlike the table's cases, these steps build on each other. The active-only answer stays null
    // for three steps, becomes the child's recorder once it is a root, returns to null, and ends
    // as hidden's. With inactive objects included it is hidden's all along.
    const std::pair<const char*, std::function<void()>> steps[] = {
        {"destroy an unrelated object", [&] { runtime.DestroyImmediate(&other); }},
        {"hide what is hidden's parent already", [&] { child.SetActive(false); }},
        {"show the child again under its hidden parent", [&] { child.SetActive(true); }},
        {"move the child out to a root", [&] { child.SetParent(nullptr); }},
        {"hide it again", [&] { child.SetActive(false); }},
        {"show the first hidden one", [&] { hidden.SetActive(true); }},
    };
    // Stores the answer of none that the following steps must keep or replace.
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
    // Asked again on purpose: if the null just found for the other runtime had replaced this one's
    // answer, it would show here.
    EXPECT_EQ(second.FindObjectOfType<Recorder>(), &recorder);
}

// A kept answer in a tree that is leaving its scene is no answer any more,
// though it still lives and looks active to the tree's own callbacks.
TEST(SceneSearch, AnAnswerInATreeBeingDestroyedGivesWay) {
    RegisterSceneTestTypes();
    ContentFolder content;
    eng::Runtime runtime{{content.Root(), "", 1600, 740, true, 1}};
    GameObject& doomed = runtime.CreateObject("doomed");
    doomed.AddComponent<Recorder>();
    Recorder& survivor = runtime.CreateObject("later").AddComponent<Recorder>();
    // Makes the doomed recorder the kept answer. If this failed, the search during teardown would
    // have nothing out of date to give up, so the test stops.
    ASSERT_EQ(runtime.FindObjectOfType<Recorder>(), doomed.GetComponent<Recorder>());
    Answers answers;
    runtime.CreateObject("asker", &doomed).AddComponent<SearchOnDisable>().into = &answers;
    // The immediate form runs OnDisable inside this call, so both answers are filled in when it
    // returns.
    runtime.DestroyImmediate(&doomed);
    EXPECT_EQ(answers.walked, &survivor);
    EXPECT_EQ(answers.kept, answers.walked);
}
