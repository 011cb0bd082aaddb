/*
 * Keeps the monster hidden behind its statue and tests the character every frame. The first time
 * it is both attackable and near, the transformation starts; leaving the state undoes what
 * entering it set up.
 */
#include "game/monsters/bendy/AppearState_Bendy.h"

#include "game/monsters/bendy/Bendy.h"
#include "game/player/Player.h"

AppearState_Bendy::AppearState_Bendy(MonsterStateMachine& machine, Bendy& owner, Player* character)
    : MonState(machine, owner, character), bendy(owner) {}

void AppearState_Bendy::Enter() {
    bendy.Hide(true);
    bendy.Turn2Statue(true);
    detected = false;
}

void AppearState_Bendy::Update() {
    if (detected) return;
    const Player* character = player.get();
    if (character && character->CanAttackBy(bendy) && bendy.PlayerNearBy()) {
        // Without this flag the transformation would start again on each frame spent in this
        // state; Enter clears it for another use.
        detected = true;
        bendy.BendyTransform();
    }
}

void AppearState_Bendy::Exit() {
    bendy.Hide(false);
    bendy.Turn2Statue(false);
}
