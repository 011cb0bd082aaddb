/*
 * Moves the Halt towards the character each frame from a position kept here, which Enter takes
 * over from the monster. Losing the character or being outrun leads to hiding; otherwise the frame
 * ends with the hit test.
 */
#include "game/monsters/halt/ChaseState_Halt.h"

#include <cmath>

#include "engine/time/Time.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/halt/Halt.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

ChaseState_Halt::ChaseState_Halt(MonsterStateMachine& machine, Halt& owner, Player* character)
    : MonState(machine, owner, character), halt(owner) {}

void ChaseState_Halt::Enter() {
    stateMachine.PlayAnim(monData.runAnim, true, 0.5f);
    currentPos = halt.position();
}

void ChaseState_Halt::Update() {
    const Player* character = player.get();
    if (!character || !character->CanAttackBy(halt)) {
        stateMachine.ChangeState(stateMachine.hidingState());
        return;
    }
    dist = character->pos - currentPos;
    const float length = dist.Length();
    moveDir = length > 0 ? dist / length : eng::Vec2{};
    // Only the depth part shrinks, after normalising: an offset of (3, 4) gives (0.6, 0.8), and a
    // ratio of 2 makes it (0.6, 0.4).
    if (const GamePlay* gamePlay = GamePlay::instance()) moveDir.y /= gamePlay->ratioY;
    dist = {std::fabs(dist.x), std::fabs(dist.y)};
    // One axis out of range is enough to move: at (0.4, 0.3) it still glides, since 0.3 exceeds
    // 0.1.
    if (dist.x > kStandOn.x || dist.y > kStandOn.y) {
        tmpX = moveDir.x;
        halt.Look(int32_t(eng::SignOrOne(tmpX)));
        currentPos += moveDir * (monData.moveSpeed * eng::Time::Current().deltaTime());
        halt.SetPos(currentPos);
    }
    if (character->axisDir.x * halt.lookDirX() >= 1 && dist.x > Halt::kAhead) {
        // Outrun, back turned: it vanishes to stand in front again.
        stateMachine.ChangeState(stateMachine.hidingState());
        return;
    }
    halt.Scanning();
}
