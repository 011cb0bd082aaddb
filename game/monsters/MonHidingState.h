#pragma once
#include <functional>

#include "game/monsters/MonState.h"

// Out of sight (when `hide` is set) for `hideTime` seconds, then the callback
// runs once. A hideTime of 0 never calls back: a waiting room.
class MonHidingState : public MonState {
public:
    MonHidingState(MonsterStateMachine& stateMachine, Monster& monster, Player* player)
        : MonState(stateMachine, monster, player) {}
    const char* name() const override { return "MonHidingState"; }

    float hideTime = 0;
    std::function<void()> exitCallback;
    bool hide = true;

    void SetData(float time, std::function<void()> callback, bool hideIt);
    void Enter() override;
    void Update() override;
    void Exit() override;
};
