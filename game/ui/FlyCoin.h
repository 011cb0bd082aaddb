#pragma once
#include "engine/ui/RectTransform.h"

// A coin of the interface that bursts out from where coins were granted
// and homes in on the coin counter; landing adds its coins to the profile
// and saves it. Distances are in canvas units of its parent's rectangle.
// A coin taken down before it lands (a new run, the panel closing) pays
// out at once, so no granted coin is ever lost.
class FlyCoin : public eng::Behaviour {
public:
    float burstRadius = 100;
    float burstDuration = 0.5f;
    float speed = 1000;  // per second of real time
    float landDistance = 10;

    static constexpr auto fields = std::tuple{
        eng::Field{"burstRadius", &FlyCoin::burstRadius},
        eng::Field{"burstDuration", &FlyCoin::burstDuration},
        eng::Field{"speed", &FlyCoin::speed},
        eng::Field{"landDistance", &FlyCoin::landDistance},
    };

    bool isFlying() const { return isFlying_; }
    int32_t value() const { return value_; }

    // origin: a position in the parent's rectangle; target: what it flies to.
    void Fly(int32_t value, eng::Vec2 origin, eng::RectTransform* target, float delay, bool save);
    // Lands at once, without its sound.
    void PayOut();

    void OnDisable() override;

private:
    eng::Sequence Flight(float delay);
    bool TargetPosition(eng::Vec2* at) const;
    void Land(bool withSound);
    eng::RectTransform* Rect() const;

    bool isFlying_ = false;
    int32_t value_ = 0;
    bool save_ = true;
    eng::Vec2 origin_;
    eng::Ref<eng::RectTransform> target_;
};
