#pragma once
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/render/Light2D.h"
#include "game/furniture/Furniture.h"

// A fireplace. The first body to walk past it puts it out if it burns, or
// lights it if it is cold; after that it stays as it is. It is never
// offered to the player.
class LoSuoi : public Furniture {
public:
    bool onFromStart = false;
    eng::Ref<eng::Light2D> light2d;
    std::vector<eng::Ref<eng::GameObject>> fireObjs;

    static constexpr auto fields =
        std::tuple_cat(Furniture::fields, std::tuple{
                                              eng::Field{"onFromStart", &LoSuoi::onFromStart},
                                              eng::Field{"light2d", &LoSuoi::light2d},
                                              eng::Field{"fireObjs", &LoSuoi::fireObjs},
                                          });

    // The looping fire while it burns.
    eng::Ref<eng::AudioSource> audioSource;
    bool on = false;
    bool triggered = false;

    void OnEnable() override;
    void OnTriggerEnter(eng::Collider& other) override;
    bool CanInteract() override { return false; }
    void Disable() override;

private:
    void Refresh();
    bool FirePlaying() const;
    void StopFire();
};
