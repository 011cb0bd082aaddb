#pragma once
#include "engine/scene/FieldIO.h"

// The weather outside the windows, restarted with every run.
class Weather : public eng::Behaviour {
public:
    static constexpr auto fields = std::tuple{};

    void Restart() { ++restarts_; }
    int restarts() const { return restarts_; }

private:
    int restarts_ = 0;
};
