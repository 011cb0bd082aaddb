/*
 * Each hit sets the alpha of one shared colour, which a sequence lowers to zero. A positive alpha
 * also marks the fade as running, so a new hit then only resets the strength and starts no second
 * sequence.
 */
#include "game/ui/HitScreen.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/SequenceWait.h"
#include "engine/time/Time.h"
#include "game/player/Player.h"
#include "game/ui/GameSettings.h"
#include "game/world/GamePlay.h"

void HitScreen::Show() {
    if (screenBloodImage) screenBloodImage->color = color;
}

void HitScreen::Listen() {
    GamePlay* gamePlay = GamePlay::instance();
    Player* player = gamePlay ? gamePlay->player.get() : nullptr;
    // The flag is set only once a player is found, so a call made too early can be repeated.
    if (listening_ || !player) return;
    listening_ = true;
    eng::Ref<HitScreen> self(this);
    listener_.Listen(player->onHit, [self](float hurt) {
        if (self) self->Hit(hurt);
    });
}

void HitScreen::Hit(float hurtValue) {
    hurtValue = std::clamp(hurtValue, 0.5f, 1.0f);
    // Scaled after the clamp, giving 0.175 to 0.35; clamping afterwards would lift it back to 0.5.
    if (GameSettings::ReduceFlashing()) hurtValue *= GameSettings::kReducedFlashScale;
    if (color.a > 0) {
        color.a = hurtValue;
        return;
    }
    StartSequence(play(hurtValue));
}

eng::Sequence HitScreen::play(float hurtValue) {
    color = hurtColor;
    color.a = hurtValue;
    Show();
    while (color.a > 0) {
        // Alpha drops by 1 per second, so a hit of 0.5 fades in half a second.
        color.a -= eng::Time::Current().unscaledDeltaTime();
        Show();
        if (color.a <= 0) break;
        co_await eng::NextFrame();
    }
}
