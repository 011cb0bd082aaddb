/*
 * Carries one bite from animation to damage. Enter stops the chase, starts the attack animation
 * and faces the character; skeleton events then reach HandleEvent, and the animation's callback
 * ends in BackToIdle. The idle state is fetched in the constructor, so it has to be built before
 * this one for the shortened wait to work.
 */
#include "game/monsters/toilet/AttackState_Toilet.h"

#include <cstring>

#include "engine/core/Math.h"
#include "game/audio/SoundManager.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/toilet/IdleState_Toilet.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

AttackState_Toilet::AttackState_Toilet(MonsterStateMachine& machine, Monster& owner, Player* character)
    : MonState(machine, owner, character), idleState(static_cast<IdleState_Toilet*>(machine.idleState())) {
    // Registered once here and not in Enter, so repeated attacks do not pile up handlers that
    // would each deal the damage.
    stateMachine.AddHandleEvent(
        [this](eng::TrackEntry&, const eng::SkeletonEvent& event) { HandleEvent(event.name.c_str()); });
}

float AttackState_Toilet::PictureX() const {
    const Player* character = player.get();
    if (!character) return monster.position().x;
    if (character->graphic) return character->graphic->position().x;
    return character->pos.x;
}

void AttackState_Toilet::BackToIdle() {
    // The flag must be set before the change, because the idle state reads and clears it in its
    // Enter.
    if (idleState) idleState->NoMoreWait();
    stateMachine.ChangeState(stateMachine.idleState());
}

void AttackState_Toilet::Enter() {
    monster.StopChase();
    stateMachine.PlayAnim(monData.attackAnim, false, 1, [this] { BackToIdle(); });
    monster.LookAt(PictureX());
}

void AttackState_Toilet::HandleEvent(const char* eventName) {
    if (std::strcmp(eventName, "hit") != 0) return;
    SoundManager* sound = SoundManager::instance();
    const GamePlay* gamePlay = GamePlay::instance();
    // The sounds come before the reach check, so a bite that misses is heard too.
    if (sound && gamePlay) sound->PlaySfxs(gamePlay->data().toiletBites);
    Player* character = player.get();
    if (!character || !character->CanAttackBy(monster)) return;
    // The second argument is the side the bite comes from: a monster at 5 and a character at 3
    // give 1.
    character->GetHit(monData.damage, eng::SignOrOne(monster.position().x - character->pos.x), monster.monsterType);
    monster.LookAt(PictureX());
}
