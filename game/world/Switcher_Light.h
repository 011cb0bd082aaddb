#pragma once
#include "engine/scene/FieldIO.h"

class LightBulb;

// A presence switch: a body in its area switches the connected lamp; with
// switchOnlyOnce, the first entry switches it for good.
class Switcher_Light : public eng::Behaviour {
public:
    eng::Ref<LightBulb> connectedLightBulb;
    bool lightOnTrigger = true;
    bool switchOnlyOnce = false;

    static constexpr auto fields = std::tuple{
        eng::Field{"connectedLightBulb", &Switcher_Light::connectedLightBulb},
        eng::Field{"lightOnTrigger", &Switcher_Light::lightOnTrigger},
        eng::Field{"switchOnlyOnce", &Switcher_Light::switchOnlyOnce},
    };

    bool switched = false;

    void Start() override;
    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;
};
