/*
 * Checks how the Bendy monster waits as a statue, turns when the character comes near, chases,
 * kills and turns back. The fixture sets monster and character apart in a running game. The tests
 * then move the character, step the game frame by frame, and read back the state's name, the
 * visible objects and the sound start counts. Timing is measured by counting frames up to a change
 * of state or a death. Where only one rule of the hit matters, the attack state is entered by hand
 * and its event delivered directly. Tests built on a table run SetUp again for each case.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioDevice.h"
#include "engine/physics/Collider.h"
#include "game/monsters/MonsterInRoom.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/bendy/AppearState_Bendy.h"
#include "game/monsters/bendy/AttackState_Bendy.h"
#include "game/monsters/bendy/Bendy.h"
#include "game/monsters/toilet/AttackState_Toilet.h"
#include "game/monsters/toilet/ToiletMon.h"
#include "game/player/Player.h"
#include "game/world/Room.h"

namespace {

// Turns frame counts into seconds; the timing checks allow two of these as slack.
constexpr float kFrame = 1.0f / 60;

// Adds the starts of both clips, so a test need not care which variant was played. Callers take a
// reading first and compare later ones with it.
int Started(const char* a, const char* b) {
    return eng::AudioDevice::Current().StartCount(a) + eng::AudioDevice::Current().StartCount(b);
}

int Turns() {
    return Started("sounds/bendy_transform_1", "sounds/bendy_transform_2");
}

int Laughs() {
    return Started("sounds/bendy_laugh_1", "sounds/bendy_laugh_2");
}

// The shipped run, the character standing in room 0, Bendy standing as a
// statue to its side.
class BendyStatue : public MonsterInRoom<Bendy> {
protected:
    BendyStatue() : MonsterInRoom("prefabs/monsters/bendy", 5) {}
    void SetUp() override {
        MonsterInRoom::SetUp();
        // Six units leave it a statue after the step below, which the first test confirms; tests
        // that want it to turn move the character closer themselves.
        bendy->SetPos(player->pos + eng::Vec2{6, 0});
        game.Step();
    }
    MonsterStateMachine& machine() { return *bendy->stateMachine; }
    const char* state() { return machine().currentStateName(); }
    bool statueShown() { return bendy->statue && bendy->statue->activeInHierarchy(); }
    bool monsterShown() { return bendy->gfx() && bendy->gfx()->activeInHierarchy(); }
    // Gives the 1-based number of the frame after which the state was current, or -1 if it did not
    // come within the limit. The check follows the step, so a state entered and left inside one
    // step goes unseen.
    int StepUntil(const char* name, int frames) {
        for (int i = 1; i <= frames; ++i) {
            game.Step();
            if (std::string(state()) == name) return i;
        }
        return -1;
    }
    eng::Collider& body() { return *player->gameObject().GetComponent<eng::Collider>(); }
    float reach() { return bendy->data().attackDist; }

    // A reference to the base's pointer, not a copy of it, so it still points at the right monster
    // after a test calls SetUp again.
    Bendy*& bendy = monster;
};

}  // namespace

TEST_F(BendyStatue, StandsAsAStatueThatAHiddenCharacterCanStandBeside) {
    EXPECT_STREQ(state(), "AppearState_Bendy");
    EXPECT_TRUE(statueShown());
    EXPECT_FALSE(monsterShown());
    const int turns = Turns();
    player->hidden = true;
    player->SetPos(bendy->position() + eng::Vec2{-0.3f, 0});
    // Contact is reported by hand, so both triggers are tried on a hidden character: nearness at
    // 0.3 units and touch. The 90 frames that follow outlast the 60 in which the turning test
    // expects the change.
    bendy->OnTriggerEnter(body());
    game.Step(90);
    EXPECT_STREQ(state(), "AppearState_Bendy");
    EXPECT_EQ(Turns(), turns);
    EXPECT_TRUE(statueShown());
}

TEST_F(BendyStatue, TurnsOnlyWhenTheCharacterComesWithinOneAndAHalfReaches) {
    // Offsets are in units of the monster's reach, and the limit is 1.5. A depth offset of 1.6 /
    // 1.8 = 0.89 weighs 0.89 * 1.8 = 1.6 and is too far; 1.3 / 1.8 = 0.72 weighs 1.3 and is near
    // enough.
    struct Case {
        const char* what;
        eng::Vec2 offset;
        bool turns;
    } cases[] = {
        {"1.6 reaches along the floor", {-1.6f, 0}, false},
        {"1.4 reaches along the floor", {-1.4f, 0}, true},
        {"depth counts 1.8 times: 1.6 reaches deep", {0, 1.6f / 1.8f}, false},
        {"depth counts 1.8 times: 1.3 reaches deep", {0, 1.3f / 1.8f}, true},
    };
    for (const auto& c : cases) {
        SetUp();
        if (bendy->statue) bendy->statue->SetActive(false);  // its area left out: nearness only
        player->SetPos(bendy->position() + c.offset * reach());
        game.Step(2);
        // The flag is read instead of the state's name because the turn itself follows after a
        // delay, and two frames are too few to see it.
        EXPECT_EQ(static_cast<AppearState_Bendy*>(machine().appearState())->detected, c.turns) << c.what;
    }
}

TEST_F(BendyStatue, TheLightsFlashAndItTurnsAFewTenthsLaterThenChases) {
    const int flickers = Started("sounds/light_flicker_1", "sounds/light_flicker_2") +
                         eng::AudioDevice::Current().StartCount("sounds/light_flicker_3");
    // At 1.2 reaches the character is inside the limit of 1.5 but still outside the attack
    // distance.
    player->SetPos(bendy->position() + eng::Vec2{-1.2f * reach(), 0});
    const int turns = Turns();
    const int frames = StepUntil("IdleState_Bendy", 60);
    ASSERT_GT(frames, 0);
    EXPECT_NEAR(frames * kFrame, Bendy::kTurnDelay, 2 * kFrame);
    // A room without bulbs has nothing to flicker, so the sound is demanded only where there are
    // some.
    if (!room->lightBulbs.empty())
        EXPECT_GT(Started("sounds/light_flicker_1", "sounds/light_flicker_2") +
                      eng::AudioDevice::Current().StartCount("sounds/light_flicker_3"),
                  flickers);
    EXPECT_EQ(Turns(), turns + 1);
    EXPECT_FALSE(statueShown());
    EXPECT_TRUE(monsterShown());
    // Facing is the sign of the statue's horizontal scale: a scale of -0.8 gives -1, one of 0.8
    // gives 1.
    EXPECT_FLOAT_EQ(float(bendy->lookDirX()), std::copysign(1.0f, bendy->statue->transform().localScale.x))
        << "it takes the statue's facing";
    EXPECT_GT(StepUntil("ChaseState_Bendy", 60), 0);
}

TEST_F(BendyStatue, KillsAtTheHitAndLaughsASecondLater) {
    const eng::SkeletonEvent* hit = machine().FindEvtDt("hit");
    ASSERT_NE(hit, nullptr);
    player->SetPos(bendy->position() + eng::Vec2{-1.0f, 0});
    // Stops on the frame in which the attack is first seen, so the count below runs from the start
    // of the attack and can be compared with the event's time in the skeleton.
    ASSERT_GT(StepUntil("AttackState_Bendy", 180), 0);
    int frames = 0;
    while (!player->dead() && frames < 120) {
        game.Step();
        ++frames;
    }
    ASSERT_TRUE(player->dead());
    EXPECT_NEAR(frames * kFrame, hit->time, 2 * kFrame) << "at the hit, not before";
    EXPECT_EQ(player->killedBy, EMonster::Bendy);
    const int laughs = Laughs();
    // About 0.9 s after the death there must be no laugh yet; the further 0.2 s goes past the
    // one-second mark, where exactly one is due.
    game.Step(int(0.9f / kFrame));
    EXPECT_EQ(Laughs(), laughs);
    game.Step(int(0.2f / kFrame));
    EXPECT_EQ(Laughs(), laughs + 1);
}

TEST_F(BendyStatue, TheHitSparesACharacterThatIsHiddenOrNotYetInTheRoom) {
    struct Case {
        const char* what;
        bool hidden;
        bool entered;
    } cases[] = {{"hidden", true, true}, {"walking through a door", false, false}, {"in the open", false, true}};
    for (const auto& c : cases) {
        SetUp();
        // The attack is entered by force and its event sent by hand, so the result depends on the
        // two flags alone and not on distance or timing.
        machine().ChangeState(machine().attackState());
        player->hidden = c.hidden;
        player->entered = c.entered;
        static_cast<AttackState_Bendy*>(machine().attackState())->HandleEvent("hit");
        EXPECT_EQ(player->dead(), !c.hidden && c.entered) << c.what;
        player->hidden = false;
        player->entered = true;
    }
}

TEST_F(BendyStatue, LosingTheCharacterTurnsItBackIntoAStatueWhereItStands) {
    player->SetPos(bendy->position() + eng::Vec2{-2.0f, 0});
    ASSERT_GT(StepUntil("ChaseState_Bendy", 120), 0);
    player->hidden = true;
    game.Step();
    EXPECT_STREQ(state(), "IdleState_Bendy");
    const int frames = StepUntil("AppearState_Bendy", 60);
    ASSERT_GT(frames, 0);
    // The idle before turning back lasts 0.5 to 0.7 s. With two frames of slack at either end,
    // 0.47 to 0.73 s passes.
    EXPECT_GE(frames * kFrame, 0.5f - 2 * kFrame);
    EXPECT_LE(frames * kFrame, 0.7f + 2 * kFrame);
    EXPECT_TRUE(statueShown());
    EXPECT_FALSE(monsterShown());
    const eng::Vec2 statueAt = bendy->statue->transform().position().xy();
    EXPECT_NEAR(statueAt.x, bendy->position().x, 1e-4f);
    EXPECT_NEAR(statueAt.y, bendy->position().y, 1e-4f);
}

TEST_F(BendyStatue, ATouchWhileChasingDropsItToIdleAndItChasesAgain) {
    player->SetPos(bendy->position() + eng::Vec2{-2.0f, 0});
    ASSERT_GT(StepUntil("ChaseState_Bendy", 120), 0);
    const int turns = Turns();
    bendy->OnTriggerEnter(body());
    // The character keeps just out of its reach meanwhile.
    std::vector<std::string> states;
    for (int i = 0; i < 90; ++i) {
        player->SetPos(bendy->position() + eng::Vec2{-2.0f, 0});
        game.Step();
        // Notes a state only when it differs from the last one noted, so 90 frames shrink to the
        // list of changes. The list starts with the chase because the touch does not change the
        // state before the first step is over.
        if (states.empty() || states.back() != state()) states.push_back(state());
    }
    const std::vector<std::string> expected{"ChaseState_Bendy", "IdleState_Bendy", "ChaseState_Bendy"};
    EXPECT_EQ(states, expected);
    EXPECT_EQ(Turns(), turns + 1) << "the touch plays the turn again";
}

TEST_F(BendyStatue, WithoutAProperStatueItIsNamedAndStillTurnsWhenApproached) {
    for (const bool ownPicture : {false, true}) {
        SetUp();
        // Two ways to lack a statue: none at all, or the monster's own picture given as one. Init
        // runs again below so that it starts from the altered field.
        bendy->statue = ownPicture ? bendy->gfx() : nullptr;
        EXPECT_NE(bendy->MissingContent().find("statue"), std::string::npos) << ownPicture;
        bendy->Init(room);
        player->SetPos(bendy->position() + eng::Vec2{-1.5f, 0});
        EXPECT_GT(StepUntil("ChaseState_Bendy", 120), 0) << ownPicture;
    }
}

// Two strikes in one frame, a bite and a kill, in either order: one death.
TEST_F(BendyStatue, ABiteAndAKillInOneFrameCountOneDeath) {
    // At 30 health the bite is deadly and takes the credit, and the kill after it must add
    // nothing. At 100 the character survives the bite, so the kill is credited in either order.
    struct Case {
        const char* what;
        bool biteFirst;
        float health;
        EMonster killer;
    } cases[] = {
        {"the kill, then a bite", false, 100, EMonster::Bendy},
        {"a killing bite, then the kill", true, 30, EMonster::ToiletMon},
        {"a bite, then the kill", true, 100, EMonster::Bendy},
    };
    for (const auto& c : cases) {
        SetUp();
        const eng::GameObject& prefab = game.runtime().assets().Prefab("prefabs/monsters/toilet");
        ToiletMon* toilet = game.runtime().Instantiate(prefab).GetComponent<ToiletMon>();
        toilet->Init(room);
        game.Step();
        // Brings health down to the case's value, for example by 70 from 100 to 30. The hit names
        // no monster, so it cannot pass for the expected killer.
        if (c.health < player->currentHealth()) player->GetHit(player->currentHealth() - c.health, 1, EMonster::None);
        game.Step(30);
        machine().ChangeState(machine().attackState());
        toilet->stateMachine->ChangeState(toilet->stateMachine->attackState());
        auto* bite = static_cast<AttackState_Toilet*>(toilet->stateMachine->attackState());
        auto* kill = static_cast<AttackState_Bendy*>(machine().attackState());
        // No step lies between the two events, which puts both strikes in the same frame.
        if (c.biteFirst) {
            bite->HandleEvent("hit");
            kill->HandleEvent("hit");
        } else {
            kill->HandleEvent("hit");
            bite->HandleEvent("hit");
        }
        // Further frames give a second death time to show up in the count.
        game.Step(5);
        EXPECT_EQ(player->deaths, 1) << c.what;
        EXPECT_EQ(player->killedBy, c.killer) << c.what;
    }
}
