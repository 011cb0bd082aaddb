#pragma once
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

// Lays the on-screen joystick out as the settings say: its size, the side
// of the screen it sits on and how opaque it is.
class JoystickLayout : public eng::Behaviour {
public:
    eng::Ref<eng::RectTransform> area;
    eng::Ref<eng::Transform> graphic;
    std::vector<eng::Ref<eng::Image>> images;
    std::vector<float> sizes{0.8f, 1.0f, 1.25f};
    std::vector<float> opacities{0.35f, 0.65f, 1.0f};

    static constexpr auto fields = std::tuple{
        eng::Field{"area", &JoystickLayout::area},           eng::Field{"graphic", &JoystickLayout::graphic},
        eng::Field{"images", &JoystickLayout::images},       eng::Field{"sizes", &JoystickLayout::sizes},
        eng::Field{"opacities", &JoystickLayout::opacities},
    };

    void Awake() override;
    void OnDestroy() override;
    void Apply();
    static void ApplyAll();

private:
    eng::Vec2 leftPosition_;
    bool placed_ = false;
};
