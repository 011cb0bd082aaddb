/*
 * Builds the yogi's states and gives them access to the picture's local position, which is
 * separate from the monster's own. The appear and hide states move the picture through
 * SetPicturePos, and WakeUp reads its height to decide between the ordinary wake-up and a drop.
 */
#include "game/monsters/yogi/YogaMaster.h"

#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/yogi/AppearState_Yogi.h"
#include "game/monsters/yogi/AttackState_Yogi.h"
#include "game/monsters/yogi/ChaseState_Yogi.h"
#include "game/monsters/yogi/HideState_Yogi.h"
#include "game/monsters/yogi/IdleState_Yogi.h"

std::unique_ptr<MonState> YogaMaster::GetAppearState(Player* character) {
    return std::make_unique<AppearState_Yogi>(*stateMachine, *this, character);
}

std::unique_ptr<MonIdleState> YogaMaster::GetIdleState(Player* character) {
    return std::make_unique<IdleState_Yogi>(*stateMachine, *this, character);
}

std::unique_ptr<MonState> YogaMaster::GetChaseState(Player* character) {
    return std::make_unique<ChaseState_Yogi>(*stateMachine, *this, character);
}

std::unique_ptr<MonState> YogaMaster::GetAttackState(Player* character) {
    return std::make_unique<AttackState_Yogi>(*stateMachine, *this, character);
}

std::unique_ptr<MonHidingState> YogaMaster::GetHidingState(Player* character) {
    return std::make_unique<HideState_Yogi>(*stateMachine, *this, character);
}

eng::Vec2 YogaMaster::PicturePos() const {
    const eng::GameObject* picture = gfx();
    // A missing picture reads as zero, so PictureUp treats it as being on the floor.
    return picture ? picture->transform().localPosition.xy() : eng::Vec2{};
}

void YogaMaster::SetPicturePos(eng::Vec2 pos) {
    // Depth is reset to 0 on every move; only x and y are carried.
    if (eng::GameObject* picture = gfx()) picture->transform().localPosition = {pos.x, pos.y, 0};
}

bool YogaMaster::PictureUp() const {
    return PicturePos().y > 0;
}

void YogaMaster::WakeUp() {
    if (!stateMachine) return;
    // At height 0 the base class handles waking. At height 5 while rising, a new drop starts from
    // the ceiling; at height 5 in the appear state, the fall simply continues.
    if (!PictureUp()) {
        Monster::WakeUp();
        return;
    }
    // Still falling: the drop goes on. Risen: a new drop.
    if (stateMachine->currentState() != stateMachine->appearState())
        stateMachine->ChangeState(stateMachine->appearState());
}
