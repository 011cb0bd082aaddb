#pragma once
#include "engine/ui/Slider.h"
#include "game/ui/ProfileListener.h"

// The health bar and the trailing bar behind it, which catches up with it
// in game time whether health falls or rises.
class HealthUI : public eng::Behaviour {
public:
    eng::Ref<eng::Slider> healthSlider;
    eng::Ref<eng::Slider> decreaseSlider;

    static constexpr auto fields = std::tuple{
        eng::Field{"healthSlider", &HealthUI::healthSlider},
        eng::Field{"decreaseSlider", &HealthUI::decreaseSlider},
    };

    float decreaseValue = 0;

    void Awake() override;
    void Update() override;
    void OnDestroy() override { listener_.Clear(); }

private:
    ProfileListener listener_;
};
