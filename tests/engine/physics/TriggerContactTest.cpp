/*
 * Checks when trigger calls are sent, to whom and in what order. Behaviours on the objects append
 * each call to one shared list, and a test compares that list with the expected sequence after
 * stepping the runtime. The physics system is hooked in after each fixed step, while disabling or
 * destroying something can add calls outside a step. Because the sequences are compared whole, the
 * order in which colliders and behaviours are added matters.
 */
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/TriggerRelay.h"

using eng::Collider;
using eng::GameObject;
using Lines = std::vector<std::string>;

namespace {

// One list for all behaviours keeps the calls of different objects in the order they happened. It
// outlives each test, so the fixture clears it before use.
Lines& Log() {
    static Lines lines;
    return lines;
}

// Writes "Tag:Call(Other)" for every trigger call it gets.
class ContactLog : public eng::Behaviour {
public:
    std::string tag;
    void OnTriggerEnter(Collider& other) override { Note("Enter", other); }
    void OnTriggerStay(Collider& other) override { Note("Stay", other); }
    void OnTriggerExit(Collider& other) override { Note("Exit", other); }

private:
    void Note(const char* call, Collider& other) {
        Log().push_back(tag + ":" + call + "(" + other.gameObject().name + ")");
    }
};

// Destroys whatever enters, at once.
class Crusher : public eng::Behaviour {
public:
    void OnTriggerEnter(Collider& other) override { eng::Runtime::Current().DestroyImmediate(&other.gameObject()); }
};

// Hears only stays, through a private override; one more inherits it.
class StayCounter : public eng::Behaviour {
public:
    int stays = 0;

private:
    // Private here, so a check that names the method from outside could not see it; the engine
    // still has to call it.
    void OnTriggerStay(Collider&) override { ++stays; }
};
class InheritedStayCounter : public StayCounter {};

class TriggerContacts : public PhysicsTestScene {
protected:
    TriggerContacts() {
        Log().clear();
        // The runtime belongs to the base class and outlives the system declared here, so the
        // destructor must unhook the system before it is destroyed.
        runtime.AddSystem(eng::FrameStage::AfterFixedStep, &system);
    }
    ~TriggerContacts() override { runtime.RemoveSystem(&system); }

    ContactLog& Watch(GameObject& object, const char* tag = nullptr) {
        auto log = std::make_unique<ContactLog>();
        // The tag can differ from the object's name, which tells two logs on one object apart.
        log->tag = tag ? tag : object.name;
        return static_cast<ContactLog&>(object.AddComponent(std::move(log)));
    }
    GameObject& Zone(const char* name, eng::Vec2 at) {
        // Half sizes of 1 for a zone and 0.5 for a body mean that the two overlap while their
        // centres are less than 1.5 apart along an axis.
        GameObject& zone = Box(name, at, {2, 2}, kTrigger, true).gameObject();
        Watch(zone);
        return zone;
    }
    GameObject& Body(const char* name, eng::Vec2 at, int layer = kPlayer) {
        GameObject& body = Box(name, at, {1, 1}, layer).gameObject();
        Watch(body);
        return body;
    }
    // One frame of one fixed step; returns what was called.
    Lines Step(double seconds = 0.02) {
        // Clearing first limits the result to this frame. The list is returned by value, so later
        // calls do not change what a test has already received.
        Log().clear();
        runtime.Step(seconds);
        return Log();
    }
    static void MoveTo(GameObject& object, eng::Vec2 at) { object.transform().localPosition = {at.x, at.y, 0}; }

    eng::PhysicsSystem system;
};

}  // namespace

TEST_F(TriggerContacts, EnterOnTheFirstStepStayOnEveryLaterOneExitWhenApart) {
    GameObject& zone = Zone("Zone", {0, 0});
    GameObject& body = Body("Body", {5, 0});
    // This second log sits on the same object but is disabled; a line tagged Muted in any sequence
    // below would fail the test.
    Watch(body, "Muted").SetEnabled(false);

    EXPECT_EQ(Step(), Lines{});
    // The body now spans x from 0.9 to 1.9 and reaches 0.1 into the zone. The zone is told first
    // because its collider was enabled first.
    MoveTo(body, {1.4f, 0});
    EXPECT_EQ(Step(), (Lines{"Zone:Enter(Body)", "Body:Enter(Zone)"})) << "both objects, every enabled behaviour";
    EXPECT_EQ(Step(), (Lines{"Zone:Stay(Body)", "Body:Stay(Zone)"}));
    MoveTo(body, {5, 0});
    EXPECT_EQ(Step(), (Lines{"Zone:Exit(Body)", "Body:Exit(Zone)"}));
    EXPECT_EQ(Step(), Lines{});

    MoveTo(body, {0, 0});
    EXPECT_EQ(Step(0.04), (Lines{"Zone:Enter(Body)", "Body:Enter(Zone)", "Zone:Stay(Body)", "Body:Stay(Zone)"}))
        << "one round per fixed step";
    EXPECT_EQ(Step(0.01), Lines{}) << "a frame with no fixed step";
    (void)zone;
}

TEST_F(TriggerContacts, WithinAStepExitsComeBeforeEnters) {
    Zone("Left", {0, 0});
    Zone("Right", {10, 0});
    GameObject& body = Body("Body", {0, 0});
    Step();
    MoveTo(body, {10, 0});
    EXPECT_EQ(Step(), (Lines{"Left:Exit(Body)", "Body:Exit(Left)", "Right:Enter(Body)", "Body:Enter(Right)"}));
}

TEST_F(TriggerContacts, AnObjectDestroyedInsideSendsExitToTheOtherSideOnly) {
    Zone("Zone", {0, 0});
    GameObject& body = Body("Body", {0, 0});
    Step();
    runtime.Destroy(&body);
    // The fixed step still finds both objects, so both hear a stay. The destruction at the end of
    // the frame then ends the contact, and only the surviving zone is told.
    EXPECT_EQ(Step(), (Lines{"Zone:Stay(Body)", "Body:Stay(Zone)", "Zone:Exit(Body)"}))
        << "it lives to the end of the frame, then leaves";
    EXPECT_EQ(Step(), Lines{});
    EXPECT_EQ(eng::PhysicsWorld::Get().contactCount(), 0u);
}

TEST_F(TriggerContacts, ACallbackMayDestroyTheOtherObjectAtOnce) {
    GameObject& zone = Zone("Zone", {0, 0});
    // Added after the zone's log, so the log notes the enter before the body is destroyed.
    zone.AddComponent<Crusher>();
    Body("Body", {0, 0});
    Body("Other", {0.5f, 0}, kMonster);
    // Each exit comes from inside the enter call that destroyed the object, before the next pair
    // is handled. The destroyed side hears neither call, although its own log was due next.
    EXPECT_EQ(Step(), (Lines{"Zone:Enter(Body)", "Zone:Exit(Body)", "Zone:Enter(Other)", "Zone:Exit(Other)"}));
    EXPECT_EQ(Step(), Lines{});
    // Both bodies covered this point, and the zone is a trigger that the query skips, so a miss
    // means both are gone from the world.
    EXPECT_FALSE(eng::Physics::OverlapPoint({0, 0}, Everything()));
}

TEST_F(TriggerContacts, DisablingAColliderOrDeactivatingItsObjectEndsItsContactsAtOnce) {
    GameObject& zone = Zone("Zone", {0, 0});
    GameObject& body = Body("Body", {0, 0});
    Step();
    Log().clear();
    zone.GetComponent<eng::BoxCollider>()->SetEnabled(false);
    // Read without a step: the exits were sent from within SetEnabled. Only the collider was
    // disabled, so the zone's log still hears its own.
    EXPECT_EQ(Log(), (Lines{"Zone:Exit(Body)", "Body:Exit(Zone)"}));
    EXPECT_EQ(Step(), Lines{});
    zone.GetComponent<eng::BoxCollider>()->SetEnabled(true);
    // Enabling again puts a collider at the end of the order, which swaps who is told first.
    EXPECT_EQ(Step(), (Lines{"Body:Enter(Zone)", "Zone:Enter(Body)"})) << "the zone's collider is now the newer one";

    Log().clear();
    body.SetActive(false);
    EXPECT_EQ(Log(), (Lines{"Zone:Exit(Body)"})) << "an inactive object hears nothing";
    EXPECT_EQ(Step(), Lines{});
}

TEST_F(TriggerContacts, OnlyPairsWithATriggerOnInteractingLayersOfDifferentObjectsTouch) {
    Zone("Zone", {0, 0});
    Body("Monster", {0, 0}, kMonster);
    GameObject& body = Body("Body", {10, 0});
    Body("Rock", {20, 0}, kObstacle);
    Body("Stone", {20.3f, 0}, kObstacle);  // two solid colliders
    GameObject& twin = Body("Twin", {40, 0});
    auto sensor = std::make_unique<eng::CircleCollider>();
    sensor->isTrigger = true;
    twin.AddComponent(std::move(sensor));            // a trigger on the same object
    Box("Lurker", {30, 0}, {1, 1}, kMonster, true);  // settings: Player and Monster do not interact

    // Of all the overlaps set up above, only zone and monster satisfy every condition: one is a
    // trigger, their layers interact and their objects differ.
    EXPECT_EQ(Step(), (Lines{"Zone:Enter(Monster)", "Monster:Enter(Zone)"}));
    MoveTo(body, {30, 0});
    EXPECT_EQ(Step(), (Lines{"Zone:Stay(Monster)", "Monster:Stay(Zone)"}));
    MoveTo(body, {0, 0});
    // The body's enter precedes the monster's stay although the monster's collider is older, so
    // enters go out before stays whatever the collider order.
    EXPECT_EQ(Step(), (Lines{"Zone:Enter(Body)", "Body:Enter(Zone)", "Zone:Stay(Monster)", "Monster:Stay(Zone)"}));

    eng::Physics::IgnoreLayerCollision(kPlayer, kTrigger);
    EXPECT_TRUE(eng::Physics::GetIgnoreLayerCollision(kTrigger, kPlayer));
    // A changed layer rule also ends contacts that already exist, with an exit on the next step
    // and with nothing moved.
    EXPECT_EQ(Step(), (Lines{"Zone:Exit(Body)", "Body:Exit(Zone)", "Zone:Stay(Monster)", "Monster:Stay(Zone)"}));
}

TEST_F(TriggerContacts, OverridesReachedOnlyThroughABaseOrPrivatelyAreStillCalled) {
    // The set of calls is worked out from the type at compile time, one bit per call, so an
    // override missed by that check would fail the build here.
    static_assert(eng::Behaviour::EngineCallsOf<InheritedStayCounter>() == eng::Component::kTriggerStay);
    static_assert(eng::Behaviour::EngineCallsOf<ContactLog>() ==
                  (eng::Component::kTriggerEnter | eng::Component::kTriggerStay | eng::Component::kTriggerExit));
    GameObject& zone = Zone("Zone", {0, 0});
    auto& own = zone.AddComponent<StayCounter>();
    auto& inherited = Body("Body", {0, 0}).AddComponent<InheritedStayCounter>();
    // The first step sends only enters, which these counters do not take; the second sends the one
    // stay that is counted.
    Step();
    EXPECT_EQ(Step(), (Lines{"Zone:Stay(Body)", "Body:Stay(Zone)"}));
    EXPECT_EQ(own.stays, 1);
    EXPECT_EQ(inherited.stays, 1);
}

// A relay passes each call on to every parent behaviour that takes it, however
// the behaviour was added, and to none that leaves the call to Behaviour.
TEST_F(TriggerContacts, ARelayPassesEachCallToTheParentBehavioursThatTakeIt) {
    GameObject& parent = runtime.CreateObject("Parent");
    Watch(parent);
    auto& counter = parent.AddComponent<StayCounter>();
    // Area and body are made with Box and not with the logging helpers, so each line in the list
    // must have come through the relay.
    GameObject& area = Box("Area", {0, 0}, {2, 2}, kTrigger, true).gameObject();
    area.AddComponent<eng::TriggerRelay>();
    area.SetParent(&parent, false);
    GameObject& body = Box("Body", {0, 0}, {1, 1}, kPlayer).gameObject();
    EXPECT_EQ(Step(), (Lines{"Parent:Enter(Body)"}));
    EXPECT_EQ(Step(), (Lines{"Parent:Stay(Body)"}));
    EXPECT_EQ(counter.stays, 1);
    MoveTo(body, {5, 0});
    EXPECT_EQ(Step(), (Lines{"Parent:Exit(Body)"}));
    // Still 1: the exit reached the parent's log but not the counter, which does not override it.
    EXPECT_EQ(counter.stays, 1);
}
