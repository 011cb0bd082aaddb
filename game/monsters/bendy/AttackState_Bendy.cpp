/*
 * Plays the attack animation while turning the monster to the character each frame. The blow
 * itself does not come from Update but from the animation's "hit" event.
 */
#include "game/monsters/bendy/AttackState_Bendy.h"

#include <cstring>

#include "game/audio/SoundManager.h"
#include "game/monsters/AnimationAttack.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

AttackState_Bendy::AttackState_Bendy(MonsterStateMachine& machine, Monster& owner, Player* character)
    : MonState(machine, owner, character) {
    // Added once at construction; adding it in Enter would stack a handler per attack. It captures
    // this state, so the machine has to unhook it before the state is destroyed.
    stateMachine.AddHandleEvent(
        [this](eng::TrackEntry&, const eng::SkeletonEvent& event) { HandleEvent(event.name.c_str()); });
}

float AttackState_Bendy::PictureX() const {
    const Player* character = player.get();
    if (!character) return monster.position().x;
    // Prefers the drawn picture's place, which may differ from the character's logical position.
    if (character->graphic) return character->graphic->position().x;
    return character->pos.x;
}

void AttackState_Bendy::Enter() {
    AnimationAttack::Enter(monster, stateMachine);
}

void AttackState_Bendy::Update() {
    monster.LookAt(PictureX());
}

void AttackState_Bendy::HandleEvent(const char* eventName) {
    if (std::strcmp(eventName, "hit") != 0) return;
    Player* character = player.get();
    // Checked at the moment of the hit, so a character no longer attackable by then is spared
    // although the attack began.
    if (!character || !character->CanAttackBy(monster) || !character->entered) return;
    character->Ded(monster.monsterType);
    SoundManager* sound = SoundManager::instance();
    const GamePlay* gamePlay = GamePlay::instance();
    if (sound && gamePlay) sound->PlayRndSfx(kLaughDelay, kLaughVolume, gamePlay->data().bendyLaughs);
}
