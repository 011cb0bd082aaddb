#pragma once

class Monster;
class MonsterStateMachine;

// The attack several kinds share: the agent stops, the attack animation
// plays once and the monster returns to idle when it completes. The damage
// comes from the kind's handlers of the skeleton's "hit" events.
class AnimationAttack {
public:
    static void Enter(Monster& monster, MonsterStateMachine& machine);
};
