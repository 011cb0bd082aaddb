#pragma once
#include <benchmark/benchmark.h>

#include <cstdint>

#include "game/player/InputManager.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"
#include "game/player/VJoystick.h"
#include "game/world/GamePlay.h"
#include "support/AllocationCounter.h"
#include "support/BenchGame.h"

// The play scene with the character walking back and forth across room 0:
// the joystick, the states, the box casts, the skeleton and its footsteps.
// The frame benchmarks share it, so their figures compare.
class WalkingGame {
public:
    // Frames walked before measuring: every animation, clip and texture met once.
    static constexpr int kWarmFrames = 600;

    bool ok() const { return game_.ok(); }
    BenchGame& game() { return game_; }
    GamePlay& gamePlay() { return *GamePlay::instance(); }

    // Lets the character go; call once the scene is set up as wanted.
    void Start() {
        gamePlay_ = &gamePlay();
        gamePlay_->LetsGo();
        stick_ = gamePlay_->player->stateMachine->inputManager->joystick.get();
        for (int i = 0; i < kWarmFrames; ++i)
            Walk();
    }
    // One frame, turning at either side of the room (after Start).
    void Walk() {
        const float x = gamePlay_->player->pos.x;
        if (x > 6) push_ = -100;
        if (x < -6) push_ = 100;
        stick_->PressAt({0, 0});
        stick_->DragTo({push_, 0});
        game_.Step();
    }
    // The benchmark's loop over walking frames, with the heap allocations per frame.
    void Measure(benchmark::State& state) {
        const uint64_t before = AllocationCount();
        int64_t frames = 0;
        for (auto _ : state) {
            Walk();
            ++frames;
        }
        state.counters["allocs/frame"] = double(AllocationCount() - before) / double(frames);
    }

private:
    BenchGame game_;
    GamePlay* gamePlay_ = nullptr;
    VJoystick* stick_ = nullptr;
    float push_ = 100;
};
