#pragma once
#include "engine/scene/FieldIO.h"
#include "engine/ui/Text.h"

// The settings panel. Opened during a run it is the pause screen: the
// title says so, game time stops until it closes, and it offers going home.
class SettingsUI : public eng::Behaviour {
public:
    eng::Ref<eng::Text> labelText;
    eng::Ref<eng::GameObject> homeBtn;

    static constexpr auto fields = std::tuple{
        eng::Field{"labelText", &SettingsUI::labelText},
        eng::Field{"homeBtn", &SettingsUI::homeBtn},
    };

    bool openedAtHome = false;
    bool paused() const { return paused_; }

    void Open(bool atHome);
    void _Close();
    void _goHome();
    void OnDisable() override;

private:
    bool paused_ = false;
};
