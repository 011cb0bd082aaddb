/*
 * Runs the shared StandardChase and plays a random step sound at each "step" event. Update goes to
 * idle when the character is missing or not attackable; otherwise it moves Bendy's held sound
 * along and goes to attack once the chase returns true.
 */
#include "game/monsters/bendy/ChaseState_Bendy.h"

#include <cstring>

#include "game/audio/SoundManager.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/bendy/Bendy.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

ChaseState_Bendy::ChaseState_Bendy(MonsterStateMachine& machine, Bendy& owner, Player* character)
    : MonState(machine, owner, character), bendy(owner) {
    stateMachine.AddHandleEvent(
        [this](eng::TrackEntry&, const eng::SkeletonEvent& event) { HandleEvent(event.name.c_str()); });
}

void ChaseState_Bendy::Enter() {
    chase.Enter(bendy, stateMachine, true);
}

void ChaseState_Bendy::Update() {
    const Player* character = player.get();
    if (!character || !character->CanAttackBy(bendy)) {
        stateMachine.ChangeState(stateMachine.idleState());
        // Without this return the chase would still run, and could ask for the attack state right
        // after idle was chosen.
        return;
    }
    bendy.UpdateSoundPos();
    if (chase.Update(bendy)) stateMachine.ChangeState(stateMachine.attackState());
}

void ChaseState_Bendy::HandleEvent(const char* eventName) {
    if (std::strcmp(eventName, "step") != 0) return;
    SoundManager* sound = SoundManager::instance();
    const GamePlay* gamePlay = GamePlay::instance();
    if (sound && gamePlay) sound->PlayRndSfxAtPosition(bendy.position(), false, 0, gamePlay->data().seekSteps);
}
