#include "game/monsters/AttackLeap.h"

#include <algorithm>

#include "engine/scene/Ref.h"
#include "engine/time/SequenceWait.h"
#include "engine/time/Time.h"
#include "game/monsters/Monster.h"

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
    vx_ = 2 * (target.x - start_.x);
}

bool AttackLeap::Step(float dt) {
    if (p_ >= 1) return true;
    p_ = p_ + (rate_ / kD) * dt;
    // A hair short of the end after summing frame steps counts as there, so a
    // hop lasts whole frames as tuned.
    if (p_ > 1 - kSlack) p_ = 1;
    const float tau = kD * p_;
    ground_ = {start_.x + vx_ * tau, start_.y + 2 * (target_.y - start_.y) * tau};
    const float c = (target_.y - start_.y - vy_ * kD) / (kD * kD);
    lift_ = start_.y + vy_ * tau + c * tau * tau - ground_.y;
    if (p_ >= 1) lift_ = 0;  // exactly on the ground at the end, whatever the rounding
    return p_ >= 1;
}

eng::Sequence AttackLeap::Run(Monster* monster, eng::Vec2 target, float launchSpeed, float rate,
                              std::function<eng::Vec2()> retarget, std::function<void()> landed) {
    eng::Ref<Monster> owner = monster;
    if (!owner) co_return;
    AttackLeap leap;
    leap.Begin(owner->position(), target, launchSpeed, rate);
    for (;;) {
        co_await eng::NextFrame();
        if (!owner) co_return;
        if (retarget) leap.Retarget(retarget());
        const bool done = leap.Step(eng::Time::Current().deltaTime());
        owner->SetPos(leap.ground());
        owner->Jump(leap.lift());
        if (done) break;
    }
    if (landed) landed();
}
