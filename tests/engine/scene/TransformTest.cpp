/*
 * Checks that world placements kept between asks match, to the bit, ones worked out from nothing.
 * The pattern is to build a four-link chain, ask every link for its pose so that there is
 * something to go stale, make a change, then ask again. The expected values come from new objects
 * given the same local fields along the same parents. Most changes write those fields directly, so
 * a stale pose has to be noticed at the next ask.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <vector>

#include "engine/scene/Runtime.h"
#include "support/ContentFolder.h"

using eng::GameObject;
using eng::Transform;
using eng::Vec2;
using eng::Vec3;

namespace {

// Placements are kept between asks and checked against the local fields
// they came from: every way a pose can go stale must show in the answers.
class TransformKeptPose : public ::testing::Test {
protected:
    ContentFolder content;
    eng::Runtime runtime{{content.Root(), "", 1600, 740, true, 1}};

    // root - a - b - leaf, and a spare root to move things under.
    std::vector<GameObject*> BuildChain() {
        std::vector<GameObject*> chain;
        for (int i = 0; i < 4; ++i) {
            GameObject& object = runtime.CreateObject("Link" + std::to_string(i));
            Transform& t = object.transform();
            t.localPosition = {0.7f * float(i) - 1.3f, 1.9f / float(i + 2), 0.25f * float(i)};
            t.localRotation = float(i) * 17.5f - 10;
            // Odd links mirror x, so links 1 to 3 lie at or below a mirror, and at the leaf the
            // two mirrors combine.
            t.localScale = {i % 2 ? -1.2f : 0.8f, 1.0f + 0.1f * float(i), 1};
            if (!chain.empty()) object.SetParent(chain.back(), false);
            chain.push_back(&object);
        }
        return chain;
    }

    // The same locals along the same parents, in objects never asked before.
    GameObject& FreshCopyOfTheWayUp(const GameObject& object) {
        // Gathered from the object up to its root and then read backwards, so that each copy's
        // parent exists before the copy is attached. The last copy made stands for the object
        // asked about.
        std::vector<const GameObject*> way;
        for (const GameObject* o = &object; o; o = o->parent())
            way.push_back(o);
        GameObject* parent = nullptr;
        for (auto it = way.rbegin(); it != way.rend(); ++it) {
            GameObject& copy = runtime.CreateObject("Fresh");
            const Transform& from = (*it)->transform();
            copy.transform().localPosition = from.localPosition;
            copy.transform().localRotation = from.localRotation;
            copy.transform().localScale = from.localScale;
            // False keeps the copied local values as they are, which the comparison depends on.
            if (parent) copy.SetParent(parent, false);
            parent = &copy;
        }
        return *parent;
    }

    // The results are thrown away; asking is what makes each link keep a pose for the next change
    // to invalidate.
    static void AskEverything(const std::vector<GameObject*>& chain) {
        for (const GameObject* o : chain)
            (void)o->transform().WorldPose();
    }

    // Comparing bytes tells 0 from -0, which == does not.
    static bool Same(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

    void ExpectAnswersOfAFreshTree(const GameObject& object, const std::string& what) {
        const Transform& t = object.transform();
        // Built at the time of the call, so it reflects the local fields as they stand after the
        // change.
        const Transform& fresh = FreshCopyOfTheWayUp(object).transform();
        const Vec3 p = t.position(), q = fresh.position();
        EXPECT_TRUE(Same(p.x, q.x) && Same(p.y, q.y) && Same(p.z, q.z))
            << what << ": " << p.x << "," << p.y << " vs " << q.x << "," << q.y;
        EXPECT_TRUE(Same(t.rotation(), fresh.rotation())) << what;
        EXPECT_TRUE(Same(t.lossyScale().x, fresh.lossyScale().x) && Same(t.lossyScale().y, fresh.lossyScale().y))
            << what;
        const Vec2 a = t.TransformPoint({0.5f, -2}), b = fresh.TransformPoint({0.5f, -2});
        EXPECT_TRUE(Same(a.x, b.x) && Same(a.y, b.y)) << what;
        const Vec2 c = t.InverseTransformPoint({3, 1}), d = fresh.InverseTransformPoint({3, 1});
        EXPECT_TRUE(Same(c.x, d.x) && Same(c.y, d.y)) << what;
        // Compared with the object's own single answers, which were matched to the fresh tree
        // above.
        const Transform::Pose pose = t.WorldPose();
        EXPECT_TRUE(Same(pose.position.x, p.x) && Same(pose.rotation, t.rotation())) << what;
    }
};

}  // namespace

TEST_F(TransformKeptPose, EveryChangeAboveOrAtAnObjectShowsInItsNextAnswers) {
    struct Case {
        const char* what;
        std::function<void(std::vector<GameObject*>&, GameObject& spare)> change;
    };
    const std::vector<Case> cases{
        {"root moved", [](auto& c, auto&) { c[0]->transform().localPosition.x += 0.5f; }},
        {"root depth", [](auto& c, auto&) { c[0]->transform().localPosition.z = -3; }},
        {"middle turned", [](auto& c, auto&) { c[1]->transform().localRotation = 90; }},
        {"middle scaled", [](auto& c, auto&) { c[2]->transform().localScale.y = -0.5f; }},
        {"leaf moved",
         [](auto& c, auto&) {
             c[3]->transform().localPosition = {4, 5, 6};
         }},
        {"root turned from 0 to -0",
         [](auto& c, auto&) {
             // The poses are asked for while the rotation is 0, so that is the value they are kept
             // under. 0 == -0 holds, so a check with == would see no change, though the sign can
             // carry into the results.
             c[0]->transform().localRotation = 0;
             AskEverything(c);
             c[0]->transform().localRotation = -0.0f;
         }},
        {"parent of a turned root set to 0",
         [](auto& c, auto&) {
             c[0]->transform().localRotation = 0;
             c[0]->transform().localScale = {1, 1, 1};
         }},
        {"middle moved under the spare", [](auto& c, auto& spare) { c[1]->SetParent(&spare, false); }},
        {"middle moved under the spare, staying put", [](auto& c, auto& spare) { c[2]->SetParent(&spare, true); }},
        {"leaf made a root", [](auto& c, auto&) { c[3]->SetParent(nullptr, false); }},
        {"SetPosition on the middle",
         [](auto& c, auto&) {
             c[1]->transform().SetPosition({-2, 7, 1});
         }},
        {"spare moved after taking the middle",
         [](auto& c, auto& spare) {
             // Asking between the move and the next change makes the poses be kept under the new
             // parent. Moving the spare must then reach links that were not its children when the
             // chain was built.
             c[1]->SetParent(&spare, false);
             AskEverything(c);
             spare.transform().localPosition.y = 9;
         }},
    };
    for (const Case& test : cases) {
        std::vector<GameObject*> chain = BuildChain();
        GameObject& spare = runtime.CreateObject("Spare");
        spare.transform().localPosition = {10, -4, 2};
        spare.transform().localRotation = 30;
        (void)spare.transform().WorldPose();
        AskEverything(chain);
        test.change(chain, spare);
        // Links above the change are checked as well, since their answers must stay right too.
        for (size_t i = 0; i < chain.size(); ++i)
            ExpectAnswersOfAFreshTree(*chain[i], std::string(test.what) + ", link " + std::to_string(i));
    }
}

TEST_F(TransformKeptPose, ACopyAndAReplacedParentWorkTheirOwnPosesOut) {
    std::vector<GameObject*> chain = BuildChain();
    AskEverything(chain);
    // The copy's links are other objects: moving the copy leaves the original.
    GameObject& copy = runtime.Instantiate(*chain[1]);
    copy.transform().localPosition = {-8, 3, 0};
    // The path starts below the copy of Link1, so it names the two links beneath it.
    GameObject* copiedLeaf = copy.FindPath("Link2/Link3");
    ASSERT_NE(copiedLeaf, nullptr);
    ExpectAnswersOfAFreshTree(*copiedLeaf, "copied leaf");
    ExpectAnswersOfAFreshTree(*chain[3], "original leaf");

    // A parent destroyed and another made, perhaps at the same address.
    GameObject& leaf = *chain[3];
    // Detached first, because destroying the root takes the whole tree under it. After that call
    // the pointers to the first three links must not be used.
    leaf.SetParent(nullptr, false);
    runtime.DestroyImmediate(chain[0]);
    for (int i = 0; i < 8; ++i) {
        GameObject& parent = runtime.CreateObject("Again");
        // Each round has a different x, so a pose left over from the previous parent would be off
        // by 1.
        parent.transform().localPosition = {float(i), 1, 0};
        leaf.SetParent(&parent, false);
        ExpectAnswersOfAFreshTree(leaf, "under a new parent " + std::to_string(i));
        leaf.SetParent(nullptr, false);
        runtime.DestroyImmediate(&parent);
    }
}

TEST_F(TransformKeptPose, AStillScopeTrustsOnlyWhileItIsOpen) {
    std::vector<GameObject*> chain = BuildChain();
    const Transform& leaf = chain[3]->transform();
    {
        const Transform::StillScope still;
        {
            // Scopes can nest, and the end of the inner one must not end the outer one.
            const Transform::StillScope inner;
            (void)leaf.WorldPose();
        }
        // Closing the inner one closes nothing: the outer still trusts.
        (void)leaf.position();
    }
    // The leaf's pose was asked for inside the scope and its root moves only after it closed, so
    // the next ask has to see the move.
    chain[0]->transform().localPosition.x -= 2;
    ExpectAnswersOfAFreshTree(*chain[3], "moved after the scope");
    // Moved between two scopes: the next one checks again.
    chain[1]->transform().localRotation = 45;
    Vec3 inScope;
    {
        const Transform::StillScope again;
        // Read inside the scope but compared after it, because building the fresh copy writes
        // local fields and nothing should move while a scope is open.
        inScope = leaf.position();
    }
    const Vec3 fresh = FreshCopyOfTheWayUp(*chain[3]).transform().position();
    EXPECT_TRUE(Same(inScope.x, fresh.x) && Same(inScope.y, fresh.y) && Same(inScope.z, fresh.z));
}
