#include "game/ui/HitScreen.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/time/SequenceWait.h"
#include "engine/time/Time.h"

void HitScreen::Show() {
    if (screenBloodImage) screenBloodImage->color = color;
}

void HitScreen::Hit(float hurtValue) {
    hurtValue = std::clamp(hurtValue, 0.5f, 1.0f);
    if (color.a > 0) {
        color.a = hurtValue;
        return;
    }
    StartSequence(play(hurtValue));
}

eng::Sequence HitScreen::play(float hurtValue) {
    color = hurtColor;
    color.a = std::max(0.5f, hurtValue);
    Show();
    while (color.a > 0) {
        color.a -= eng::Time::Current().unscaledDeltaTime();
        Show();
        if (color.a <= 0) break;
        co_await eng::NextFrame();
    }
}
