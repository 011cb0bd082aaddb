/*
 * Keeps the hidden monster behind the character until a follow timer of 3 to 5 s has run out and
 * the character is within reach, then attacks. A character who turns round uses up one of a small
 * stock of face-offs, which leads to idle while some remain and to hiding on the last. A missing
 * character, or too little space behind it on entry, also leads to hiding.
 */
#include "game/monsters/screech/ChaseState_Screech.h"

#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/screech/Screech.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

ChaseState_Screech::ChaseState_Screech(MonsterStateMachine& machine, Screech& owner, Player* character)
    : MonState(machine, owner, character), screech(owner) {}

void ChaseState_Screech::Enter() {
    Player* character = player.get();
    if (!character || !character->CheckAvailableSpaceBehind(monData.attackDist)) {
        stateMachine.ChangeState(stateMachine.hidingState());
        return;
    }
    // Placed before the first Update, so the face check there starts from behind the character and
    // not from wherever the monster last was.
    screech.PlaceBehind(*character);
    screech.Hide(true);
    eng::Random& random = eng::Random::Current();
    chaseDuration = random.Range(3.0f, 5.0f);
    // Drawn only once the stock is used up, so coming back from idle keeps the count. A draw of 3
    // gives two visits to idle, then hiding on the third face-off.
    if (chaseTime == 0) chaseTime = random.RangeInclusive(2, 4);
}

void ChaseState_Screech::Update() {
    Player* character = player.get();
    if (!character || !character->CanAttackBy(screech)) {
        stateMachine.ChangeState(stateMachine.hidingState());
        return;
    }
    dir2Player = eng::SignOrOne(character->pos.x - screech.position().x);
    f2f = screech.FaceToFace(*character);
    if (f2f) {
        if (chaseTime <= 0) return;
        --chaseTime;
        if (chaseTime <= 0) {
            stateMachine.ChangeState(stateMachine.hidingState());
        } else {
            stateMachine.ChangeState(stateMachine.idleState());
        }
        return;
    }
    screech.PlaceBehind(*character);
    if (chaseDuration > 0) {
        chaseDuration -= eng::Time::Current().deltaTime();
        return;
    }
    dir = character->pos - screech.position();
    if (const GamePlay* gamePlay = GamePlay::instance()) dir.y *= gamePlay->ratioY;
    if (dir.Length() <= monData.attackDist + Screech::kReachTolerance)
        stateMachine.ChangeState(stateMachine.attackState());
}
