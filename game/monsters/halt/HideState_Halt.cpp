/*
 * Silences the Halt, plays the teleport sound and the vanish animation, then hands over to the
 * appear state. Both the animation's end and the frame update can do so, and both ask Reachable
 * first, so a Halt that is away stays hidden.
 */
#include "game/monsters/halt/HideState_Halt.h"

#include "game/audio/SoundManager.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/halt/Halt.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

HideState_Halt::HideState_Halt(MonsterStateMachine& machine, Halt& owner, Player* character)
    : MonHidingState(machine, owner, character), halt(owner) {
    hide = false;
}

bool HideState_Halt::Reachable() const {
    const Player* character = player.get();
    return character && !halt.away() && character->CanAttackBy(halt);
}

void HideState_Halt::Enter() {
    halt.StopSound();
    SoundManager* sound = SoundManager::instance();
    const GamePlay* gamePlay = GamePlay::instance();
    if (sound && gamePlay) sound->PlaySfx(gamePlay->data().haltTele, 0, kTeleVolume, false);
    MonsterStateMachine* machine = &stateMachine;
    stateMachine.PlayAnim(monData.DisappearAnim, false, Halt::kAnimSpeed, [this, machine] {
        if (Reachable()) machine->ChangeState(machine->appearState());
    });
}

void HideState_Halt::Update() {
    MonHidingState::Update();
    // Asked on every update, so a character who comes back into reach after the animation has
    // ended is still noticed.
    if (Reachable()) stateMachine.ChangeState(stateMachine.appearState());
}
