/*
 * Moves a monster through a door in two straight walks, with a jump from one doorway to the other
 * in between. SetData must run before Enter, which turns the monster by the positions stored
 * there. movePhase is 0 while leaving, 1 while arriving and 2 when done, after which Update does
 * nothing.
 */
#include "game/monsters/MonGoThroughDoorState.h"

#include "engine/time/Time.h"
#include "game/monsters/Monster.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/world/Room.h"

namespace {
constexpr float kReach = 0.05f;
}

void MonGoThroughDoorState::SetData(eng::Vec2 disappear, eng::Vec2 startAppear, eng::Vec2 appear, Room* target,
                                    std::function<void()> finished) {
    disappearPos = disappear;
    startAppearPos = startAppear;
    appearPos = appear;
    targetRoom = target;
    finishedCallback = std::move(finished);
    currentPos = monster.position();
}

void MonGoThroughDoorState::Enter() {
    monster.Hide(false);
    stateMachine.ActiveMaskInteraction(true);
    movePhase = 0;
    monster.Look(int32_t(eng::SignOrOne(disappearPos.x - currentPos.x)));
}

bool MonGoThroughDoorState::StepTowards(eng::Vec2 to) {
    const eng::Vec2 d = to - currentPos;
    const float length = d.Length();
    const float step = monData.moveSpeed * eng::Time::Current().deltaTime();
    // Lands exactly on the goal when one step covers the rest; this also keeps a length of 0 out
    // of the division.
    currentPos = length <= step ? to : currentPos + d * (step / length);
    monster.SetPos(currentPos);
    return (to - currentPos).Length() <= kReach;
}

void MonGoThroughDoorState::Update() {
    if (movePhase == 0) {
        if (!StepTowards(disappearPos)) return;
        movePhase = 1;
        currentPos = startAppearPos;
        // The room changes here, where the monster vanishes, and nowhere else.
        if (Room* room = targetRoom.get()) monster.SetRoom(room);
        // Written after SetRoom, which may have changed the parent.
        monster.SetPos(currentPos);
        monster.Look(int32_t(eng::SignOrOne(appearPos.x - currentPos.x)));
    } else if (movePhase == 1) {
        if (!StepTowards(appearPos)) return;
        movePhase = 2;
        // Emptied before the call, so a callback that sets new data does not have it wiped
        // afterwards.
        std::function<void()> finished = std::move(finishedCallback);
        finishedCallback = nullptr;
        if (finished) finished();
    }
}

void MonGoThroughDoorState::Exit() {
    stateMachine.ActiveMaskInteraction(false);
}
