/*
 * Counts down to a thunder strike and plays it out over several frames. Update draws the delay and
 * runs it down; ThunderStrike then picks the flashes and starts Strike, which lights the windows
 * of the player's room and rumbles afterwards. The handle in running_ is what lets Restart stop
 * it.
 */
#include "game/world/Weather.h"

#include "engine/time/Random.h"
#include "engine/time/SequenceWait.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/furniture/Windows.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"
#include "game/world/Tuning.h"

void Weather::Update() {
    // The frame after a strike only draws the next delay; counting starts one frame later.
    if (strikeDelay <= 0) {
        strikeDelay = eng::Random::Current().Range(7.0f, 15.0f);
        return;
    }
    strikeDelay -= eng::Time::Current().deltaTime();
    if (strikeDelay <= 0) ThunderStrike();
}

void Weather::Restart() {
    StopSequence(running_);
    running_ = {};
}

void Weather::ThunderStrike() {
    eng::Random& random = eng::Random::Current();
    Strengths strengths;
    // The upper bound is left out, so there are 1 to 3 flashes and values is never overrun.
    strengths.count = random.Range(1, 4);
    for (int i = 0; i < strengths.count; ++i)
        strengths.values[size_t(i)] = random.Range(0.3f, 0.5f);
    ++strikes_;
    running_ = StartSequence(Strike(strengths, random.Range(0, 3)));
}

eng::Sequence Weather::Strike(Strengths strengths, int angle) {
    GamePlay* gamePlay = GamePlay::instance();
    // The room the strike began in, for the whole strike.
    eng::Ref<Room> room = gamePlay && gamePlay->player ? gamePlay->player->currentRoom : nullptr;
    if (!room) co_return;
    for (int i = 0; i < strengths.count; ++i) {
        const float strength = strengths.values[size_t(i)];
        for (const auto& window : room->windows) {
            if (window) window->ThunderStrike(angle, strength);
        }
        co_await eng::WaitFrames(eng::Random::Current().Range(5, 10));
        // The room may be destroyed during a wait, so it is tested again after each one.
        if (!room) co_return;
    }
    const float t = eng::Random::Current().Range(0.0f, 2.0f);
    co_await eng::Wait(t);
    if (!room || room->windows.empty()) co_return;
    SoundManager* sound = SoundManager::instance();
    if (!sound) co_return;
    // A later rumble is quieter: t of 0 gives volume 1, 1 gives 0.75, and 2 would give 0.5.
    if (eng::AudioSource* source = sound->PlayRndSfx(0, 0.8f, Tuning::data().thunders))
        source->volume = 0.5f + (2 - t) * 0.25f;
}
