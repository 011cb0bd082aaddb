/*
 * Advances a stored choice, then refreshes its label and the joystick layouts.
 */
#include "game/ui/ChoiceSetting.h"

#include "game/ui/GameSettings.h"
#include "game/ui/JoystickLayout.h"

void ChoiceSetting::_click() {
    const GameSettings::Choice* choice = GameSettings::Find(key.c_str());
    if (!choice) return;
    // Wraps round: with a count of 3, 2 is followed by 0.
    GameSettings::Set(key.c_str(), (GameSettings::Get(key.c_str()) + 1) % choice->count);
    Show();
    JoystickLayout::ApplyAll();
}

void ChoiceSetting::Show() {
    const int value = GameSettings::Get(key.c_str());
    // A value without a label leaves the text unchanged.
    if (valueText && value >= 0 && size_t(value) < labels.size()) valueText->SetText(labels[size_t(value)]);
}
