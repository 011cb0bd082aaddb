#pragma once
#include <string>
#include <vector>

#include "engine/ui/Text.h"

// A button that steps one stored choice of the game's settings through its
// values (joystick size, side, opacity), showing the current one's label.
class ChoiceSetting : public eng::Behaviour {
public:
    std::string key;
    std::vector<std::string> labels;
    eng::Ref<eng::Text> valueText;

    static constexpr auto fields = std::tuple{
        eng::Field{"key", &ChoiceSetting::key},
        eng::Field{"labels", &ChoiceSetting::labels},
        eng::Field{"valueText", &ChoiceSetting::valueText},
    };

    void OnEnable() override { Show(); }
    void _click();

private:
    void Show();
};
