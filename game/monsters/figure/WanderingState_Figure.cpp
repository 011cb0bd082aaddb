/*
 * Picks a random spot near the Figure, fits it to the floor of the room and walks there at a
 * reduced pace. On the way each frame looks for a character in reach, which leads to the attack,
 * and otherwise listens; the end of the path leads back to idling.
 */
#include "game/monsters/figure/WanderingState_Figure.h"

#include <algorithm>

#include "engine/time/Random.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/figure/Figure.h"
#include "game/world/GamePlay.h"
#include "game/world/Room.h"

namespace {
constexpr float kWalkRatio = 0.4f;
}  // namespace

WanderingState_Figure::WanderingState_Figure(MonsterStateMachine& machine, Figure& owner, Player* character)
    : MonState(machine, owner, character), figure(owner) {
    // Added on construction and not in Enter, so entering again does not add it twice and double
    // the footsteps.
    stateMachine.AddHandleEvent([this](eng::TrackEntry&, const eng::SkeletonEvent& event) {
        if (event.name == "step") figure.PlayStep();
    });
}

void WanderingState_Figure::Enter() {
    eng::Random& random = eng::Random::Current();
    // Whole numbers from -3 up to but not including 3.
    const int a = random.Range(-3, 3);
    const int b = random.Range(-3, 3);
    // The spot lies -6 to 4 units across and -4.5 to 3 in depth: a = -3 and b = 2 give (-6, 3).
    targetPos = figure.position() + eng::Vec2{2.0f * float(a), 1.5f * float(b)};
    if (Room* room = figure.currentRoom()) {
        const GamePlay* gamePlay = GamePlay::instance();
        const eng::Vec2 rangeX = gamePlay ? gamePlay->data().romRangeX : eng::Vec2{-9, 9};
        const eng::Vec2 rangeY = gamePlay ? gamePlay->data().romRangeY : eng::Vec2{-5.4f, -2.1f};
        const eng::Vec3 at = room->transform().position();
        // Depth is clamped first, because the floor's width, and so the limits for x, depends on
        // it.
        targetPos.y = std::clamp(targetPos.y, at.y + rangeY.x, at.y + rangeY.y);
        const float r = room->GetSpaceRatio(targetPos.y);
        targetPos.x = std::clamp(targetPos.x, at.x + r * rangeX.x, at.x + r * rangeX.y);
    }
    stateMachine.PlayAnim(monData.walkAnim, true, 1);
    figure.RefreshChasePath(targetPos, kWalkRatio);
}

void WanderingState_Figure::Update() {
    if (figure.ReachedPlayer()) {
        stateMachine.ChangeState(stateMachine.attackState());
    } else if (!figure.ReachedEndOfPath()) {
        figure.ListeningPlayerStep();
    } else {
        stateMachine.ChangeState(stateMachine.idleState());
    }
}
