#pragma once
#include "game/monsters/Monster.h"

// The hand that sweeps up and down a fixed line across the depth of its
// room. Whatever steps into its reach while the character is attackable
// sets off the grab, and at the grab's "hit" the character dies.
class BlackHand : public Monster {
public:
    // The ends of the patrol, as heights from the room's y.
    float fromY = 0;
    float toY = 0;

    static constexpr auto fields = std::tuple_cat(Monster::fields, std::tuple{
                                                                       eng::Field{"fromY", &BlackHand::fromY},
                                                                       eng::Field{"toY", &BlackHand::toY},
                                                                   });

    static constexpr float kGrabVolume = 0.8f;

    bool needsSkeleton() const override { return true; }
    std::string MissingContent() const override;

    std::unique_ptr<MonState> GetAppearState(Player* player) override;
    std::unique_ptr<MonIdleState> GetIdleState(Player* player) override;

    void Init(Room* room) override;
    void OnTriggerEnter(eng::Collider& other) override;
    // The grab: the sound, the attack, then the fist squeezing.
    void Grab();
    bool grabbing() const { return grabbing_; }

private:
    bool initialised_ = false;
    bool grabbing_ = false;
};
