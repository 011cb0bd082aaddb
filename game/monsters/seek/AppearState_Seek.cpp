/*
 * Plays the monster's entrance once: it is moved to an offset from the position of the character's
 * room, its rise animation leads to the chase when it ends, a delayed sound is queued and the
 * character is scared. Later entries only turn it towards the character.
 */
#include "game/monsters/seek/AppearState_Seek.h"

#include "game/audio/SoundManager.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

namespace {
constexpr eng::Vec2 kRiseOffset{-4, -4};
constexpr float kRiseSpeed = 0.7f;
constexpr float kScareDelay = 0.1f;
constexpr float kSoundDelay = 0.5f;
constexpr float kSoundDistance = 40;
}  // namespace

void AppearState_Seek::Enter() {
    Player* character = player.get();
    // The flag is false until the entrance has been played and true from then on.
    if (!first) {
        first = true;
        if (character && character->currentRoom) {
            const eng::Vec3 at = character->currentRoom->transform().position();
            monster.SetPos({at.x + kRiseOffset.x, at.y + kRiseOffset.y});
        }
        stateMachine.PlayAnim(monData.appearAnim, false, kRiseSpeed,
                              [this] { stateMachine.ChangeState(stateMachine.chaseState()); });
        SoundManager* sound = SoundManager::instance();
        const GamePlay* gamePlay = GamePlay::instance();
        if (sound && gamePlay)
            sound->PlaySfxAPosition(gamePlay->data().seekAppear, monster.position(), 1, false, kSoundDistance,
                                    kSoundDelay);
        if (character)
            character->GetScared(eng::SignOrOne(monster.position().x - character->pos.x), kScareDelay, false);
    }
    // Comes last so that the facing is worked out from the position the entrance has just set.
    if (character) monster.LookAt(character->pos.x);
}
