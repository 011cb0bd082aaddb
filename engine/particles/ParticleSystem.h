#pragma once
#include <span>
#include <vector>

#include "engine/particles/Particle.h"
#include "engine/particles/ParticleEmitter.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureSlot.h"
#include "engine/scene/AssetLibrary.h"

namespace eng {

// Emits, moves and draws particles as its `emitter` asset describes, in the
// renderer's sorting layer and order (one quad per particle, all from one
// texture, so a system goes out in one batch).
//
// The particles live in a pool of emitter->maxParticles, allocated the
// first time the system plays; emission past it is dropped, and a steady
// system allocates nothing. The simulation advances in the frame's
// animation stage (ParticleSystemUpdater) by the game's scaled delta time,
// so pausing the game freezes the particles too.
//
// With `playOnAwake` the system starts each time it is enabled (if it is
// not already playing).
class ParticleSystem : public Renderer {
public:
    DataAsset<ParticleEmitter> emitter;
    bool playOnAwake = true;

    static constexpr auto fields =
        std::tuple_cat(Renderer::fields, std::tuple{
                                             Field{"emitter", &ParticleSystem::emitter},
                                             Field{"playOnAwake", &ParticleSystem::playOnAwake},
                                         });

    ~ParticleSystem() override;
    void OnEnable() override;
    void OnDisable() override;
    void Draw(RenderContext& context) override;
    void ReleaseTextures() override { texture_.Release(); }

    // Starts a cycle (after the start delay; a prewarmed looping emitter
    // starts already full). Does nothing while already playing.
    void Play();
    // Stops emitting. With `clear` the live particles go too; without it
    // they finish their lives.
    void Stop(bool clear = false);
    // Emits `count` particles now, playing or not; those past the pool are dropped.
    void Emit(int count);

    // From Play until Stop; a one-shot emitter also stops playing once its
    // cycle is over and its last particle has died.
    bool isPlaying() const { return playing_; }
    // Whether new particles may still come from the rate and the bursts.
    bool isEmitting() const { return emitting_; }
    int aliveCount() const { return alive_; }
    // The live particles, in the simulation space.
    std::span<const Particle> particles() const { return {pool_.data(), size_t(alive_)}; }

    // Whether an advance moves the particles or only ages them. Ageing alone
    // keeps every death, and so every spawn and random draw, as it was; it is
    // for frames that nothing draws, and leaves the positions behind.
    enum class Motion { Move, AgeOnly };

    // One frame's simulation: `seconds` of game time.
    void Advance(float seconds, Motion motion = Motion::Move);

    // Enabled systems on active objects, in the order they were enabled.
    static const std::vector<ParticleSystem*>& Live();

private:
    // Sizes the pool for the current emitter; false without one.
    bool EnsurePool();
    void Restart();
    void Prewarm();
    void Simulate(float seconds, Motion motion);
    void AdvanceEmission(float seconds);
    // `span` seconds of the cycle, ending `to` seconds into it.
    void EmitWithinCycle(double span, double to);
    void Spawn(int count);

    std::vector<Particle> pool_;
    TextureSlot texture_;
    const ParticleEmitter* pooledFor_ = nullptr;
    int alive_ = 0;
    bool playing_ = false;
    bool emitting_ = false;
    double cycleTime_ = 0;  // seconds into the current cycle
    float delayLeft_ = 0;
    double rateCarry_ = 0;  // fractional particles owed by the rate
    size_t nextBurst_ = 0;
};

}  // namespace eng
