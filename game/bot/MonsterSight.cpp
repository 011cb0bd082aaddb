/*
 * Stateless queries that find a showing monster, pick a lane along the floor's front or back, and
 * test closeness to the player.
 */
#include "game/bot/MonsterSight.h"

#include <cmath>

#include "game/monsters/Monster.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

namespace {
// How far inside the floor's front and back edges the lanes run.
constexpr float kLaneInset = 0.3f;
}  // namespace

const Monster* MonsterSight::Visible(const Room& room, EMonster kind) {
    for (const auto& ref : room.allMonsters) {
        const Monster* monster = ref.get();
        if (!monster || monster->monsterType != kind || !monster->gameObject().activeInHierarchy()) continue;
        const eng::GameObject* picture = monster->gfx();
        if (picture && picture->activeInHierarchy()) return monster;
    }
    return nullptr;
}

float MonsterSight::FarLane(const Room& room, float y) {
    const GamePlay* gamePlay = GamePlay::instance();
    const eng::Vec2 range = gamePlay ? gamePlay->data().romRangeY : eng::Vec2{-5.4f, -2.1f};
    const float roomY = room.transform().position().y;
    const float front = roomY + range.x + kLaneInset, back = roomY + range.y - kLaneInset;
    // With the fallback range and the room at 0 the lanes are -5.1 and -2.4, so y = -3 gives -5.1.
    // A tie goes to the back.
    return std::fabs(y - front) > std::fabs(y - back) ? front : back;
}

bool MonsterSight::Near(const Player& player, const Monster& monster, float reach, float depthReach) {
    const eng::Vec2 d = player.pos - monster.position();
    // Each axis has its own strict limit, so the reach is a box and a distance exactly at the
    // limit is not near.
    return std::fabs(d.x) < reach && std::fabs(d.y) < depthReach;
}
