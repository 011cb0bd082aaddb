/*
 * Hides the monster and counts down to the chase. The count runs only in updates where the
 * character can be attacked, and it is drawn afresh on entry and whenever space behind the
 * character opens up.
 */
#include "game/monsters/screech/HidingState_Screech.h"

#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterData.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/player/Player.h"

void HidingState_Screech::DrawStart() {
    startToChase = eng::Random::Current().Range(4.0f, 5.0f);
}

void HidingState_Screech::setCanMoveBehind(bool value) {
    if (value == _canMoveBehind) return;
    _canMoveBehind = value;
    if (value) DrawStart();
}

void HidingState_Screech::Enter() {
    monster.Hide(true);
    DrawStart();
}

void HidingState_Screech::Update() {
    Player* character = player.get();
    if (!character || !character->CanAttackBy(monster)) return;
    setCanMoveBehind(character->CheckAvailableSpaceBehind(monData.attackDist));
    if (startToChase <= 0) return;
    startToChase -= eng::Time::Current().deltaTime();
    // If there is no space when the count ends, the state stays as it is; the space opening again
    // draws a new count through setCanMoveBehind.
    if (startToChase <= 0 && _canMoveBehind) stateMachine.ChangeState(stateMachine.chaseState());
}
