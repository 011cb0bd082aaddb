#pragma once
#include "game/audio/HeldSource.h"
#include "game/monsters/Monster.h"

// The statue in the hall. When the character comes near it, or touches its
// trigger area, the lights flash and it turns into the monster, which runs
// at the character and kills it at the "hit" of its attack. A character out
// of reach turns it back into a statue where it stands.
class Bendy : public Monster {
public:
    // The picture shown while it is a statue.
    eng::Ref<eng::GameObject> statue;

    static constexpr auto fields = std::tuple_cat(Monster::fields, std::tuple{eng::Field{"statue", &Bendy::statue}});

    static constexpr float kTurnDelay = 0.44f;
    static constexpr int kFlashes = 1;
    static constexpr float kFlashOn = 0.2f;
    static constexpr float kFlashOff = 0.2f;

    bool needsSkeleton() const override { return true; }
    bool needsAgent() const override { return true; }
    std::string MissingContent() const override;

    std::unique_ptr<MonState> GetAppearState(Player* player) override;
    std::unique_ptr<MonIdleState> GetIdleState(Player* player) override;
    std::unique_ptr<MonState> GetChaseState(Player* player) override;
    std::unique_ptr<MonState> GetAttackState(Player* player) override;

    void Init(Room* room) override;
    // It ignores the room's wake-up: it stays whatever it is.
    void WakeUp() override {}
    void Disable() override;
    void Destroy() override;
    void OnTriggerEnter(eng::Collider& other) override;

    // The lights flash, and a moment later it turns.
    void BendyTransform();
    void turn();
    void Turn2Statue(bool turn);
    void UpdateSoundPos();

    HeldSource audioSource;

private:
    eng::Sequence TurnLater();
};
