#pragma once
#include "engine/scene/FieldIO.h"

// The button that starts a run.
class PlayBtn : public eng::Behaviour {
public:
    static constexpr auto fields = std::tuple{};

    bool clicked = false;

    // Shown again at every run set-up.
    void Restart();
};
