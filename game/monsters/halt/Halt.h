#pragma once
#include <string>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "game/audio/HeldSource.h"
#include "game/monsters/Monster.h"

// The room monster that materialises ahead of the character and glides at
// it, hurting whoever stays in its hit area. Turning away and getting far
// enough ahead makes it vanish, only to stand again in front of the
// character. It leaves a hidden, knocked-out or departed character alone.
class Halt : public Monster {
public:
    // The hit area: its object's position and its size.
    eng::Ref<eng::BoxCollider> boxCol;

    static constexpr auto fields = std::tuple_cat(Monster::fields, std::tuple{
                                                                       eng::Field{"boxCol", &Halt::boxCol},
                                                                   });

    // How far in front of the character it materialises, and how far ahead
    // of it a character facing away must get to make it vanish.
    static constexpr float kAhead = 6;
    static constexpr float kHitInterval = 0.3f;
    static constexpr float kSoundDelay = 0.02f;
    static constexpr float kAnimSpeed = 1.5f;

    double nextTime = 0;
    std::vector<eng::Collider*> cols;
    HeldSource audioSource;

    bool needsSkeleton() const override { return true; }
    std::string MissingContent() const override;
    // A room whose floor ahead of its monster trigger is shorter than kAhead
    // would have it materialise outside the room.
    std::string RoomProblem(const Room& room, const GameData& tuning) const override;

    std::unique_ptr<MonState> GetAppearState(Player* player) override;
    std::unique_ptr<MonIdleState> GetIdleState(Player* player) override;
    std::unique_ptr<MonState> GetChaseState(Player* player) override;
    std::unique_ptr<MonHidingState> GetHidingState(Player* player) override;

    void Init(Room* room) override;
    void SetRoom(Room* room) override;
    void WakeUp() override;
    void NoMorePlayer() override;
    void Disable() override;
    void Destroy() override;

    void PlaySound();
    void StopSound();
    // The hit test, every frame of the appear and chase states.
    void Scanning();
    // In front of the character, the way it faces, at its depth.
    eng::Vec2 SpotAhead(const Player& character) const;
    // Made in a room it cannot work in: it stays away for good.
    bool away() const { return away_; }

private:
    bool away_ = false;
};
