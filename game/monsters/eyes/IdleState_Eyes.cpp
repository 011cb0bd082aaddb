/*
 * Moves currentY up and down, shows it through Eyes::Jump and runs the scan every frame, moving or
 * not. Enter draws a starting height and direction, and changeDir sets the target and speed of the
 * next leg.
 */
#include "game/monsters/eyes/IdleState_Eyes.h"

#include <cmath>

#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/eyes/Eyes.h"

namespace {
constexpr float kTopShare = 0.7f;
}  // namespace

IdleState_Eyes::IdleState_Eyes(MonsterStateMachine& machine, Eyes& owner, Player* character)
    : MonIdleState(machine, owner, character), eyes(owner) {}

void IdleState_Eyes::Enter() {
    MonIdleState::Enter();
    eng::Random& random = eng::Random::Current();
    currentY = random.Range(lowest, hightest);
    upDir = random.Range(0, 2) == 0 ? -1.0f : 1.0f;
    changeDir();
    eyes.PlaySound();
}

void IdleState_Eyes::changeDir() {
    eng::Random& random = eng::Random::Current();
    speedRatio = random.Range(0.8f, 1.5f);
    // The direction of the leg just ended picks the next target: after -1, with a range of 0 to 5,
    // it is drawn from 3.5 to 5; after +1 it is 0.
    const float previous = upDir;
    upDir = -upDir;
    targetY = previous < 0 ? random.Range(lowest + kTopShare * (hightest - lowest), hightest) : lowest;
}

void IdleState_Eyes::Update() {
    if (currentY != targetY) {
        const float step = monData.moveSpeed * speedRatio * eng::Time::Current().deltaTime();
        const float gap = targetY - currentY;
        // The last step lands exactly on targetY, which the equality test below needs to start the
        // next leg.
        currentY = std::fabs(gap) <= step ? targetY : currentY + std::copysign(step, gap);
        eyes.Jump(currentY);
        if (currentY == targetY) changeDir();
    }
    eyes.Scanning();
}
