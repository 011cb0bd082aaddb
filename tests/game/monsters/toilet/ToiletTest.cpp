/*
 * Runs one toilet monster inside a live game and checks when it wakes, bites, loses interest and
 * falls asleep again. The fixture sets the monster six units from the character; the cases then
 * move or hide the character, step frames or call a handler directly, and read the outcome from
 * the state name, the trigger collider and the audio device. Clip start counts only grow over a
 * case, so they are compared with a count taken earlier, whereas the running loop is judged by the
 * voices sounding now.
 */
#include <gtest/gtest.h>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "game/monsters/MonsterInRoom.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/toilet/AttackState_Toilet.h"
#include "game/monsters/toilet/ChaseState_Toilet.h"
#include "game/monsters/toilet/IdleState_Toilet.h"
#include "game/monsters/toilet/ToiletMon.h"
#include "game/player/Player.h"
#include "game/world/Room.h"

namespace {

constexpr float kFrame = 1.0f / 60;

// The shipped run, the character standing in room 0, a toilet monster placed
// beside it, asleep.
class ToiletBite : public MonsterInRoom<ToiletMon> {
protected:
    ToiletBite() : MonsterInRoom("prefabs/monsters/toilet", 4) {}
    void SetUp() override {
        MonsterInRoom::SetUp();
        // Far to the side, so nothing wakes it until a case says so.
        toilet->SetPos(player->pos + eng::Vec2{6, 0});
        game.Step();
    }
    MonsterStateMachine& machine() { return *toilet->stateMachine; }
    const char* state() { return machine().currentStateName(); }
    // The cast is unchecked: it holds only as long as the machine's chase slot contains a
    // ChaseState_Toilet.
    ChaseState_Toilet& chase() { return *static_cast<ChaseState_Toilet*>(machine().chaseState()); }
    // A missing collider counts as disarmed, so cases without one can still ask.
    bool armed() { return toilet->triggerCol && toilet->triggerCol->enabled(); }
    // Adds up both clips, so a hit that starts each of them once raises the result by 2.
    int Bites() {
        return eng::AudioDevice::Current().StartCount("sounds/toilet_bite_1") +
               eng::AudioDevice::Current().StartCount("sounds/toilet_bite_2");
    }
    // Frames until the state is `name`, at most `frames`; -1 when it never is.
    int StepUntil(const char* name, int frames) {
        // Steps before it looks, so the earliest answer is 1, even when the state already had that
        // name at the call.
        for (int i = 1; i <= frames; ++i) {
            game.Step();
            // Compared as std::string because state() returns a char pointer, and == on two
            // pointers would compare addresses instead of text.
            if (std::string(state()) == name) return i;
        }
        return -1;
    }
    float reach() { return toilet->data().attackDist; }
    // Voices of the running loop still sounding.
    static int RunningLoops() {
        int count = 0;
        for (const auto& voice : eng::AudioDevice::Current().voices())
            if (voice.clip == "sounds/toilet_run") ++count;
        return count;
    }

    // A reference to the base's pointer, not a copy, so it follows whichever monster the base
    // holds after a case runs SetUp again.
    ToiletMon*& toilet = monster;
};

}  // namespace

TEST_F(ToiletBite, SleepsUntilTheCharacterIsAttackableWithinOneAndAHalfReaches) {
    EXPECT_STREQ(state(), "AppearState_Toilet");
    EXPECT_TRUE(armed());
    struct Case {
        const char* what;
        // Measured in reaches, not world units; it is multiplied by reach() when the character is
        // placed. In the third row 1.6 / 1.8 = 0.889 reaches of depth weigh as 0.889 * 1.8 = 1.6,
        // beyond the limit of 1.5, while 1.3 / 1.8 weighs as 1.3 and wakes it.
        eng::Vec2 offset;
        bool hidden;
        bool wakes;
    } cases[] = {
        {"walking past at 1.6 reaches along the floor", {1.6f, 0}, false, false},
        {"depth counts 1.8 times: 1.3 reaches deep", {0, 1.3f / 1.8f}, false, true},
        {"depth counts 1.8 times: 1.6 reaches deep", {0, 1.6f / 1.8f}, false, false},
        {"hidden right beside it", {0.5f, 0}, true, false},
        {"in the open at 1.4 reaches", {1.4f, 0}, false, true},
    };
    for (const auto& c : cases) {
        // Starts over for each row, since a row that wakes the monster would hand the next one a
        // monster already awake.
        SetUp();
        player->hidden = c.hidden;
        // Beside it but clear of its trigger area, which wakes it whatever the distance.
        toilet->triggerCol->SetEnabled(false);
        player->SetPos(toilet->position() + c.offset * reach());
        game.Step(3);
        // Any state other than the sleeping one counts as awake, so the row does not depend on how
        // far it got in three frames.
        EXPECT_EQ(std::string(state()) != "AppearState_Toilet", c.wakes) << c.what;
        player->hidden = false;
    }
}

TEST_F(ToiletBite, ATouchWakesItEvenForAHiddenCharacterWhichSendsItBackToSleepArmed) {
    player->hidden = true;
    const int wakes = eng::AudioDevice::Current().StartCount("sounds/toilet_wake");
    // Calls the handler directly, without moving the character, so the touch is the only thing
    // that can wake it: nearness ignores a hidden character.
    toilet->OnTriggerEnter(*player->gameObject().GetComponent<eng::Collider>());
    EXPECT_STREQ(state(), "IdleState_Toilet");
    EXPECT_FALSE(armed()) << "standing up disarms the trigger";
    EXPECT_EQ(eng::AudioDevice::Current().StartCount("sounds/toilet_wake"), wakes + 1);
    // The full waits: at most 0.4 s, then 0.3 s, then back to sleep.
    const int frames = StepUntil("AppearState_Toilet", 60);
    // Needed before the bounds below, because the -1 for "never" would satisfy the upper one.
    ASSERT_GT(frames, 0);
    // With two frames of slack the accepted range is 28 to 44 frames, which leaves the first wait
    // anywhere between 0.2 and 0.4 s.
    EXPECT_GE(frames * kFrame, 0.5f - 2 * kFrame);
    EXPECT_LE(frames * kFrame, 0.7f + 2 * kFrame);
    EXPECT_TRUE(armed());
}

TEST_F(ToiletBite, BitesAtEveryHitWhileTheCharacterStaysInReachUntilItDies) {
    const eng::SkeletonEvent* hit = machine().FindEvtDt("hit");
    // Fails here when the skeleton data lacks the event, rather than later as a character that
    // mysteriously survives.
    ASSERT_NE(hit, nullptr);
    player->SetPos(toilet->position() + eng::Vec2{-0.6f, 0});
    std::vector<int> biteFrames;
    std::vector<float> health;
    int bites = Bites();
    // The cap of 600 frames, ten seconds, ends the loop if the bites never kill.
    for (int i = 1; i <= 600 && !player->dead(); ++i) {
        game.Step();
        if (Bites() != bites) {
            EXPECT_EQ(Bites(), bites + 2) << "every bite clip at once";
            bites = Bites();
            biteFrames.push_back(i);
            health.push_back(player->currentHealth());
        }
    }
    ASSERT_TRUE(player->dead());
    EXPECT_EQ(player->killedBy, EMonster::ToiletMon);
    EXPECT_EQ(player->deaths, 1);
    const float damage = toilet->data().damage;
    // Rounded up because a last partial bite still takes a whole hit: 100 health at 30 damage
    // would need 4 bites, not 3.33.
    const int needed = int(std::ceil(player->maxHealth / damage));
    ASSERT_EQ(int(biteFrames.size()), needed) << "one hurt a hit, no more";
    // Leaves out the killing bite, whose health need not equal the plain subtraction. Writing i +
    // 1 < size() also avoids the unsigned wrap of size() - 1 on an empty list.
    for (size_t i = 0; i + 1 < health.size(); ++i)
        EXPECT_FLOAT_EQ(health[i], player->maxHealth - damage * float(i + 1));
    // Back at it after only a moment's idle: one attack's length between bites, and a few frames.
    const float attack = machine().skeleton->skeletonData->FindAnimation(toilet->data().attackAnim)->duration;
    for (size_t i = 0; i + 1 < biteFrames.size(); ++i) {
        const float gap = float(biteFrames[i + 1] - biteFrames[i]) * kFrame;
        EXPECT_GE(gap, attack) << "bite " << i;
        EXPECT_LE(gap, attack + 0.04f + 8 * kFrame) << "bite " << i;
    }
}

TEST_F(ToiletBite, AHitWhileTheCharacterIsHiddenPlaysTheBitesAndHurtsNothing) {
    machine().ChangeState(machine().attackState());
    player->hidden = true;
    const int bites = Bites();
    // Delivered by hand with no frame stepped since the character hid, so the monster has had no
    // chance to leave the attack first.
    static_cast<AttackState_Toilet*>(machine().attackState())->HandleEvent("hit");
    EXPECT_EQ(Bites(), bites + 2);
    EXPECT_FLOAT_EQ(player->currentHealth(), player->maxHealth);
}

TEST_F(ToiletBite, HidingDuringTheChaseSendsItToAShortIdleThenToSleepWithTheLoopStopped) {
    // Near enough to wake it, yet far enough that it has to run before it can bite.
    player->SetPos(toilet->position() + eng::Vec2{-1.8f, 0});
    ASSERT_GT(StepUntil("ChaseState_Toilet", 60), 0);
    eng::AudioSource* loop = chase().audioSource.get();
    ASSERT_NE(loop, nullptr) << "the running loop plays";
    EXPECT_TRUE(loop->loop);
    EXPECT_EQ(RunningLoops(), 1);
    player->hidden = true;
    // A single frame must be enough both to leave the chase and to silence the loop.
    game.Step();
    EXPECT_STREQ(state(), "IdleState_Toilet");
    EXPECT_EQ(RunningLoops(), 0);
    EXPECT_EQ(chase().audioSource.get(), nullptr) << "let go, so a later use of the source is not touched";
    const int frames = StepUntil("AppearState_Toilet", 30);
    ASSERT_GT(frames, 0);
    // Including the slack this allows four frames, far below the half second or more that follows
    // a touch.
    EXPECT_LE(frames * kFrame, 0.04f + 2 * kFrame) << "0.02 s and 0.02 s";
    EXPECT_TRUE(armed());
}

// The running loop must not outlive a room switched off or cleared.
TEST_F(ToiletBite, DisablingOrKillingTheRoomsMonstersStopsItsRunningLoop) {
    for (const bool kill : {false, true}) {
        SetUp();
        player->SetPos(toilet->position() + eng::Vec2{-1.8f, 0});
        ASSERT_GT(StepUntil("ChaseState_Toilet", 60), 0);
        ASSERT_EQ(RunningLoops(), 1);
        if (kill) {
            room->KillRoomMonsters();
        } else {
            toilet->Disable();
        }
        // Read before the next step, so the loop has to stop inside the call itself and not on a
        // later update.
        EXPECT_EQ(RunningLoops(), 0) << (kill ? "killed" : "disabled");
        game.Step();
    }
}

TEST_F(ToiletBite, TheRoomPutsItBackToSleepArmedWhenTheCharacterComesIn) {
    toilet->OnTriggerEnter(*player->gameObject().GetComponent<eng::Collider>());
    ASSERT_FALSE(armed());
    // Despite its name this puts the monster back to sleep and arms the trigger that the touch had
    // switched off.
    toilet->WakeUp();
    EXPECT_STREQ(state(), "AppearState_Toilet");
    EXPECT_TRUE(armed());
}

TEST_F(ToiletBite, WithoutItsTriggerAreaItIsNamedAndStillWakesByNearness) {
    toilet->triggerCol = nullptr;
    EXPECT_NE(toilet->MissingContent().find("triggerCol"), std::string::npos);
    // Initialised a second time so that Init itself runs with the null trigger.
    toilet->Init(room);
    player->SetPos(toilet->position() + eng::Vec2{-1, 0});
    EXPECT_GT(StepUntil("ChaseState_Toilet", 90), 0);
}
