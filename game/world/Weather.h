#pragma once
#include <array>

#include "engine/scene/FieldIO.h"

// Thunder that flashes through the current room's windows every 7 to 15
// seconds and rumbles a moment later.
class Weather : public eng::Behaviour {
public:
    static constexpr auto fields = std::tuple{};

    float strikeDelay = 0;

    void Update() override;
    // Stops a strike in progress; the countdown runs on.
    void Restart();
    void ThunderStrike();
    int strikes() const { return strikes_; }

private:
    // One to three flashes; held by value in the strike's frame, no heap.
    struct Strengths {
        std::array<float, 3> values{};
        int count = 0;
    };
    eng::Sequence Strike(Strengths strengths, int angle);
    eng::SequenceHandle running_;
    int strikes_ = 0;
};
