#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/furniture/Furniture.h"

// A window of the room: the rain on the glass is heard once the player has
// come in, and each lightning strike whitens the view outside, lights the
// window and throws one patch of light on the floor, all fading out fast.
// It is never offered to the player.
class Windows : public Furniture {
public:
    eng::Color outsideNormalColor;
    eng::Color windowsLightNormalColor;
    eng::Ref<eng::SpriteRenderer> outsideSR;
    eng::Ref<eng::Light2D> windowsLight;
    // One patch on the floor per lightning angle.
    std::vector<eng::Ref<eng::Light2D>> floorLights;
    eng::Color lightColor{1, 1, 1, 0};

    static constexpr auto fields =
        std::tuple_cat(Furniture::fields, std::tuple{
                                              eng::Field{"outsideNormalColor", &Windows::outsideNormalColor},
                                              eng::Field{"windowsLightNormalColor", &Windows::windowsLightNormalColor},
                                              eng::Field{"outsideSR", &Windows::outsideSR},
                                              eng::Field{"windowsLight", &Windows::windowsLight},
                                              eng::Field{"floorLights", &Windows::floorLights},
                                              eng::Field{"lightColor", &Windows::lightColor},
                                          });

    // The patch of the current flash, if any.
    eng::Ref<eng::Light2D> floorLight;
    // The looping rain, once started.
    eng::Ref<eng::AudioSource> audioSource;

    void Awake() override;
    void Update() override;
    bool CanInteract() override { return false; }
    void Disable() override;

    void PlayerEnter(float volume);
    void ThunderStrike(int angleId, float strength);

    bool flashing() const { return lightColor.a != 0; }
    // Strikes that lit the window (a refused one is not counted).
    int flashes() const { return flashes_; }

private:
    bool RainPlaying() const;
    void ShowFlash();
    void Rest();

    int flashes_ = 0;
    bool resting_ = false;
};
