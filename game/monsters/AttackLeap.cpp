#include "game/monsters/AttackLeap.h"

#include <algorithm>

#include "engine/time/SequenceWait.h"
#include "engine/time/Time.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"

eng::Vec2 AttackLeap::Target(eng::Vec2 characterPos, float monsterX, float reach, float depth) {
    const float side = eng::SignOrOne(characterPos.x - monsterX);
    return {characterPos.x - reach * side, characterPos.y + depth};
}

eng::Sequence AttackLeap::Run(eng::Ref<Monster> monster, eng::Ref<Player> player, Aim aim, float launchSpeed,
                              float rate, std::function<void()> onStart, std::function<void()> onLanding) {
    if (!monster || !player) co_return;
    const eng::Vec2 start = monster->position();
    eng::Vec2 target = Target(player->pos, start.x, aim.reach, aim.startDepth);
    const float vy = launchSpeed;
    const float d = kDuration;
    float p = 0;
    if (onStart) onStart();
    while (p < 1) {
        if (!monster || !player) co_return;
        if (aim.followEachFrame) target = Target(player->pos, monster->position().x, aim.reach, aim.frameDepth);
        const float vx = 2 * (target.x - start.x);
        p = std::min(1.0f, p + rate / d * eng::Time::Current().deltaTime());
        const float tau = d * p;
        const eng::Vec2 ground{start.x + vx * tau, start.y + 2 * (target.y - start.y) * tau};
        const float c = (target.y - start.y - vy * d) / (d * d);
        monster->SetPos(ground);
        monster->Jump(start.y + vy * tau + c * tau * tau - ground.y);
        if (p >= 1) break;
        co_await eng::NextFrame();
    }
    if (monster && onLanding) onLanding();
}
