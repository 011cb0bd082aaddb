#pragma once
#include "engine/physics/Collider.h"
#include "game/monsters/Monster.h"

class ChaseState_Toilet;

// The thing in the toilet, placed in its room. It sleeps until the
// character comes close or something touches its trigger area, then wakes,
// runs at the character and bites at every "hit" of its attack while the
// character stays in reach. A character out of reach sends it back to sleep
// with its trigger armed.
class ToiletMon : public Monster {
public:
    // The area that wakes it; armed while it sleeps.
    eng::Ref<eng::Collider> triggerCol;

    static constexpr auto fields =
        std::tuple_cat(Monster::fields, std::tuple{eng::Field{"triggerCol", &ToiletMon::triggerCol}});

    bool needsSkeleton() const override { return true; }
    bool needsAgent() const override { return true; }
    std::string MissingContent() const override;

    std::unique_ptr<MonState> GetAppearState(Player* player) override;
    std::unique_ptr<MonIdleState> GetIdleState(Player* player) override;
    std::unique_ptr<MonState> GetChaseState(Player* player) override;
    std::unique_ptr<MonState> GetAttackState(Player* player) override;

    void Init(Room* room) override;
    // The character came into its room: back to sleep, the trigger armed.
    void WakeUp() override;
    void Disable() override;
    void Destroy() override;
    void OnTriggerEnter(eng::Collider& other) override;
    // Standing up disarms the trigger; lying down arms it again.
    void Stand(bool up);

private:
    ChaseState_Toilet* chase() const;
    void StopSounds();
};
