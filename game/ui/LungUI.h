#pragma once
#include "engine/ui/Slider.h"

// The lungs: shown while the character hides (the breath left in the
// hiding place) and while it gets its breath back after running out.
class LungUI : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> content;
    eng::Ref<eng::Slider> breath;

    static constexpr auto fields = std::tuple{
        eng::Field{"content", &LungUI::content},
        eng::Field{"breath", &LungUI::breath},
    };

    // Fraction of breath to show now; below 0: nothing to show.
    static float BreathShown();
    void Update() override;
};
