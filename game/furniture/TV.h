#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "game/audio/HeldSource.h"
#include "game/furniture/Furniture.h"

// An old television hissing with static. Watching a rewarded ad at it pays
// coins, which fly out of the screen into the character's hand; then it
// hisses again and can pay once more.
class TV : public Furniture {
public:
    eng::Ref<eng::SkeletonAnimation> skeleton;
    // What one completed ad pays, and in how many flights.
    int32_t coinFlights = 10;
    int32_t coinsPerFlight = 25;

    static constexpr auto fields =
        std::tuple_cat(Furniture::fields, std::tuple{
                                              eng::Field{"skeleton", &TV::skeleton},
                                              eng::Field{"coinFlights", &TV::coinFlights},
                                              eng::Field{"coinsPerFlight", &TV::coinsPerFlight},
                                          });

    // The looping static, while it plays.
    HeldSource audioSource;

    void OnEnable() override;
    void Notifi(bool value) override;
    void Interact() override;
    void rewardSuccess();
    void Disable() override;
    std::string MissingContent() const override;

private:
    eng::Vec3 ScreenPosition() const;
    void StartNoise();
    void BackToIdle();
    eng::Sequence PayCoins();

    // An ad asked for and not yet answered: a second press asks for no second ad.
    bool asking_ = false;
    // Flights of a watched ad not yet sent: paid at once if the room is switched off first.
    int32_t flightsOwed_ = 0;
    eng::SequenceHandle paying_;
};
