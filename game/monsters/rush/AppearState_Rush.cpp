/*
 * Passes straight on to the hiding state, which gets the delay and the callback that begins the
 * chase. The lamps flicker on the first entry only.
 */
#include "game/monsters/rush/AppearState_Rush.h"

#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/rush/ChaseState_Rush.h"
#include "game/monsters/rush/Rush.h"
#include "game/player/Player.h"
#include "game/world/Room.h"

void AppearState_Rush::Enter() {
    if (!first) {
        first = true;
        if (Player* character = player.get(); character && character->currentRoom)
            character->currentRoom->LightFlashing(3, 0.02f, 0.04f);
    }
    MonHidingState* hiding = stateMachine.hidingState();
    if (!hiding) return;
    hiding->SetData(
        monData.appearDelay, [this] { BeginChase(); }, true);
    stateMachine.ChangeState(hiding);
}

void AppearState_Rush::BeginChase() {
    auto* chase = static_cast<ChaseState_Rush*>(stateMachine.chaseState());
    if (!chase) return;
    // The count must be set before the change of state, because the chase's Enter gives the
    // monster up when no passes are left.
    chase->Start(monData.goThroughDoor);
    stateMachine.ChangeState(chase);
    Player* character = player.get();
    Room* characterRoom = character ? character->currentRoom.get() : nullptr;
    // The pass is laid across the character's room, so the monster's room has to match or the
    // first update would treat it as a room change.
    if (characterRoom && characterRoom != monster.currentRoom()) monster.SetRoom(characterRoom);
}
