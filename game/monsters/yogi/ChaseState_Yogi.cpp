/*
 * Runs the shared chase with the run animation and attacks on arrival, or falls back to idle when
 * the character is gone or cannot be attacked. Footsteps come from the animation's "step" events
 * and not from a held loop, so there is no sound to stop on leaving.
 */
#include "game/monsters/yogi/ChaseState_Yogi.h"

#include "game/audio/SoundManager.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

ChaseState_Yogi::ChaseState_Yogi(MonsterStateMachine& machine, Monster& owner, Player* character)
    : MonState(machine, owner, character) {
    // Registered once per state object, since another handler for each Enter would double the
    // footsteps.
    stateMachine.AddHandleEvent([this](eng::TrackEntry&, const eng::SkeletonEvent& event) {
        if (event.name != "step") return;
        SoundManager* sound = SoundManager::instance();
        const GamePlay* gamePlay = GamePlay::instance();
        if (sound && gamePlay) sound->PlayRndSfxAtPosition(monster.position(), false, 0, gamePlay->data().yogiSteps);
    });
}

void ChaseState_Yogi::Enter() {
    chase.Enter(monster, stateMachine, true);
    stateMachine.PlayAnim(monData.runAnim, true, kRunSpeed);
}

void ChaseState_Yogi::Update() {
    const Player* character = player.get();
    if (!character || !character->CanAttackBy(monster)) {
        stateMachine.ChangeState(stateMachine.idleState());
        // Keeps the chase from stepping, and from asking for an attack, after the change to idle.
        return;
    }
    if (chase.Update(monster)) stateMachine.ChangeState(stateMachine.attackState());
}
