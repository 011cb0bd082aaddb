#pragma once
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/FieldIO.h"

class LightBulb;

// A presence switch: a body in its area switches the connected lamp; with
// switchOnlyOnce, the first entry switches it for good.
class Switcher_Light : public eng::Behaviour {
public:
    eng::Ref<LightBulb> connectedLightBulb;
    bool lightOnTrigger = true;
    bool switchOnlyOnce = false;
    // The switch on the wall, if it has one: its lever follows the lamp.
    eng::Ref<eng::SpriteRenderer> leverSR;
    eng::Sprite onSpr;
    eng::Sprite offSpr;

    static constexpr auto fields = std::tuple{
        eng::Field{"connectedLightBulb", &Switcher_Light::connectedLightBulb},
        eng::Field{"lightOnTrigger", &Switcher_Light::lightOnTrigger},
        eng::Field{"switchOnlyOnce", &Switcher_Light::switchOnlyOnce},
        eng::Field{"leverSR", &Switcher_Light::leverSR},
        eng::Field{"onSpr", &Switcher_Light::onSpr},
        eng::Field{"offSpr", &Switcher_Light::offSpr},
    };

    bool switched = false;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    void Switch(bool on, bool playSound);
};
