/*
 * Performs the drop by moving the picture and not the monster. Enter puts the monster on its
 * landing spot at once and lifts the picture to YogaMaster::kCeiling; Update brings the picture
 * down to 0, scares the character and goes to idle.
 */
#include "game/monsters/yogi/AppearState_Yogi.h"

#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/yogi/YogaMaster.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

AppearState_Yogi::AppearState_Yogi(MonsterStateMachine& machine, YogaMaster& owner, Player* character)
    : MonState(machine, owner, character), yogi(owner) {}

void AppearState_Yogi::Enter() {
    if (Room* room = yogi.currentRoom()) {
        const eng::Vec3 at = room->transform().position();
        eng::Random& random = eng::Random::Current();
        // Offsets from the room's position: a room at x 10 gives a spot between 9 and 16. Without
        // a room the monster drops where it stands.
        const float x = random.Range(-1.0f, 6.0f);
        const float y = random.Range(-5.0f, -2.8f);
        yogi.SetPos({at.x + x, at.y + y});
    }
    if (const Player* character = player.get()) yogi.LookAt(character->pos.x);
    gfxPos = {0, YogaMaster::kCeiling};
    yogi.SetPicturePos(gfxPos);
    // This field holds the current vertical speed. Left uncleared, the next drop would begin at
    // the last landing speed.
    acceleration = 0;
    SoundManager* sound = SoundManager::instance();
    const GamePlay* gamePlay = GamePlay::instance();
    if (sound && gamePlay)
        sound->PlaySfxAPosition(gamePlay->data().yogiFall, yogi.position(), 1, false, 0, kFallSoundDelay);
}

void AppearState_Yogi::Update() {
    if (gfxPos.y <= 0) return;
    const float dt = eng::Time::Current().deltaTime();
    // The speed grows first and then moves the picture. From 12 up with a pull of 24 the fall
    // lasts about one second.
    acceleration -= kPull * dt;
    gfxPos.y += acceleration * dt;
    const bool landed = gfxPos.y <= 0;
    // Clamped so that a long frame cannot leave the picture below the floor.
    if (landed) gfxPos.y = 0;
    yogi.SetPicturePos(gfxPos);
    if (!landed) return;
    if (Player* character = player.get())
        character->GetScared(eng::SignOrOne(yogi.position().x - character->pos.x), 0, false);
    stateMachine.ChangeState(stateMachine.idleState());
}
