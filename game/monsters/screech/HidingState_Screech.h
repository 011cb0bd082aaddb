#pragma once
#include "game/monsters/MonHidingState.h"

// Unseen, it waits for 4 to 5 s of the character being attackable with
// space behind it, counted from the last time that space opened.
class HidingState_Screech : public MonHidingState {
public:
    using MonHidingState::MonHidingState;
    const char* name() const override { return "HidingState_Screech"; }
    void Enter() override;
    void Update() override;

    bool canMoveBehind() const { return _canMoveBehind; }
    void setCanMoveBehind(bool value);

    float startToChase = 0;

private:
    void DrawStart();
    bool _canMoveBehind = false;
};
