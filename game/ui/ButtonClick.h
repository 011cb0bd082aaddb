#pragma once
#include "engine/audio/ClipAsset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Event.h"
#include "engine/ui/Button.h"

// The click sound of the button on the same object: its own clip when one
// is set, else the standard button click, through the sound manager (so the
// player's sound setting applies). Sounds only for clicks the button takes,
// and only while this is enabled.
class ButtonClick : public eng::Behaviour {
public:
    eng::ClipAsset sfxClip;

    static constexpr auto fields = std::tuple{eng::Field{"sfxClip", &ButtonClick::sfxClip}};

    void OnEnable() override;
    void OnDisable() override;
    void PlayClick() const;

private:
    eng::Ref<eng::Button> button_;
    eng::Event<>::Id listener_ = 0;
};
