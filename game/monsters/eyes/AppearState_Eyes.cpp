/*
 * Places the monster at (5, -4) from the room's origin and goes to idle within the same Enter;
 * without a room it keeps its position.
 */
#include "game/monsters/eyes/AppearState_Eyes.h"

#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/world/Room.h"

namespace {
// Its spot, from the room's origin.
constexpr eng::Vec2 kSpot{5, -4};
}  // namespace

void AppearState_Eyes::Enter() {
    if (Room* room = monster.currentRoom()) {
        const eng::Vec3 origin = room->transform().position();
        monster.SetPos({origin.x + kSpot.x, origin.y + kSpot.y});
    }
    monster.Look(+1);
    stateMachine.ChangeState(stateMachine.idleState());
}
