/*
 * Checks a spider's hunt: the delay before its first pounce, the aim, the bite that uses it up,
 * the pause after a miss, and how it keeps apart from others and treats a hidden character.
 * Pounces are mostly forced by entering the chase and then the attack state, because the target is
 * worked out on entering the attack. Landing is judged from both the floor position and the height
 * of the picture. One test adds a Bendy and replays a seeded run so that two blows fall with no
 * frame between them; the last checks the content tables without a hunt.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/time/Random.h"
#include "game/monsters/MonsterInRoom.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/MonsterTemplate.h"
#include "game/monsters/bendy/AttackState_Bendy.h"
#include "game/monsters/bendy/Bendy.h"
#include "game/monsters/spider/AttackState_Spider.h"
#include "game/monsters/spider/ChaseState_Spider.h"
#include "game/monsters/spider/Spider.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "game/world/RoomGroup.h"

namespace {

// The shipped run, the character standing in room 0, a spider made there.
class SpiderHunt : public MonsterInRoom<Spider> {
protected:
    SpiderHunt() : MonsterInRoom(EMonster::Spider, 5) {}
    // Null stands for the fixture's own spider; tests with several spiders pass the one they mean.
    MonsterStateMachine& machine(Spider* s = nullptr) { return *(s ? s : spider)->stateMachine; }
    std::string state(Spider* s = nullptr) { return machine(s).currentStateName(); }
    AttackState_Spider& attack() { return *static_cast<AttackState_Spider*>(machine().attackState()); }
    ChaseState_Spider& chase(Spider* s = nullptr) { return *static_cast<ChaseState_Spider*>(machine(s).chaseState()); }
    // Compares pointers only and never looks inside s, so it can also be asked about a spider that
    // has been removed.
    bool Listed(const Spider* s) const {
        return std::any_of(room->allMonsters.begin(), room->allMonsters.end(),
                           [&](const auto& m) { return m.get() == s; });
    }
    // Made in the same room as the fixture's spider and owned by the runtime. The fixture does not
    // keep it, so the caller holds the pointer.
    Spider* Another(eng::Vec2 at) {
        Spider* other = game.runtime().Instantiate(*g->GetMonsterPrefab(EMonster::Spider)).GetComponent<Spider>();
        other->Init(room);
        other->SetPos(at);
        return other;
    }
    // Steps until the spider stands at `where` with its picture back on the floor; the frames it took.
    int StepUntilLandedAt(eng::Vec2 where, int limit = 120) {
        for (int i = 0; i < limit; ++i) {
            // The floor position and the picture's height are separate, so a spider above its
            // target is not yet down. The height is compared with exactly 0, so the landing has to
            // put the picture right back on the floor. Looks before it steps, so a spider already
            // there gives 0.
            if ((spider->position() - where).Length() < 1e-3f && spider->gfx()->transform().localPosition.y == 0)
                return i;
            game.Step();
        }
        return -1;
    }

    Spider*& spider = monster;
};

}  // namespace

TEST_F(SpiderHunt, PouncesAtWhereTheCharacterWillBeAFifthOfASecondAheadAndNotWhereItTurns) {
    struct Case {
        const char* what;
        eng::Vec2 velocity;
        // Velocity times 0.2 s: 3 units a second give 0.6 ahead, and 1 across the floor gives 0.2.
        eng::Vec2 ahead;
    } cases[] = {
        {"walking right at 3", {3, 0}, {0.6f, 0}},
        {"walking left at 3", {-3, 0}, {-0.6f, 0}},
        {"standing", {0, 0}, {0, 0}},
        {"walking away across the floor", {0, 1}, {0, 0.2f}},
    };
    for (const Case& c : cases) {
        const eng::Vec2 stood = player->pos;
        spider->SetPos(stood + eng::Vec2{-1.5f, 0});
        machine().ChangeState(machine().chaseState());
        // Set between the two state changes because the aim is taken on entering the attack; the
        // target is read right after, with no step in between.
        player->velocity = c.velocity;
        machine().ChangeState(machine().attackState());
        const eng::Vec2 expected = stood + c.ahead;
        EXPECT_NEAR(attack().target.x, expected.x, 1e-4f) << c.what;
        EXPECT_NEAR(attack().target.y, expected.y, 1e-4f) << c.what;
        // The character turns back at once: the leap still goes where it was aimed.
        player->SetPos(stood + eng::Vec2{-6, 0});
        const int frames = StepUntilLandedAt(expected);
        // 0.1 s is 6 frames and a third of a second 20. The bounds, 25 and 30, leave room for the
        // frames at which the wait and the leap begin and end.
        EXPECT_GE(frames, 6 + 20 - 1) << c.what << ": 0.1 s of waiting, then a third of a second in the air";
        EXPECT_LE(frames, 9 + 20 + 1) << c.what;
        // The rows share one run, so the character goes back to where the next one starts.
        player->SetPos(stood);
    }
}

TEST_F(SpiderHunt, ABiteHurtsOnceAndTheSpiderIsGoneEvenWhenTheCharacterIsDown) {
    struct Case {
        const char* what;
        bool knockedDown;
        float healthLost;
    } cases[] = {{"standing", false, 25}, {"knocked down", true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The bite uses the spider up, so each row brings its own.
        Spider* biter = Another(player->pos + eng::Vec2{-1, 0});
        if (c.knockedDown) player->Fall2Pepsi(1);
        // Read after the fall, so anything the fall itself did to the health is not taken for the
        // bite.
        const float health = player->currentHealth();
        player->velocity = {};
        machine(biter).ChangeState(machine(biter).chaseState());
        machine(biter).ChangeState(machine(biter).attackState());
        eng::Ref<Spider> held = biter;
        // Stops once the spider is gone or marked for removal, since a marked object may still be
        // held for a while.
        for (int i = 0; i < 60 && held && !held->gameObject().isDestroying(); ++i)
            game.Step();
        EXPECT_TRUE(!held || held->gameObject().isDestroying()) << "bitten, then gone";
        EXPECT_FALSE(Listed(biter));
        EXPECT_FLOAT_EQ(health - player->currentHealth(), c.healthLost);
        // Two more frames against the same starting health, so a second bite would show as a
        // larger loss.
        game.Step(2);
        EXPECT_FLOAT_EQ(health - player->currentHealth(), c.healthLost) << "once";
    }
}

// A spider's bite and another monster's kill with no frame between them: one death, to whichever came first.
TEST_F(SpiderHunt, ABiteAndAKillInOneFrameCountOneDeath) {
    struct Case {
        const char* what;
        bool biteFirst;
        // Health just before the two blows. A bite takes 25, so 25 makes it deadly and 100 leaves
        // the death to the other blow.
        float health;
        EMonster killer;
    } cases[] = {
        {"the kill, then a bite", false, 100, EMonster::Bendy},
        {"a killing bite, then the kill", true, 25, EMonster::Spider},
        {"a bite, then the kill", true, 100, EMonster::Bendy},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The same run each time, drawing from the same numbers, so the pounce takes the same frames:
        // counted once, then stopped one short.
        eng::Random numbers(7);
        // Puts this generator in use for the rest of the row. It is declared before the scope, so
        // it outlives it.
        eng::Random::Scope useNumbers(numbers);
        Bendy* bendy = nullptr;
        // Builds the same scene each time it is called: a new run, a Bendy 3 to the right, the
        // health the row asks for, and the spider 1 to the left, already attacking.
        const auto prepare = [&] {
            // Seeded again before SetUp, so the second run draws the same numbers as the first
            // from its beginning.
            numbers.Seed(7);
            SetUp();
            const eng::GameObject& prefab = game.runtime().assets().Prefab("prefabs/monsters/bendy");
            bendy = game.runtime().Instantiate(prefab).GetComponent<Bendy>();
            bendy->Init(room);
            bendy->SetPos(player->pos + eng::Vec2{3, 0});
            game.Step();
            // Health is only ever lowered, and by no named monster, so the killer recorded later
            // comes from the two blows.
            if (c.health < player->currentHealth())
                player->GetHit(player->currentHealth() - c.health, 1, EMonster::None);
            game.Step(30);
            spider->SetPos(player->pos + eng::Vec2{-1, 0});
            player->velocity = {};
            machine().ChangeState(machine().chaseState());
            machine().ChangeState(machine().attackState());
        };
        // The statue strikes at once: its own clip is not left to play out beforehand.
        const auto kill = [&] {
            bendy->stateMachine->ChangeState(bendy->stateMachine->attackState());
            // Hands the attack its "hit" event directly, so the blow falls without a frame
            // passing.
            static_cast<AttackState_Bendy*>(bendy->stateMachine->attackState())->HandleEvent("hit");
        };
        prepare();
        int frames = 0;
        // The first run only measures: it counts the frames until the health changes.
        while (frames < 60 && player->currentHealth() == c.health)
            game.Step(), ++frames;
        ASSERT_LT(frames, 60) << "the spider bites";
        prepare();
        // The second run stops one frame before that bite, so the kill can be put just before or
        // just after it.
        game.Step(frames - 1);
        // Would fail if the two runs drifted apart, before the order of the blows is tested.
        ASSERT_EQ(player->currentHealth(), c.health) << "one frame short of the bite";
        if (c.biteFirst) {
            game.Step();
            kill();
        } else {
            kill();
            game.Step();
        }
        // A few more frames, so a second death counted late would be seen.
        game.Step(5);
        EXPECT_EQ(player->deaths, 1);
        EXPECT_EQ(player->killedBy, c.killer);
    }
}

TEST_F(SpiderHunt, AMissPausesHalfASecondThenPouncesAgainIfCloseOrChases) {
    struct Case {
        const char* what;
        float characterAfterMiss;  // along the floor from where the spider landed
        const char* after;
        int pounces;
    } cases[] = {
        {"still close", 1.5f, "AttackState_Spider", 2},
        {"gone farther than its reach", 4, "ChaseState_Spider", 1},
    };
    for (const Case& c : cases) {
        const eng::Vec2 stood = player->pos;
        spider->SetPos(stood + eng::Vec2{-1.5f, 0});
        machine().ChangeState(machine().chaseState());
        player->velocity = {};
        machine().ChangeState(machine().attackState());
        // Copied now, because a second pounce takes a new target and the character is placed
        // relative to the first landing.
        const eng::Vec2 aimed = attack().target;
        player->SetPos(stood + eng::Vec2{0, -1.2f});  // out of the way of the landing
        ASSERT_GE(StepUntilLandedAt(aimed), 0) << c.what;
        // Measured from the landing spot, where the spider now stands: 1.5 is within its reach, 4
        // is beyond it.
        player->SetPos(aimed + eng::Vec2{c.characterAfterMiss, 0});
        int paused = 0;
        // Ends on either outcome: a second pounce raises the count while the state stays the same,
        // and giving up changes the state. 60 frames bound it.
        while (state() == "AttackState_Spider" && attack().pounces == 1 && paused < 60) {
            game.Step();
            ++paused;
        }
        EXPECT_NEAR(paused, 30, 1) << c.what << ": half a second at 60 frames a second";
        EXPECT_EQ(state(), c.after) << c.what;
        EXPECT_EQ(attack().pounces, c.pounces) << c.what;
        // Leaves the attack so that the next row enters the chase and the attack anew; that row
        // expects its count to begin at 1 again.
        machine().ChangeState(machine().idleState());
        player->SetPos(stood);
    }
}

TEST_F(SpiderHunt, TheFirstPounceWaitsOutItsDelayLaterOnesDoNot) {
    // The delay differs from spider to spider, so only its range can be checked before it is fixed
    // below.
    EXPECT_GE(chase().delayTime, 0.1f);
    EXPECT_LE(chase().delayTime, 1.0f);
    chase().delayTime = 0.5f;
    // Close enough to pounce from the start, so only the delay holds the spider back.
    spider->SetPos(player->pos + eng::Vec2{-1, 0});
    machine().ChangeState(machine().chaseState());
    int frames = 0;
    while (state() == "ChaseState_Spider" && frames < 120) {
        game.Step();
        ++frames;
    }
    EXPECT_EQ(state(), "AttackState_Spider");
    EXPECT_GE(frames, 30) << "not before its delay of 0.5 s";
    EXPECT_LE(frames, 32);
    // A second chase by the same spider: one step is enough, where the first took at least 30.
    machine().ChangeState(machine().chaseState());
    game.Step();
    EXPECT_EQ(state(), "AttackState_Spider") << "at once the next time";
}

TEST_F(SpiderHunt, SpidersInReachOfEachOtherDriftApartAtThreeUnitsASecond) {
    const eng::Vec2 at = player->pos + eng::Vec2{-4, 0};
    spider->SetPos(at);
    Spider* other = Another(at + eng::Vec2{0.5f, 0});
    // 1.8 from the nearest spider, which drifts only a little towards it, so it stays out of reach
    // throughout.
    Spider* far = Another(at + eng::Vec2{-1.8f, 0});  // within a larger circle, out of avoidDist
    player->hidden = true;                            // no chasing: only the push apart moves them
    for (Spider* s : {spider, other, far}) {
        machine(s).ChangeState(machine(s).chaseState());
        s->StopChase();
    }
    const eng::Vec2 farAt = far->position();
    game.Step(4);
    // 3 a second over 4 frames is 0.2. The pair start 0.5 apart and are then 0.9 apart, still
    // within reach, so the push has not yet stopped.
    EXPECT_NEAR(spider->position().x, at.x - 3 * 4 / 60.0f, 1e-3f);
    EXPECT_NEAR(other->position().x, at.x + 0.5f + 3 * 4 / 60.0f, 1e-3f);
    EXPECT_NEAR(far->position().x, farAt.x, 1e-4f) << "no neighbour within its avoidDist";
    game.Step(60);
    // The gap grows by 0.1 a frame while both drift, so where it stops depends on the frame that
    // crosses 1; the tolerance allows for that.
    EXPECT_NEAR(other->position().x - spider->position().x, 1, 0.06f) << "they stop once out of each other's reach";
    EXPECT_EQ(state(), "ChaseState_Spider") << "a hidden character is not pounced on";
}

TEST_F(SpiderHunt, TheSkitterStopsWhenTheRoomIsSwitchedOffOrCleared) {
    struct Case {
        const char* what;
        bool clear;
    } cases[] = {{"switched off", false}, {"cleared", true}};
    for (const Case& c : cases) {
        Spider* s = Another(player->pos + eng::Vec2{-5, 0});
        machine(s).ChangeState(machine(s).chaseState());
        // Kept from before the stop, so the check looks at the very source that was playing.
        eng::AudioSource* skitter = chase(s).audioSource.get();
        ASSERT_NE(skitter, nullptr) << c.what;
        // A looping sound does not end by itself, so silence afterwards has to come from the call.
        ASSERT_TRUE(skitter->isPlaying() && skitter->loop) << c.what;
        if (c.clear) {
            room->KillRoomMonsters();
        } else {
            s->Disable();
        }
        // No step has run, so the sound must stop within the call itself and not in a later frame.
        EXPECT_FALSE(skitter->isPlaying()) << c.what;
    }
}

TEST_F(SpiderHunt, AHiddenCharacterLeavesItAtTheEndOfItsPathAndComingOutStartsTheChaseAgain) {
    spider->SetPos(player->pos + eng::Vec2{-5, 0});
    // Without a delay the chase is not held back, and ten steps are enough for a path to the
    // character before it hides.
    chase().delayTime = 0;
    machine().ChangeState(machine().chaseState());
    game.Step(10);
    player->hidden = true;
    // The baseline for both halves: unchanged while the character hides, higher once it is out
    // again.
    const int repaths = chase().chase.repaths();
    game.Step(120);
    EXPECT_EQ(chase().chase.repaths(), repaths) << "no new path while it cannot reach the character";
    EXPECT_EQ(state(), "ChaseState_Spider");
    // The last path led to the character, who has not moved since, so its end is where the
    // character hides.
    EXPECT_LT((spider->position() - player->pos).Length(), 0.1f) << "stands where its last path ended";
    // Out again, and off along the floor: the chase picks up from where it stood.
    player->hidden = false;
    // Beyond the reach of a pounce, so the spider has to find a new path and stays in the chase.
    player->SetPos(player->pos + eng::Vec2{6, 0});
    game.Step(31);
    EXPECT_GT(chase().chase.repaths(), repaths);
    EXPECT_EQ(state(), "ChaseState_Spider");
}

TEST_F(SpiderHunt, ARunWhoseTablesHoldSpidersButHasNoSpiderTemplateIsAContentError) {
    RoomGroup& lurkers = g->roomGroups.emplace_back();
    // Filled while the reference is fresh: adding another group to the list could move this one.
    for (const char* path : {"rooms/study_spiders", "rooms/hall_yogi"})
        lurkers.rooms.emplace_back().Set(&game.runtime().assets().Prefab(std::string("prefabs/") + path), path);
    // With the template still there these rooms are no problem, so what is reported below comes
    // from removing it alone.
    EXPECT_EQ(g->MissingContent(), "");
    std::erase_if(g->monsterTemplates, [](const MonsterTemplate& t) { return t.monster == EMonster::Spider; });
    const std::string problem = g->MissingContent();
    // The message has to lead to the cause: it names the room, the object in it and the monster
    // that has no template.
    EXPECT_NE(problem.find("rooms/study_spiders"), std::string::npos) << problem;
    EXPECT_NE(problem.find("\"Table\""), std::string::npos) << problem;
    EXPECT_NE(problem.find("Spider"), std::string::npos) << problem;
}
