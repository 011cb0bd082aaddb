#pragma once
#include "game/monsters/Monster.h"

// The room monster that drops from the ceiling: it falls at a random spot
// of its room, runs at the character and, in reach, leaps on it, pins it
// down and strikes until it is dead. Out of its reach it rises back out of
// sight, and drops again as soon as the character can be reached.
class YogaMaster : public Monster {
public:
    static constexpr auto fields = Monster::fields;

    // Where the picture waits out of sight, and how far above it the rise aims.
    static constexpr float kCeiling = 12;
    static constexpr float kRiseAim = 13;

    bool needsSkeleton() const override { return true; }
    bool needsAgent() const override { return true; }

    std::unique_ptr<MonState> GetAppearState(Player* player) override;
    std::unique_ptr<MonIdleState> GetIdleState(Player* player) override;
    std::unique_ptr<MonState> GetChaseState(Player* player) override;
    std::unique_ptr<MonState> GetAttackState(Player* player) override;
    std::unique_ptr<MonHidingState> GetHidingState(Player* player) override;

    // A room woken while the picture is up sends it down, not to stand in mid-air.
    void WakeUp() override;
    bool PictureUp() const;
    // The picture's local position, which carries the drop and the rise.
    eng::Vec2 PicturePos() const;
    void SetPicturePos(eng::Vec2 pos);
};
