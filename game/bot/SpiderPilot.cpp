#include "game/bot/SpiderPilot.h"

#include <cmath>
#include <cstring>
#include <vector>

#include "game/bot/Autopilot.h"
#include "game/bot/MonsterSight.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/world/Room.h"

bool SpiderPilot::FreshCrouch(const Monster& spider, int64_t frame, std::vector<Seen>& now) const {
    const eng::GameObject* picture = spider.gfx();
    const bool inAir = picture && picture->transform().localPosition.y > 0;
    Seen seen{&spider, inAir, -1};
    bool fresh = true;
    for (const Seen& before : seen_) {
        if (before.spider != &spider) continue;
        seen.crouchAt = before.crouchAt;
        // Just down from a leap that missed: it waits, then crouches again.
        if (before.inAir && !inAir) seen.crouchAt = frame + kCrouchAfterLanding;
        fresh = seen.crouchAt == frame;
    }
    now.push_back(seen);
    return fresh;
}

bool SpiderPilot::Act(Autopilot& bot, GamePlay&, Player& player, const Room& room) {
    if (bot.IsPassive(EMonster::Spider) || room.isTrapRoom() || player.hidden) return false;
    const eng::Vec2 limits = room.limitX(player.pos.y);
    // A spider that has just crouched to leap, near enough to land on the character.
    const Monster* crouching = nullptr;
    std::vector<Seen> now;
    for (const auto& ref : room.allMonsters) {
        const Monster* monster = ref.get();
        if (!monster || monster->monsterType != EMonster::Spider || !monster->gameObject().activeInHierarchy())
            continue;
        if (std::strcmp(monster->stateName(), "AttackState_Spider") != 0) continue;
        const bool fresh = FreshCrouch(*monster, bot.frame(), now);
        eng::Vec2 d = monster->position() - player.pos;
        d.y *= kDepthWeight;
        if (fresh && d.Length() < kDodgeDistance) crouching = monster;
    }
    seen_ = std::move(now);
    if (!crouching) {
        if (bot.frame() >= dodgeUntil_) return false;
        // Never out through a door at the room's ends.
        if ((dodge_.x < 0 && player.pos.x < limits.x + kEndMargin) ||
            (dodge_.x > 0 && player.pos.x > limits.y - kEndMargin))
            dodge_.x = -dodge_.x;
        bot.Steer(dodge_);
        return true;
    }
    // Walking: turn back, far from where the leap is aimed. Standing: off, away from it.
    float runX = std::fabs(player.velocity.x) > kWalking ? -eng::SignOrOne(player.velocity.x)
                                                         : eng::SignOrOne(player.pos.x - crouching->position().x);
    if ((runX < 0 && player.pos.x < limits.x + kEndMargin) || (runX > 0 && player.pos.x > limits.y - kEndMargin))
        runX = -runX;
    const float lane = MonsterSight::FarLane(room, player.pos.y);
    const eng::Vec2 way{runX, lane > player.pos.y ? 0.5f : -0.5f};
    dodge_ = way / way.Length();
    dodgeUntil_ = bot.frame() + kDodgeFrames;
    bot.Steer(dodge_);
    return true;
}
