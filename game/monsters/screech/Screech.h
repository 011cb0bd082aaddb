#pragma once
#include "game/monsters/Monster.h"

// The unseen stalker of its room: it keeps itself right behind the
// character, and after following a while winds up and strikes from behind.
// Turning to face it makes it show itself and back off; a back to the wall
// leaves it no room to follow.
class Screech : public Monster {
public:
    // A placement at exactly the reach measures a few ulps over it.
    static constexpr float kReachTolerance = 1e-3f;

    bool needsSkeleton() const override { return true; }

    std::unique_ptr<MonState> GetAppearState(Player* player) override;
    std::unique_ptr<MonIdleState> GetIdleState(Player* player) override;
    std::unique_ptr<MonState> GetChaseState(Player* player) override;
    std::unique_ptr<MonState> GetAttackState(Player* player) override;
    std::unique_ptr<MonHidingState> GetHidingState(Player* player) override;

    void SetRoom(Room* room) override;

    // Right behind the character, facing the way it faces.
    void PlaceBehind(const Player& character);
    // The character has turned towards it since it last placed itself.
    bool FaceToFace(const Player& character) const;
};
