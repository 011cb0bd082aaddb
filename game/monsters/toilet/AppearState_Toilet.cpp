/*
 * Plays the appear animation while keeping the facing the picture already has, then checks every
 * update whether to hand over to idle.
 */
#include "game/monsters/toilet/AppearState_Toilet.h"

#include "engine/core/Math.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/player/Player.h"

void AppearState_Toilet::Enter() {
    stateMachine.PlayAnim(monData.appearAnim, false, 1);
    // The side is read from the sign of the horizontal scale, so a scale of -0.8 gives -1.
    if (const eng::GameObject* picture = monster.gfx())
        monster.Look(int32_t(eng::SignOrOne(picture->transform().localScale.x)));
}

void AppearState_Toilet::Update() {
    const Player* character = player.get();
    if (character && character->CanAttackBy(monster) && monster.PlayerNearBy())
        stateMachine.ChangeState(stateMachine.idleState());
}
