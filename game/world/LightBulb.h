#pragma once
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"

// A lamp of the room: lit or dark by its switch, smashed for good by Rush,
// flickering when the room flashes. Its light fades in and out over 0.1 s.
class LightBulb : public eng::Behaviour {
public:
    bool initOn = true;
    eng::Sprite onSpr;
    eng::Sprite offSpr;
    eng::Ref<eng::SpriteRenderer> lightBulbSR;
    eng::Ref<eng::GameObject> dust;
    eng::Ref<eng::Light2D> light2d;

    static constexpr auto fields = std::tuple{
        eng::Field{"initOn", &LightBulb::initOn}, eng::Field{"onSpr", &LightBulb::onSpr},
        eng::Field{"offSpr", &LightBulb::offSpr}, eng::Field{"lightBulbSR", &LightBulb::lightBulbSR},
        eng::Field{"dust", &LightBulb::dust},     eng::Field{"light2d", &LightBulb::light2d},
    };

    float targetAlpha = 1;
    eng::Color lightColor;
    bool circuitBreak = false;
    bool on = true;

    bool isOn() const { return on && !circuitBreak; }

    void Awake() override;
    void Update() override;
    void Refresh();
    std::string MissingContent() const override;
    void TurnTheLight(bool value, bool playSound);
    void Flash(bool flash);
    // Smashed when its x lies in [smaller, larger) of the step.
    void Ruin(float oldPosX, float posX);

private:
    void ShowSprite(bool lit);
    void ApplyLight();
    void PlayFlicker();
};
