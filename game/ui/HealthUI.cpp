/*
 * Health changes move the front bar at once through the listener, while Update eases decreaseValue
 * after it and copies it to the trailing bar. Without a player at Awake, no listener is
 * registered.
 */
#include "game/ui/HealthUI.h"

#include <algorithm>

#include "engine/time/Time.h"
#include "game/player/Player.h"
#include "game/world/GamePlay.h"

void HealthUI::Awake() {
    GamePlay* gamePlay = GamePlay::instance();
    Player* player = gamePlay ? gamePlay->player.get() : nullptr;
    if (!player) return;
    for (const auto& slider : {healthSlider, decreaseSlider}) {
        if (!slider) continue;
        slider->maxValue = player->maxHealth;
        slider->SetValueWithoutNotify(player->currentHealth());
    }
    decreaseValue = player->currentHealth();
    listener_.Listen(player->onHealthChanged, [this](float, float current) {
        if (healthSlider) healthSlider->SetValueWithoutNotify(current);
    });
}

void HealthUI::Update() {
    if (!healthSlider || decreaseValue == healthSlider->value) return;
    // The share of the gap closed this frame: 0.016 s closes 12.8%. The cap stops frames over
    // 0.125 s from overshooting.
    const float t = std::min(1.0f, eng::Time::Current().deltaTime() * 8);
    decreaseValue += (healthSlider->value - decreaseValue) * t;
    if (decreaseSlider) decreaseSlider->SetValueWithoutNotify(decreaseValue);
}
