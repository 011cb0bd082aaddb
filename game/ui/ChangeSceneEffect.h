#pragma once
#include <functional>

#include "engine/ui/Image.h"

// The full-screen fade of every big change: in, the callback while the
// screen is covered, out. Real time, so it runs while the game is paused.
class ChangeSceneEffect : public eng::Behaviour {
public:
    eng::Ref<eng::Image> image;

    static constexpr auto fields = std::tuple{eng::Field{"image", &ChangeSceneEffect::image}};

    bool playing() const { return playing_; }
    void Play(float duration, float duration1, std::function<void()> fullBlindCallback);
    // Through the scene's effect; without one the callback runs at once.
    static void Run(float duration, float duration1, std::function<void()> fullBlindCallback);

private:
    eng::Sequence Fade(float duration, float duration1, std::function<void()> fullBlindCallback);
    void SetAlpha(float alpha);
    bool playing_ = false;
};
