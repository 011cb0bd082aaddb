#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"

// The button that starts a run: it sinks while pressed, and its release
// starts the run once its own animation has played.
class PlayBtn : public eng::Behaviour {
public:
    eng::Ref<eng::Button> button;
    eng::Ref<eng::SkeletonAnimation> skeleton;
    eng::Ref<eng::Image> image;
    eng::Sprite idleSprite;
    eng::Sprite pressedSprite;

    static constexpr auto fields = std::tuple{
        eng::Field{"button", &PlayBtn::button},
        eng::Field{"skeleton", &PlayBtn::skeleton},
        eng::Field{"image", &PlayBtn::image},
        eng::Field{"idleSprite", &PlayBtn::idleSprite},
        eng::Field{"pressedSprite", &PlayBtn::pressedSprite},
    };

    bool clicked = false;

    void Awake() override;
    // Shown again at every run set-up.
    void Restart();

private:
    void Play(const char* animation, bool loop);
    void OnDown();
    void OnUp();
    void OnClick();
};
