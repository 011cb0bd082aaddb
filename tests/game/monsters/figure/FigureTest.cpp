/*
 * Checks the Figure monster, which hunts by sound: the character's movement is added up until it
 * is loud enough, and the Figure then runs to that spot, leaps and strikes, or idles and wanders
 * when it finds nobody. Hearing is tested without stepping the game, by moving the character and
 * calling the listening method directly. The leap, the blows and the walks are tested by stepping
 * frames and checking positions and states along the way. Most tests first force a state, because
 * the monster left alone would idle and wander on its own.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/nav/NavAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "game/audio/SoundManager.h"
#include "game/monsters/MonsterInRoom.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/figure/AttackState_Figure.h"
#include "game/monsters/figure/Figure.h"
#include "game/monsters/figure/IdleState_Figure.h"
#include "game/monsters/figure/WanderingState_Figure.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "support/TestGame.h"

namespace {

// The shipped run, the character standing in room 0, a Figure made there.
class FigureHunt : public MonsterInRoom<Figure> {
protected:
    FigureHunt() : MonsterInRoom(EMonster::RoomMonster_Figure, 3) {}
    MonsterStateMachine& machine() { return *figure->stateMachine; }
    const char* state() { return machine().currentStateName(); }
    // The character moved by hand, as many frames of the same step, each heard.
    void Listen(eng::Vec2 step, int frames) {
        // Listens once after each move, as the distance is taken from where the character was at
        // the previous call. The game is not stepped, so neither of the two moves otherwise.
        for (int i = 0; i < frames; ++i) {
            player->pos += step;
            figure->ListeningPlayerStep();
        }
    }
    // Starts the hearing afresh. The remembered position must be set along with the sum, or the
    // next call would count the way from the old spot as noise.
    void Idle() {
        machine().ChangeState(machine().idleState());
        figure->currentDist = 0;
        figure->oldPlayerPos = player->pos;
    }

    Figure*& figure = monster;
};

}  // namespace

TEST_F(FigureHunt, HearsEightUnitsOfMovementButNeverStepsOfAtMostTwoHundredths) {
    // Noise is summed up to 8, with depth weighted by 1.8. Steps of 0.03 make 7.98 after 266
    // frames and 8.01 after 267; steps of 0.05 in depth weigh 0.09 and make 7.92 after 88 and 8.01
    // after 89. Steps of 0.02 would come to 40 after 2000 frames if they were counted, so silence
    // there shows that they are dropped, not merely slow to add up.
    struct Case {
        const char* what;
        eng::Vec2 step;
        int frames;
        bool heard;
    } cases[] = {
        {"0.02 sideways, for ever", {0.02f, 0}, 2000, false},
        {"0.0202 sideways is heard on the 397th frame", {0.0202f, 0}, 397, true},
        {"0.02 in depth-scaled length, for ever", {0, 0.02f / 1.8f}, 2000, false},
        {"0.03 sideways, one frame short", {0.03f, 0}, 266, false},
        {"0.03 sideways, the 267th frame", {0.03f, 0}, 267, true},
        {"depth counts 1.8 times: 0.05 deep, 89 frames", {0, 0.05f}, 89, true},
        {"depth counts 1.8 times: 0.05 deep, 88 frames", {0, 0.05f}, 88, false},
    };
    for (const Case& c : cases) {
        Idle();
        const eng::Vec2 start = player->pos;
        Listen(c.step, c.frames);
        EXPECT_EQ(std::string(state()) == "ChaseState_Figure", c.heard) << c.what << ": " << state();
        if (c.heard) {
            const eng::Vec3 ripple = figure->stepVisualPS->transform().position();
            EXPECT_NEAR(ripple.x, player->pos.x, 1e-4f) << c.what << ": the ripple marks where it heard";
            EXPECT_TRUE(figure->stepVisualPS->isPlaying()) << c.what;
            // Hearing uses up the sum, so the next detection needs a full 8 units again.
            EXPECT_FLOAT_EQ(figure->currentDist, 0) << c.what;
        }
        // Puts the character back, so that the long walks do not add up from case to case.
        player->pos = start;
    }
}

TEST_F(FigureHunt, NoiseGathersOnlyWhileTheCharacterCanBeHeardAndCarriesOver) {
    Idle();
    Listen({0.5f, 0}, 10);  // 5 units gathered
    EXPECT_NEAR(figure->currentDist, 5, 1e-3f);
    struct Case {
        const char* what;
        bool hidden, entered;
    } quiet[] = {{"hidden", true, true}, {"walking through a door", false, false}};
    for (const Case& c : quiet) {
        player->hidden = c.hidden;
        player->entered = c.entered;
        // Twenty steps of 0.5 are 10 units, enough to be heard even without the 5 already
        // gathered, if they counted.
        Listen({0.5f, 0}, 20);
        EXPECT_NEAR(figure->currentDist, 5, 1e-3f) << c.what << ": tracked, not heard";
        player->hidden = false;
        player->entered = true;
    }
    player->pos += {30, 0};  // a jump while out of hearing is not noise either
    player->hidden = true;
    // Listening while hidden still moves the remembered position along, so the jump of 30 is
    // behind it when the character can be heard again.
    figure->ListeningPlayerStep();
    player->hidden = false;
    Listen({0.5f, 0}, 5);
    EXPECT_NEAR(figure->currentDist, 7.5f, 1e-3f) << "the earlier 5 units carried over";
    EXPECT_STREQ(state(), "IdleState_Figure");
    // The sixth step brings the sum from 7.5 to 8, which is enough.
    Listen({0.5f, 0}, 1);
    EXPECT_STREQ(state(), "ChaseState_Figure");

    // Set by hand below the limit, so the zero that follows comes from SetRoom and not from a
    // detection.
    figure->currentDist = 6;
    figure->SetRoom(room);
    EXPECT_FLOAT_EQ(figure->currentDist, 0) << "a change of room forgets the noise";
}

TEST_F(FigureHunt, HearingAgainDuringTheChaseRunsToTheNewSpot) {
    Idle();
    const eng::Vec2 middle{room->transform().position().x, figure->position().y};
    figure->SetPos(middle + eng::Vec2{-3, 0});
    player->pos = middle + eng::Vec2{4, 0};
    figure->oldPlayerPos = player->pos;
    // Called directly, which skips the gathering of noise and goes straight to what a detection
    // does.
    figure->heardPlayerStep();
    ASSERT_STREQ(state(), "ChaseState_Figure");
    eng::NavAgent* agent = figure->gameObject().GetComponent<eng::NavAgent>();
    ASSERT_NE(agent, nullptr);
    EXPECT_NEAR(agent->path().back().x, player->pos.x, 1e-3f);
    // The new spot lies on the other side of the Figure, ten units from the first, so a path left
    // over from the first detection could not pass for the new one.
    player->pos = middle + eng::Vec2{-6, 0.5f};
    figure->heardPlayerStep();
    EXPECT_STREQ(state(), "ChaseState_Figure") << "never left";
    EXPECT_NEAR(agent->path().back().x, player->pos.x, 1e-3f) << "a new path to where it heard now";
    EXPECT_FALSE(agent->reachedEndOfPath());
}

TEST_F(FigureHunt, AChaseThatFindsNobodyGivesAShortIdle) {
    Idle();
    player->pos = figure->position() + eng::Vec2{5, 0};
    figure->oldPlayerPos = player->pos;
    figure->heardPlayerStep();
    player->pos += {0, 0};
    // The character slips away unheard while it runs (out of reach at the end).
    player->SetPos(figure->position() + eng::Vec2{-8, 0});
    // Without this the jump would count as noise and draw the Figure to the new spot. It runs to
    // +5 while the character is at -8, thirteen units off.
    figure->oldPlayerPos = player->pos;
    for (int i = 0; i < 400 && std::string(state()) == "ChaseState_Figure"; ++i)
        game.Step();
    ASSERT_STREQ(state(), "IdleState_Figure");
    auto& idle = *static_cast<IdleState_Figure*>(machine().idleState());
    // The lower bound gives way by one frame, since the time may already have run for a frame when
    // it is read.
    EXPECT_GE(idle.idleTime, 0.2f - 1.0f / 60);
    EXPECT_LE(idle.idleTime, 0.5f);
}

TEST_F(FigureHunt, WanderingDrawsWholeStepsFromMinusThreeUpToTwo) {
    // Whole numbers drawn from -3 to 3 exclude 3: offsets of 2 x {-3..2}.
    machine().ChangeState(machine().idleState());
    figure->SetPos({room->transform().position().x, figure->position().y});
    auto& wander = *static_cast<WanderingState_Figure*>(machine().wanderingState());
    std::set<int> offsets;
    // The draw is random among six values; 400 rounds make it practically certain that each comes
    // up. Enter is called without stepping the game, so the Figure stays where the offsets are
    // measured from.
    for (int i = 0; i < 400; ++i) {
        wander.Enter();
        offsets.insert(int(std::lround(wander.targetPos.x - figure->position().x)));
    }
    EXPECT_EQ(offsets, (std::set<int>{-6, -4, -2, 0, 2, 4}));
}

TEST_F(FigureHunt, TheLeapLastsAQuarterSecondAndLandsTwoShortWithoutOvershoot) {
    // The landing point is two units from the character on the side the Figure comes from. The
    // first case covers 3 units, the second 2, and the last none, so only its height changes.
    struct Case {
        const char* what;
        float startOffset;  // the Figure's x from the character's
    } cases[] = {{"from the left", -5}, {"from the right", 4}, {"already at the target's x", -2}};
    for (const Case& c : cases) {
        SetUp();
        player->SetPos(player->pos);
        const eng::Vec2 at = player->pos;
        figure->SetPos({at.x + c.startOffset, at.y});
        machine().ChangeState(machine().attackState());
        const float side = c.startOffset < 0 ? 1.0f : -1.0f;
        float highest = 0, lowest = 0;
        // Starts at 1 because entering the attack already makes the first move of the leap.
        int frames = 1;
        for (; frames < 40; ++frames) {
            const float lift = figure->gfx()->transform().localPosition.y;
            highest = std::fmax(highest, lift);
            lowest = std::fmin(lowest, lift);
            // Distance beyond the landing point, counted along the leap. From the right, side is
            // -1 and the landing point +2, so a Figure at +1 would be (1 - 2) * -1 = 1 too far.
            const float past = (figure->position().x - (at.x - 2 * side)) * side;
            EXPECT_LE(past, 1e-4f) << c.what << ": never beyond the target";
            // Both conditions are needed: in the last case the x is right from the start, and only
            // the lift tells that the leap is over.
            if (std::fabs(figure->position().x - (at.x - 2 * side)) < 1e-4f && lift == 0) break;
            game.Step();
        }
        EXPECT_EQ(frames, 15) << c.what << ": 0.25 s of 1/60 s frames, the first in the frame it starts";
        EXPECT_NEAR(figure->position().x, at.x - 2 * side, 1e-4f) << c.what;
        EXPECT_NEAR(figure->position().y, at.y, 1e-4f) << c.what;
        // A leap of no length must not divide by its own distance.
        EXPECT_TRUE(std::isfinite(figure->position().x)) << c.what;
        // A launch speed of 4 that returns to the floor in 0.25 s means a pull of 2 * 4 / 0.25 =
        // 32, and so a peak of 4 * 4 / (2 * 32) = 0.5.
        EXPECT_NEAR(highest, 0.5f, 0.02f) << c.what << ": level ground, launch speed 4";
        EXPECT_GE(lowest, -1e-4f) << c.what << ": the lift never goes below the floor";
    }
}

TEST_F(FigureHunt, SixBlowsKnockDownStrikeFourTimesAndKill) {
    figure->SetPos(player->pos + eng::Vec2{-1.5f, 0});
    machine().ChangeState(machine().attackState());
    auto& attack = *static_cast<AttackState_Figure*>(machine().attackState());
    bool knockedDown = false;
    for (int i = 0; i < 60 * 4 && !player->dead(); ++i) {
        game.Step();
        // Remembered once seen, so the check after the loop does not depend on how the character
        // lies at the end.
        if (attack.hitId == 1) knockedDown = knockedDown || player->pepsi;
        // The first five blows must leave the character alive; the loop ends with the death, and
        // the count then has to be 6.
        if (attack.hitId >= 1 && attack.hitId <= 5) {
            EXPECT_FALSE(player->dead()) << "after hit " << attack.hitId;
        }
    }
    EXPECT_TRUE(knockedDown);
    EXPECT_TRUE(player->dead());
    EXPECT_EQ(attack.hitId, 6);
}

TEST_F(FigureHunt, ACharacterThatHidesDuringTheLeapIsLeftAlone) {
    figure->SetPos(player->pos + eng::Vec2{-3, 0});
    machine().ChangeState(machine().attackState());
    // One frame gets the leap under way before the character hides, so the attack has begun and
    // must find out for itself at the first hit.
    game.Step();
    player->hidden = true;
    for (int i = 0; i < 60 && std::string(state()) == "AttackState_Figure"; ++i)
        game.Step();
    EXPECT_STREQ(state(), "IdleState_Figure") << "the first hit finds nobody";
    EXPECT_FALSE(player->pepsi);
    EXPECT_FALSE(player->dead());
}

TEST_F(FigureHunt, TheDetectionSoundIsHeldOnlyWhileItPlays) {
    Idle();
    figure->heardPlayerStep();
    eng::AudioSource* detect = figure->audioSource.get();
    ASSERT_NE(detect, nullptr) << "the first detection plays its sound";
    EXPECT_FLOAT_EQ(detect->maxDistance, 50);
    detect->Stop();
    // The pool lends the stopped source to another sound.
    detect->clip = g->data().fingureRoar;
    // The source is playing again, but a different clip. Asking only whether it plays would take
    // it for the Figure's own sound and drag it along.
    detect->Play();
    const eng::Vec3 elsewhere{123, 45, 0};
    detect->transform().SetPosition(elsewhere);
    figure->UpdateAudioPos();
    EXPECT_EQ(detect->transform().position(), elsewhere) << "another sound's source is not moved";
    EXPECT_EQ(figure->audioSource.get(), nullptr);
    Idle();
    figure->heardPlayerStep();
    EXPECT_EQ(figure->audioSource.get(), nullptr) << "the detection sound plays once per Figure";
}

// The furniture's feet are on the grid: from one side of the desk to the
// other along the back of the floor, the Figure's way goes round in front of
// the desk, and it walks that way without setting foot on it.
TEST_F(FigureHunt, ItsWayPastTheDeskBendsRoundTheDesksFoot) {
    eng::GameObject* desk = room->gameObject().FindPath("Desk/Base");
    ASSERT_NE(desk, nullptr);
    const eng::Collider* foot = desk->GetComponent<eng::Collider>();
    ASSERT_NE(foot, nullptr);
    const eng::Bounds bounds = foot->bounds();
    g->RefreshNavGrid();
    // Just inside the back edge of the foot, so a straight line between the two points runs
    // through the desk.
    const float backY = bounds.max.y - 0.2f;
    const eng::Vec2 from{bounds.min.x - 1.2f, backY}, to{bounds.max.x + 1.2f, backY};
    eng::NavAgent* agent = figure->gameObject().GetComponent<eng::NavAgent>();
    ASSERT_NE(agent, nullptr);
    ASSERT_TRUE(agent->RequestPath(from, to));
    const std::vector<eng::Vec2> path = agent->path();
    ASSERT_GE(path.size(), 3u) << "a straight line would cross the desk";
    float frontmost = backY;
    for (size_t i = 1; i < path.size(); ++i) {
        // Corners clear of the desk do not prove that the line between them is, so 21 points along
        // each segment are tried.
        for (int k = 0; k <= 20; ++k) {
            const eng::Vec2 p = path[i - 1] + (path[i] - path[i - 1]) * (float(k) / 20);
            EXPECT_FALSE(bounds.Contains(p)) << "segment " << i << " at (" << p.x << ", " << p.y << ")";
        }
        // Smaller y is nearer the front, so the minimum finds the corner that passes before the
        // desk.
        frontmost = std::min(frontmost, path[i].y);
    }
    EXPECT_LT(frontmost, bounds.min.y) << "the way goes in front of the desk";

    // Walked: the Figure on its way, its states out of the way.
    machine().ChangeState(nullptr);
    figure->SetPos(from);
    figure->RefreshChasePath(to, 1);
    // Ten seconds at most. The loop stops within 0.1 of the goal, and the check after it accepts
    // 0.3, so a small shortfall at the end of the path passes.
    for (int i = 0; i < 600 && (figure->position() - to).Length() > 0.1f; ++i) {
        game.Step();
        EXPECT_FALSE(bounds.Contains(figure->position())) << "frame " << i;
    }
    EXPECT_LT((figure->position() - to).Length(), 0.3f);
}

// Made on its room's first frame, a Figure wanders while the character is
// still in the room before, where the walkers' grid lies.
TEST_F(FigureHunt, AFigureInTheNextRoomNeverWalksOutOfIt) {
    g->CheckNextRoomSpawned(room->roomId);
    Room* next = g->GetSpawnedRoom(*room, true);
    ASSERT_NE(next, nullptr);
    // The character has to be still in the first room, or the grid would lie round the Figure and
    // the case would not arise.
    ASSERT_EQ(g->currentRoom.get(), room);
    const eng::Vec3 at = next->transform().position();
    const eng::Vec2 rangeX = g->data().romRangeX;
    figure->SetRoom(next);
    figure->SetPos({at.x + 4, at.y - 3.8f});
    g->RefreshNavGrid();
    figure->WakeUp();
    float leftmost = figure->position().x;
    int wanders = 0;
    for (int i = 0; i < 60 * 60; ++i) {
        game.Step();
        leftmost = std::min(leftmost, figure->position().x);
        if (std::string(state()) == "WanderingState_Figure") ++wanders;
    }
    // A Figure that stood still for the whole minute would also stay in its room, so the walking
    // itself has to be shown.
    EXPECT_GT(wanders, 0) << "it went on wandering";
    EXPECT_GE(leftmost, at.x + rangeX.x - 0.5f) << "its room's left wall is near " << at.x + rangeX.x;
    EXPECT_EQ(figure->currentRoom(), next);
}
