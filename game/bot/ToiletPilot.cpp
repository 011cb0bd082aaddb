/*
 * Finds the visible toilet monster and tells whether it has woken by comparing the clip its
 * skeleton shows with its appear clip.
 */
#include "game/bot/ToiletPilot.h"

#include "engine/anim/SkeletonAnimation.h"
#include "game/bot/MonsterSight.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/toilet/ToiletMon.h"

const Monster* ToiletPilot::Find(const Room& room) const {
    return MonsterSight::Visible(room, EMonster::ToiletMon);
}

bool ToiletPilot::LooksAwake(const Monster& monster) const {
    // What the picture shows: settled on its pedestal, or up on its legs.
    const MonsterStateMachine* machine = monster.stateMachine.get();
    eng::SkeletonAnimation* skeleton = machine ? machine->skeleton.get() : nullptr;
    const eng::TrackEntry* shown = skeleton ? skeleton->state().current() : nullptr;
    // With no state machine, skeleton or current clip it counts as asleep.
    return shown && shown->animationName() != monster.data().appearAnim;
}
