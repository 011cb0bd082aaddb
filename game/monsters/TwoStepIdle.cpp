/*
 * Counts down two waits in turn and tells the calling state, frame by frame, which point it has
 * reached. With both waits at 0.3 s and 0.2 s frames, Update returns Waiting, Turned, Waiting,
 * Decide, then Done.
 */
#include "game/monsters/TwoStepIdle.h"

#include "engine/time/Random.h"
#include "engine/time/Time.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/player/Player.h"

void TwoStepIdle::Enter(Monster& monster, MonsterStateMachine& machine) {
    monster.StopChase();
    machine.PlayAnim(monster.data().idleAnim, true, 1);
    const MonsterData& data = monster.data();
    // Enter overwrites both waits, so a kind's SetWaits has to come after it.
    idleTime = eng::Random::Current().Range(data.idleTime.x, data.idleTime.y);
    idleTime1 = data.idleTime1;
}

TwoStepIdle::Step TwoStepIdle::Update(Monster& monster) {
    const float dt = eng::Time::Current().deltaTime();
    if (idleTime > 0) {
        idleTime -= dt;
        if (idleTime > 0) return Step::Waiting;
        if (monster.player()) monster.LookAt(monster.player()->pos.x);
        return Step::Turned;
    }
    if (idleTime1 > 0) {
        idleTime1 -= dt;
        return idleTime1 > 0 ? Step::Waiting : Step::Decide;
    }
    return Step::Done;
}
