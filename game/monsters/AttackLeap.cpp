/*
 * Computes a hop as a ground point plus a separate lift, and Run applies both to a monster each
 * frame. Begin must come before Step, since it resets the progress and fixes the start.
 */
#include "game/monsters/AttackLeap.h"

#include "engine/time/SequenceWait.h"
#include "engine/time/Time.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"

void AttackLeap::Begin(eng::Vec2 start, eng::Vec2 target, float launchSpeed, float rate) {
    start_ = ground_ = start;
    vy_ = launchSpeed;
    rate_ = rate;
    p_ = 0;
    lift_ = 0;
    Retarget(target);
}

void AttackLeap::Retarget(eng::Vec2 target) {
    target_ = target;
    // Only the aim changes: start and progress stay, so the ground point shifts onto the line from
    // the old start to the new target.
    vx_ = 2 * (target.x - start_.x);
}

bool AttackLeap::Step(float dt) {
    if (p_ >= 1) return true;
    p_ += (rate_ / kDuration) * dt;
    if (p_ > 1 - kSlack) p_ = 1;
    const float tau = kDuration * p_;
    ground_ = {start_.x + vx_ * tau, start_.y + 2 * (target_.y - start_.y) * tau};
    // c makes the arc meet the target's y at the end. On level ground with vy_ 4, c is -8 and the
    // lift halfway, at tau 0.25, is 1 - 0.5 = 0.5.
    const float c = (target_.y - start_.y - vy_ * kDuration) / (kDuration * kDuration);
    lift_ = p_ >= 1 ? 0 : start_.y + vy_ * tau + c * tau * tau - ground_.y;
    return p_ >= 1;
}

eng::Vec2 AttackLeap::Target(eng::Vec2 characterPos, float monsterX, float reach, float depth) {
    const float side = eng::SignOrOne(characterPos.x - monsterX);
    // With the character at x 5, the monster at 1 and reach 2, the target is x 3.
    return {characterPos.x - reach * side, characterPos.y + depth};
}

eng::Sequence AttackLeap::Run(eng::Ref<Monster> monster, eng::Ref<Player> player, Aim aim, float launchSpeed,
                              float rate, std::function<void()> onStart, std::function<void()> onLanding) {
    if (!monster || !player) co_return;
    AttackLeap leap;
    leap.Begin(monster->position(), Target(player->pos, monster->position().x, aim.reach, aim.startDepth), launchSpeed,
               rate);
    if (onStart) onStart();
    for (;;) {
        // Either one may have been destroyed during the wait for the next frame.
        if (!monster || !player) co_return;
        if (aim.followEachFrame) leap.Retarget(Target(player->pos, monster->position().x, aim.reach, aim.frameDepth));
        const bool landed = leap.Step(eng::Time::Current().deltaTime());
        monster->SetPos(leap.ground());
        monster->Jump(leap.lift());
        if (landed) break;
        co_await eng::NextFrame();
    }
    if (monster && onLanding) onLanding();
}
