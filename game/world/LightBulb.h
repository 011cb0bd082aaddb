#pragma once
#include "engine/scene/FieldIO.h"

// A lamp of the room: switched on or off, and its circuit possibly cut.
// Its lit look is an object shown while it is lit.
class LightBulb : public eng::Behaviour {
public:
    bool on = true;
    eng::Ref<eng::GameObject> lightObj;

    static constexpr auto fields = std::tuple{
        eng::Field{"on", &LightBulb::on},
        eng::Field{"lightObj", &LightBulb::lightObj},
    };

    bool isOn() const { return on && !ruined_; }
    bool ruined() const { return ruined_; }

    void Start() override { Refresh(); }
    void TurnTheLight(bool value, bool withSound);
    void Flash(bool lit);
    void Refresh();
    void Ruin(float oldPosX, float posX);

private:
    void ShowLit(bool lit);
    bool ruined_ = false;
};
