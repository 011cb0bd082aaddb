#pragma once
#include "engine/scene/FieldIO.h"

// The settings panel; its home button is offered only away from room 0.
class SettingsUI : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> homeBtn;

    static constexpr auto fields = std::tuple{eng::Field{"homeBtn", &SettingsUI::homeBtn}};

    bool openedAtHome = false;

    void Open(bool atHome);
};
