#pragma once
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"

class Player;

// The character's flashlight: a light with a battery of seconds that drains
// only while it is on, aims up or down with the character's look, fades in
// when switched on and blinks out three times when the battery runs dry.
class FlashLight : public eng::Behaviour {
public:
    float bateryVisualFullSize = 0.6f;
    eng::Ref<eng::Light2D> light2d;
    eng::Ref<eng::SpriteRenderer> baterySR;
    eng::Ref<eng::Transform> root;

    static constexpr auto fields = std::tuple{
        eng::Field{"bateryVisualFullSize", &FlashLight::bateryVisualFullSize},
        eng::Field{"light2d", &FlashLight::light2d},
        eng::Field{"baterySR", &FlashLight::baterySR},
        eng::Field{"root", &FlashLight::root},
    };

    eng::Ref<Player> player;
    float targetAngle = 0, currentAngle = 0, rotateVel = 0;
    float originAlpha = 1;
    eng::Color color{0, 0, 0, 0};
    eng::Vec2 bateryVisualSize{0.6f, 0.12f};

    bool isOn() const { return isOn_; }
    float battery() const { return battery_; }
    int32_t fullBatery() const;

    void Restart();
    void Turn(bool on);
    void Charge(float value);
    void FullyCharge();
    void bateryDed();
    void LateUpdate() override;

private:
    void Aim(float dt);
    void ShowBattery();
    void ApplyColor();
    eng::Sequence DeadBattery();
    // A fresh charge or switching on ends the blinking, whose last step
    // would otherwise put the light out again.
    void StopBlinking();
    bool isOn_ = false;
    float battery_ = 0;
    eng::SequenceHandle blinking_;
};
