#pragma once
#include "game/audio/HeldSource.h"
#include "game/monsters/Monster.h"

// The room monster that hovers in one spot of its room, bobbing, humming, and
// burns whoever stands in its deadly area facing the way it faces. It never
// moves and never dies; facing the other way, hiding or leaving saves you.
class Eyes : public Monster {
public:
    // The deadly area: a box on this object's position, sized by its local scale.
    eng::Ref<eng::GameObject> deadRay;

    static constexpr auto fields = std::tuple_cat(Monster::fields, std::tuple{
                                                                       eng::Field{"deadRay", &Eyes::deadRay},
                                                                   });

    // Seconds between two tests of the area.
    static constexpr float kScanInterval = 0.18f;
    static constexpr float kSoundDelay = 0.02f;

    double nextTime = 0;
    HeldSource audioSource;

    bool needsSkeleton() const override { return true; }
    std::string MissingContent() const override;

    std::unique_ptr<MonState> GetAppearState(Player* player) override;
    std::unique_ptr<MonIdleState> GetIdleState(Player* player) override;

    void Start() override;
    void SetRoom(Room* room) override;
    void WakeUp() override;
    void Disable() override;
    void Destroy() override;

    void PlaySound();
    // The hit test, every frame of the idle state.
    void Scanning();
    // The area in world units: centre and size.
    eng::Vec2 rayCenter() const;
    eng::Vec2 raySize() const;

private:
    std::vector<eng::Collider*> cols_;
};
