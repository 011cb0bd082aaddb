/*
 * Plays the wake sound, waits through TwoStepIdle and then picks the next state. NoMoreWait is
 * called by the chase and attack states before they hand over, and it shortens just one idle.
 */
#include "game/monsters/toilet/IdleState_Toilet.h"

#include "game/audio/SoundManager.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/toilet/ToiletMon.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

IdleState_Toilet::IdleState_Toilet(MonsterStateMachine& machine, ToiletMon& owner, Player* character)
    : MonIdleState(machine, owner, character), toiletMon(owner) {}

void IdleState_Toilet::Enter() {
    // Must come before SetWaits, or the idle's own setup could replace the short waits.
    idle.Enter(monster, stateMachine);
    if (noWait) {
        noWait = false;
        idle.SetWaits(kShortWait, kShortWait);
    }
    SoundManager* sound = SoundManager::instance();
    const GamePlay* gamePlay = GamePlay::instance();
    if (sound && gamePlay) sound->PlaySfxAPosition(gamePlay->data().toiletWake, monster.position(), 1, false, 0, 0);
}

void IdleState_Toilet::Update() {
    if (idle.Update(monster) != TwoStepIdle::Step::Decide) return;
    const Player* character = player.get();
    if (character && character->CanAttackBy(monster)) {
        stateMachine.ChangeState(stateMachine.chaseState());
        return;
    }
    // Arms the trigger before sleeping; otherwise a touch of the area could not wake the monster
    // again.
    toiletMon.Stand(false);
    stateMachine.ChangeState(stateMachine.appearState());
}
