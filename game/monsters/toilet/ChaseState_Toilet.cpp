/*
 * Runs the shared chase with its own run animation and a held sound. Each Update first makes sure
 * the character can still be attacked, then moves the sound to the monster, steps the chase and
 * attacks once the chase reports that it has arrived.
 */
#include "game/monsters/toilet/ChaseState_Toilet.h"

#include "game/audio/SoundManager.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/toilet/IdleState_Toilet.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

void ChaseState_Toilet::Enter() {
    chase.Enter(monster, stateMachine, true);
    stateMachine.PlayAnim(monData.runAnim, true, kRunSpeed);
    SoundManager* sound = SoundManager::instance();
    const GamePlay* gamePlay = GamePlay::instance();
    if (sound && gamePlay)
        audioSource.Hold(sound->PlaySfxAPosition(gamePlay->data().toiletRun, monster.position(), 1, true, 0, 0));
}

void ChaseState_Toilet::Update() {
    const Player* character = player.get();
    if (!character || !character->CanAttackBy(monster)) {
        // Set before the change so that the coming idle uses its short waits.
        if (auto* idle = static_cast<IdleState_Toilet*>(stateMachine.idleState())) idle->NoMoreWait();
        stateMachine.ChangeState(stateMachine.idleState());
        // Without this return the chase would still step after the change, and could ask for an
        // attack in the same update.
        return;
    }
    if (eng::AudioSource* source = audioSource.get())
        source->transform().SetPosition({monster.position().x, monster.position().y, 0});
    if (chase.Update(monster)) stateMachine.ChangeState(stateMachine.attackState());
}

void ChaseState_Toilet::Exit() {
    StopSound();
}
