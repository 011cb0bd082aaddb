#include "game/bot/SpiderPilot.h"

#include <cmath>

#include "game/bot/Autopilot.h"
#include "game/bot/MonsterSight.h"
#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/world/Room.h"

bool SpiderPilot::Act(Autopilot& bot, GamePlay&, Player& player, const Room& room) {
    if (bot.IsPassive(EMonster::Spider) || room.isTrapRoom() || player.hidden) return false;
    const Monster* nearest = nullptr;
    float nearestDistance = 0;
    for (const auto& ref : room.allMonsters) {
        const Monster* monster = ref.get();
        if (!monster || monster->monsterType != EMonster::Spider || !monster->gameObject().activeInHierarchy()) continue;
        eng::Vec2 d = monster->position() - player.pos;
        d.y *= kDepthWeight;
        const float distance = d.Length();
        if (!nearest || distance < nearestDistance) nearest = monster, nearestDistance = distance;
    }
    if (!nearest || nearestDistance > (fleeing_ ? kCalmDistance : kDangerDistance)) {
        fleeing_ = false;
        return false;
    }
    const eng::Vec2 at = nearest->position();
    const eng::Vec2 limits = room.limitX(player.pos.y);
    if (!fleeing_) runX_ = eng::SignOrOne(player.pos.x - at.x);
    fleeing_ = true;
    // Cornered at an end of the room: back the other way, past it on the far side of the floor.
    if ((runX_ < 0 && player.pos.x < limits.x + kEndMargin) || (runX_ > 0 && player.pos.x > limits.y - kEndMargin))
        runX_ = -runX_;
    const float lane = MonsterSight::FarLane(room, at.y);
    const float across = std::fabs(lane - player.pos.y) < 0.1f ? 0 : (lane > player.pos.y ? 0.6f : -0.6f);
    const eng::Vec2 way{runX_, across};
    bot.Steer(way / way.Length());
    return true;
}
