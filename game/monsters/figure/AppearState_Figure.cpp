/*
 * Puts the monster at a random point, x from -1 to 6 and y from -5 to -2.8 off the room's origin,
 * then goes straight to idle; without a room it stays put.
 */
#include "game/monsters/figure/AppearState_Figure.h"

#include "engine/time/Random.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/world/Room.h"

void AppearState_Figure::Enter() {
    if (Room* room = monster.currentRoom()) {
        const eng::Vec3 at = room->transform().position();
        eng::Random& random = eng::Random::Current();
        const float x = random.Range(-1.0f, 6.0f);
        const float y = random.Range(-5.0f, -2.8f);
        monster.SetPos({at.x + x, at.y + y});
    }
    stateMachine.ChangeState(stateMachine.idleState());
}
