/*
 * Lifts the picture from its present height to the ceiling, then waits there until the character
 * can be attacked and starts a new drop.
 */
#include "game/monsters/yogi/HideState_Yogi.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/monsters/MonsterStateMachine.h"
#include "game/monsters/yogi/YogaMaster.h"
#include "game/player/Player.h"

HideState_Yogi::HideState_Yogi(MonsterStateMachine& machine, YogaMaster& owner, Player* character)
    : MonHidingState(machine, owner, character), yogi(owner) {
    hide = false;
}

void HideState_Yogi::Enter() {
    gfxPos = yogi.PicturePos();
}

void HideState_Yogi::Update() {
    if (gfxPos.y < YogaMaster::kCeiling) {
        // Capped at 1 so that a long frame cannot overshoot the aim.
        const float k = std::min(kRiseRate * eng::Time::Current().deltaTime(), 1.0f);
        // Each step covers a share of what is left, so aiming at 12 itself would only creep
        // towards it; aiming at 13 passes it. With frames of 0.05 seconds, k is 0.4 and the height
        // goes 0, 5.2, 8.32.
        gfxPos.y = eng::Lerp(gfxPos.y, YogaMaster::kRiseAim, k);
        yogi.SetPicturePos(gfxPos);
        return;
    }
    const Player* character = player.get();
    if (character && character->CanAttackBy(yogi)) stateMachine.ChangeState(stateMachine.appearState());
}
