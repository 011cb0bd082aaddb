#pragma once
#include "engine/scene/FieldIO.h"

// The screen after the last door: a banner and the way home, which sets up
// a new run behind the fade.
class EndGameUI : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> gohomeBtn;

    static constexpr auto fields = std::tuple{eng::Field{"gohomeBtn", &EndGameUI::gohomeBtn}};

    void OnEnable() override;
    void _GoHome();
    void close();
};
