/*
 * Stands the Halt ahead of the character and glides it closer while the appear animation plays;
 * the end of that animation starts the chase. Each frame first checks that the character can still
 * be attacked, and goes into hiding if not, before it moves and tests for a hit.
 */
#include "game/monsters/halt/AppearState_Halt.h"

#include "engine/time/Time.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/halt/Halt.h"
#include "game/player/Player.h"

AppearState_Halt::AppearState_Halt(MonsterStateMachine& machine, Halt& owner, Player* character)
    : MonState(machine, owner, character), halt(owner) {}

void AppearState_Halt::Enter() {
    const Player* character = player.get();
    // Leaving here starts no animation, so no callback can begin a chase.
    if (!character || halt.away()) return;
    currentPos = halt.SpotAhead(*character);
    halt.SetPos(currentPos);
    halt.LookAt(character->pos.x);
    MonsterStateMachine* machine = &stateMachine;
    stateMachine.PlayAnim(monData.appearAnim, false, Halt::kAnimSpeed,
                          [machine] { machine->ChangeState(machine->chaseState()); });
}

void AppearState_Halt::Update() {
    const Player* character = player.get();
    if (!character || !character->CanAttackBy(halt)) {
        stateMachine.ChangeState(stateMachine.hidingState());
        return;
    }
    const eng::Vec2 d = character->pos - halt.position();
    const float length = d.Length();
    // Exactly on the character there is no direction; zero avoids dividing by a zero length.
    moveDir = length > 0 ? d / length : eng::Vec2{};
    currentPos += moveDir * (monData.moveSpeed * eng::Time::Current().deltaTime());
    halt.SetPos(currentPos);
    halt.Scanning();
}
