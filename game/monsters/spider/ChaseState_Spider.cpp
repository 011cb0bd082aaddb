/*
 * Drives the spider's run at the character. Enter starts the shared chase and holds a walking
 * sound, Update keeps that sound on the monster and steps the chase, and Exit stops the sound.
 * Reaching the character leads to the attack state only after delayTime has run out.
 */
#include "game/monsters/spider/ChaseState_Spider.h"

#include "engine/audio/AudioSource.h"
#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/audio/SoundManager.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

ChaseState_Spider::ChaseState_Spider(MonsterStateMachine& machine, Monster& owner, Player* character)
    : MonState(machine, owner, character), delayTime(eng::Random::Current().Range(0.1f, 1.0f)) {}

void ChaseState_Spider::Enter() {
    chase.Enter(monster, stateMachine, false);
    SoundManager* sound = SoundManager::instance();
    const GamePlay* gamePlay = GamePlay::instance();
    if (sound && gamePlay)
        audioSource.Hold(sound->PlaySfxAPosition(gamePlay->data().spiderWalk, monster.position(), 1, true, 0, 0));
}

void ChaseState_Spider::Update() {
    // Runs before the early return below, so the spiders keep apart even when the character is out
    // of reach.
    monster.Avoidance();
    if (eng::AudioSource* source = audioSource.get())
        source->transform().SetPosition({monster.position().x, monster.position().y, 0});
    const Player* character = player.get();
    // Out of its reach it runs out its last path and stands there.
    if (!character || (!character->CanAttackBy(monster) && !character->pepsi)) return;
    const bool reached = chase.Update(monster);
    // The chase has already stepped this frame, so the delay holds back only the attack. Enter
    // does not refill it: once spent, later chases attack on arrival.
    if (delayTime > 0) {
        delayTime -= eng::Time::Current().deltaTime();
        return;
    }
    if (reached) stateMachine.ChangeState(stateMachine.attackState());
}

void ChaseState_Spider::Exit() {
    audioSource.Stop();
}
