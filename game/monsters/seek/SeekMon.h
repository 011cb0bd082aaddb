#pragma once
#include <functional>

#include "engine/anim/SkeletonAnimation.h"
#include "game/monsters/Monster.h"

// The room monster that rises near the character and chases it on foot from
// room to room, a set number of newly reached rooms, striking with a bolt
// that falls where the character stood. It leaves a hidden character alone.
// While one exists, interstitial ads are held back.
class SeekMon : public Monster {
public:
    eng::Ref<eng::SkeletonAnimation> boltSkeleton;

    static constexpr auto fields =
        std::tuple_cat(Monster::fields, std::tuple{eng::Field{"boltSkeleton", &SeekMon::boltSkeleton}});

    bool needsSkeleton() const override { return true; }
    bool needsAgent() const override { return true; }
    std::string MissingContent() const override;

    std::unique_ptr<MonState> GetAppearState(Player* player) override;
    std::unique_ptr<MonIdleState> GetIdleState(Player* player) override;
    std::unique_ptr<MonState> GetChaseState(Player* player) override;
    std::unique_ptr<MonState> GetAttackState(Player* player) override;

    void Awake() override;
    void Init(Room* room) override;
    void SetRoom(Room* room) override;
    void Destroy() override;

    // The strike: the bolt falls, and `finishCallback` runs when its animation ends.
    void Attack(std::function<void()> finishCallback);
    eng::Sequence atk();
    // A random footstep at its position, for the "step" events.
    void PlayStep();
};
