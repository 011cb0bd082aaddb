/*
 * Counts hideTime down and fires the callback on the frame it runs out. The count then stays at or
 * below 0, so later updates return at once. Leaving the state shows the monster again, whatever
 * hide was.
 */
#include "game/monsters/MonHidingState.h"

#include "engine/time/Time.h"
#include "game/monsters/Monster.h"

void MonHidingState::SetData(float time, std::function<void()> callback, bool hideIt) {
    hideTime = time;
    exitCallback = std::move(callback);
    hide = hideIt;
}

void MonHidingState::Enter() {
    if (hide) monster.Hide(true);
}

void MonHidingState::Update() {
    if (hideTime <= 0) return;
    hideTime -= eng::Time::Current().deltaTime();
    if (hideTime > 0) return;
    // Cleared before the call: the callback may change state or set new data.
    std::function<void()> callback = std::move(exitCallback);
    exitCallback = nullptr;
    if (callback) callback();
}

void MonHidingState::Exit() {
    monster.Hide(false);
}
