#include "game/player/ScaredState.h"

#include "engine/time/SequenceWait.h"
#include "engine/time/Time.h"
#include "game/player/Player.h"
#include "game/player/StateMachine.h"

void ScaredState::SetData(float threatDirX, float waitSeconds, bool jump) {
    dirX = threatDirX;
    delay = waitSeconds;
    jumpBack = jump;
}

void ScaredState::Enter() {
    player->Look({dirX, 0});
    const eng::Vec2 target{player->pos.x - float(player->axisDir.x), player->pos.y - 0.5f * float(player->axisDir.y)};
    // Belongs to the scare: a death, a blow or a door walk that takes over
    // stops it, so its last step never sends them back to idle.
    StartSequence(Scare(target));
}

eng::Sequence ScaredState::Scare(eng::Vec2 target) {
    if (delay > 0) co_await eng::Wait(delay);
    stateMachine->PlayAnim("scare", false, 1);
    if (!jumpBack) {
        co_await eng::Wait(0.2f);
        stateMachine->ChangeState(stateMachine->idleState());
        co_return;
    }
    const eng::Vec2 start = player->pos;
    const eng::Vec2 d = target - start;
    float t = 0;
    while (t < 1) {
        t += 8 * eng::Time::Current().deltaTime();
        player->SetPos({start.x + d.x * t, start.y + d.y * t * t});
        co_await eng::NextFrame();
    }
    stateMachine->ChangeState(stateMachine->idleState());
}
