/*
 * Moves an object along a parabola that ends exactly on its target, then runs a callback. JumpTo
 * and MoveTo pass the Jump and Home coroutines to the current GamePlay, which runs them and tracks
 * the flight; with no GamePlay the sequence is dropped. Both coroutines raise t from 0 to 1 over
 * the flight, and hold the callback back while the character is down. The object is checked again
 * after each frame's wait, so one destroyed in flight ends the sequence without the callback.
 */
#include "game/core/GameCore.h"

#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/time/SequenceWait.h"
#include "engine/time/Time.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

namespace {

// Keeps only the facing of a scale, as a landed object takes it.
void KeepFacingOnly(eng::Transform& t) {
    t.localScale = {eng::SignOrOne(t.localScale.x), 1, 1};
}

void StartOnGamePlay(eng::Sequence sequence, eng::Transform& moved) {
    if (GamePlay* gamePlay = GamePlay::instance())
        gamePlay->TrackFlight(gamePlay->StartSequence(std::move(sequence)), moved);
}

// What a landing sets off (a key turning in its lock, coins counted) waits
// while the character lies knocked down or dead: a revive lets it happen, a
// new run drops it.
bool CharacterDown() {
    const GamePlay* gamePlay = GamePlay::instance();
    // With no GamePlay or no player this is false, so a landing does not wait.
    return gamePlay && gamePlay->player && (gamePlay->player->pepsi || gamePlay->player->dead());
}

}  // namespace

void GameCore::JumpTo(eng::Transform& transform, eng::Vec2 pos, std::function<void()> onFinished, float speedRatio,
                      float v0Y, float rotateSpeed, bool detachParent) {
    StartOnGamePlay(Jump(&transform, pos, std::move(onFinished), speedRatio, v0Y, rotateSpeed, detachParent),
                    transform);
}

void GameCore::MoveTo(eng::Transform& transform, eng::Transform& parent, std::function<void()> onFinished,
                      float speedRatio) {
    StartOnGamePlay(Home(&transform, &parent, std::move(onFinished), speedRatio), transform);
}

eng::Sequence GameCore::Jump(eng::Ref<eng::Transform> transform, eng::Vec2 pos, std::function<void()> onFinished,
                             float speedRatio, float v0Y, float rotateSpeed, bool detachParent) {
    if (!transform) co_return;
    if (detachParent) transform->SetParent(nullptr, true);
    transform->localRotation = 0;
    const eng::Vec2 start = transform->position().xy();
    // Twice the distance, so d below comes to 0.5 s however far the target is: 3 units give vx = 6
    // and d = 3 / 6.
    const float vx = 2 * (pos.x - start.x);
    const float vy = v0Y;
    float t = 0;
    float angle = 0;
    // A target straight above or below has no horizontal distance: land at once.
    while (vx != 0 && t < 1) {
        const float d = std::fabs((pos.x - start.x) / vx);
        t += eng::Time::Current().deltaTime() * speedRatio / d;
        // Solves the height equation for the pull that brings the arc to pos.y at time d. With
        // both ends level, vy = 6 and d = 0.5, ay is 2 * -3 / 0.25 = -24, and the arc peaks 0.75
        // up at tau = 0.25.
        const float ay = 2 * (pos.y - start.y - d * vy) / (d * d);
        const float tau = t * d;
        transform->SetPosition({start.x + vx * tau, start.y + vy * tau + ay * tau * tau / 2, 0});
        if (rotateSpeed != 0) {
            angle += rotateSpeed * eng::Time::Current().deltaTime();
            transform->localRotation = angle;
        }
        co_await eng::NextFrame();
        if (!transform) co_return;
    }
    // The loop was skipped and has not waited yet; this keeps the callback out of the frame the
    // flight starts in.
    if (vx == 0) co_await eng::NextFrame();
    if (!transform) co_return;
    // The last step can carry t past 1, so the exact target is set here.
    transform->SetPosition({pos.x, pos.y, 0});
    if (detachParent) KeepFacingOnly(*transform);
    if (rotateSpeed == 0) transform->localRotation = 0;
    if (!onFinished) co_return;
    if (CharacterDown()) co_await eng::WaitUntil([] { return !CharacterDown(); });
    onFinished();
}

eng::Sequence GameCore::Home(eng::Ref<eng::Transform> transform, eng::Ref<eng::Transform> parent,
                             std::function<void()> onFinished, float speedRatio) {
    if (!transform || !parent) co_return;
    transform->SetParent(nullptr, true);
    transform->localRotation = 0;
    const eng::Vec2 start = transform->position().xy();
    const float vy = 6;
    float t = 0;
    while (t < 1) {
        // Read afresh each frame while start stays fixed, so the arc bends to end on a moving
        // parent.
        const eng::Vec2 target = parent->position().xy();
        const float vx = 2 * (target.x - start.x);
        if (vx == 0) break;  // straight above or below: land at once
        const float d = std::fabs((target.x - start.x) / vx);
        t = std::min(1.0f, t + eng::Time::Current().deltaTime() * speedRatio / d);
        const float ay = 2 * (target.y - start.y - d * vy) / (d * d);
        const float tau = t * d;
        transform->SetPosition({start.x + vx * tau, start.y + vy * tau + ay * tau * tau / 2, 0});
        co_await eng::NextFrame();
        if (!transform || !parent) co_return;
    }
    // t is below 1 only after the break, which skips the wait at the end of the loop.
    if (t < 1) co_await eng::NextFrame();
    if (!transform || !parent) co_return;
    transform->SetParent(parent.get(), false);
    transform->localPosition = {0, 0, 0};
    KeepFacingOnly(*transform);
    transform->localRotation = 0;
    if (!onFinished) co_return;
    if (CharacterDown()) co_await eng::WaitUntil([] { return !CharacterDown(); });
    onFinished();
}
