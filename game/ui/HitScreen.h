#pragma once
#include "engine/ui/Image.h"
#include "game/ui/ProfileListener.h"

// A blood-coloured flash over the screen when the character is hurt,
// strongest for heavy blows, fading in real time.
class HitScreen : public eng::Behaviour {
public:
    eng::Color hurtColor{0.55f, 0.02f, 0.02f, 1};
    eng::Ref<eng::Image> screenBloodImage;

    static constexpr auto fields = std::tuple{
        eng::Field{"hurtColor", &HitScreen::hurtColor},
        eng::Field{"screenBloodImage", &HitScreen::screenBloodImage},
    };

    eng::Color color{0, 0, 0, 0};

    // hurtValue is clamped to [0.5, 1]; a running flash takes the new strength.
    // With reduce flashing set the flash stays faint.
    void Hit(float hurtValue);
    // Listens to the character's blows.
    void Listen();
    void OnDestroy() override { listener_.Clear(); }

private:
    eng::Sequence play(float hurtValue);
    void Show();
    ProfileListener listener_;
    bool listening_ = false;
};
