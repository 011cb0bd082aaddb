#pragma once
#include "game/monsters/Monster.h"

// The small one that swarms out of an empty drawer: it waits a moment where
// it landed, scurries after the character keeping clear of the others, and
// pounces at where the character is heading. A bite hurts once and the
// spider is gone; a miss makes it pause before trying again.
class Spider : public Monster {
public:
    static constexpr auto fields = Monster::fields;

    bool needsSkeleton() const override { return true; }
    bool needsAgent() const override { return true; }

    std::unique_ptr<MonState> GetAppearState(Player* player) override;
    std::unique_ptr<MonState> GetChaseState(Player* player) override;
    std::unique_ptr<MonState> GetAttackState(Player* player) override;

    void SetRoom(Room* room) override;
    void WakeUp() override;
    // A switched-off or cleared room leaves no skitter playing on.
    void Disable() override;
    void Destroy() override;

private:
    void StopSkitter();
};
