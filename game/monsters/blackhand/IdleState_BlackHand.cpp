/*
 * Slides the hand between two heights at a fixed x. SetData supplies the heights and Enter the x,
 * along with a random first end; Update then steps towards targetPos and swaps ends on arrival.
 */
#include "game/monsters/blackhand/IdleState_BlackHand.h"

#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterData.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/world/Room.h"

void IdleState_BlackHand::SetData(float fromY, float toY) {
    from.y = fromY;
    to.y = toY;
}

void IdleState_BlackHand::Enter() {
    monster.Look(+1);
    currentPos = monster.position();
    from.x = to.x = currentPos.x;
    if (eng::Random::Current().Range(0, 2) == 0) {
        dir = 1;
        targetPos = to;
    } else {
        dir = -1;
        targetPos = from;
    }
    stateMachine.PlayAnim(monData.idleAnim, true, 1);
}

void IdleState_BlackHand::Update() {
    // No line to patrol: it stays where it was placed.
    if (!(to.y > from.y)) return;
    const Room* room = monster.currentRoom();
    const float ratio = room ? room->GetSpaceRatio(currentPos.y) : 1.0f;
    const float step = monData.moveSpeed * ratio * eng::Time::Current().deltaTime();
    const eng::Vec2 d = targetPos - currentPos;
    const float length = d.Length();
    // Landing on the target when it is within one step prevents overshooting in a long frame, and
    // avoids dividing by a zero length.
    currentPos = length <= step ? targetPos : currentPos + d * (step / length);
    monster.SetPos(currentPos);
    // Multiplying by dir makes the remaining way positive in both directions: sinking to 1 and now
    // at 1.04, it is 0.04, within 0.05, so it turns.
    if ((targetPos.y - currentPos.y) * float(dir) <= kTurnReach) {
        const bool wasHeadingTo = dir > 0;
        dir = -dir;
        targetPos = wasHeadingTo ? from : to;
    }
}
