#pragma once
#include "engine/particles/ParticleSystem.h"
#include "game/audio/HeldSource.h"
#include "game/monsters/Monster.h"

// The blind room monster that hunts by ear: every 8 units the character
// moves in its room is a noise it hears and runs to; a step of at most
// 0.02 units in a frame is silent. In reach with nothing between them, it
// leaps, knocks the character down and beats it to death.
class Figure : public Monster {
public:
    eng::Ref<eng::ParticleSystem> stepVisualPS;
    // Noise that makes the Figure hear, and the largest silent move in a frame.
    float hearDistance = 8;
    float silentStep = 0.02f;

    static constexpr auto fields =
        std::tuple_cat(Monster::fields, std::tuple{
                                            eng::Field{"stepVisualPS", &Figure::stepVisualPS},
                                            eng::Field{"hearDistance", &Figure::hearDistance},
                                            eng::Field{"silentStep", &Figure::silentStep},
                                        });

    eng::Vec2 oldPlayerPos;
    float currentDist = 0;
    float ratioY = 1.8f;
    bool firstDetect = false;
    HeldSource audioSource;

    bool needsSkeleton() const override { return true; }
    bool needsAgent() const override { return true; }
    std::string MissingContent() const override;

    std::unique_ptr<MonState> GetAppearState(Player* player) override;
    std::unique_ptr<MonIdleState> GetIdleState(Player* player) override;
    std::unique_ptr<MonState> GetWanderingState(Player* player) override;
    std::unique_ptr<MonState> GetChaseState(Player* player) override;
    std::unique_ptr<MonState> GetAttackState(Player* player) override;

    void SetRoom(Room* room) override;
    void Destroy() override;

    // The hearing step, every frame of the idle, wandering and chase states.
    void ListeningPlayerStep();
    void heardPlayerStep();
    void UpdateAudioPos();
    // A random footstep at its position, for the "step" events.
    void PlayStep();
};
