/*
 * Builds the monster's states and holds the geometry they share. PlaceBehind and FaceToFace work
 * as a pair: the first takes position and facing from the character's axis direction, and the
 * second notices when that direction has since been reversed.
 */
#include "game/monsters/screech/Screech.h"

#include "engine/core/Math.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/screech/AppearState_Screech.h"
#include "game/monsters/screech/AttackState_Screech.h"
#include "game/monsters/screech/ChaseState_Screech.h"
#include "game/monsters/screech/HidingState_Screech.h"
#include "game/monsters/screech/IdleState_Screech.h"
#include "game/player/Player.h"

std::unique_ptr<MonState> Screech::GetAppearState(Player* character) {
    return std::make_unique<AppearState_Screech>(*stateMachine, *this, character);
}

std::unique_ptr<MonIdleState> Screech::GetIdleState(Player* character) {
    return std::make_unique<IdleState_Screech>(*stateMachine, *this, character);
}

std::unique_ptr<MonState> Screech::GetChaseState(Player* character) {
    return std::make_unique<ChaseState_Screech>(*stateMachine, *this, character);
}

std::unique_ptr<MonState> Screech::GetAttackState(Player* character) {
    return std::make_unique<AttackState_Screech>(*stateMachine, *this, character);
}

std::unique_ptr<MonHidingState> Screech::GetHidingState(Player* character) {
    return std::make_unique<HidingState_Screech>(*stateMachine, *this, character);
}

void Screech::SetRoom(Room* room) {
    Monster::SetRoom(room);
    if (stateMachine) stateMachine->ChangeState(stateMachine->idleState());
}

void Screech::PlaceBehind(const Player& character) {
    // With attackDist 2 and the character at x 5, an axisDir.x of 1 puts the monster at x 3 and -1
    // puts it at x 7. The position is set before LookAt so that the facing is worked out from the
    // new place.
    SetPos(character.pos - eng::Vec2{float(character.axisDir.x) * data().attackDist, 0});
    LookAt(character.pos.x);
}

bool Screech::FaceToFace(const Player& character) const {
    const int32_t dir2Player = int32_t(eng::SignOrOne(character.pos.x - position().x));
    // Both must look opposite ways, with the monster looking towards the character. At x 3 looking
    // 1, with the character at x 5 and axisDir.x -1, the product is -1 and dir2Player is 1, so it
    // is faced. An axisDir.x of 0 never counts as faced.
    return lookDirX() * character.axisDir.x < 0 && dir2Player == lookDirX();
}
