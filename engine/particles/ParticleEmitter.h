#pragma once
#include <string_view>
#include <utility>
#include <vector>

#include "engine/particles/ColorRange.h"
#include "engine/particles/EmitterShape.h"
#include "engine/particles/FloatRange.h"
#include "engine/particles/LifeCurve.h"
#include "engine/particles/LifeGradient.h"
#include "engine/particles/ParticleBurst.h"
#include "engine/render/Sprite.h"

namespace eng {

// Local: particles ride along with the object (a fire in a moving lamp).
// World: once born they stay where they are in the world (dust left behind).
enum class SimulationSpace { Local, World };

template <>
struct EnumInfo<SimulationSpace> {
    static constexpr std::pair<std::string_view, SimulationSpace> values[] = {
        {"Local", SimulationSpace::Local},
        {"World", SimulationSpace::World},
    };
};

// The values of an emitter as a designer writes them in
// content/particles/<name>.json ({"type": "ParticleEmitter", ...}).
// Lengths are world units, times seconds, angles degrees, speeds units per
// second. A particle's size is its width; its height follows the sprite.
struct ParticleEmitterSettings {
    Sprite sprite;
    int maxParticles = 100;  // the pool: emission past it is dropped
    float duration = 5;      // one cycle; bursts are timed within it
    bool looping = true;
    bool prewarm = false;  // a looping emitter starts as if it had run a cycle
    float startDelay = 0;
    float emissionRate = 10;  // particles per second
    std::vector<ParticleBurst> bursts;

    FloatRange startLifetime{1, 1};
    FloatRange startSpeed{1, 1};
    FloatRange startSize{0.1f, 0.1f};
    FloatRange startRotation{0, 0};
    ColorRange startColor;
    EmitterShape shape;

    Vec2 gravity;                    // units per second squared, in world axes
    float drag = 0;                  // velocity lost per second, as a fraction (exponential)
    FloatRange rotationSpeed{0, 0};  // degrees per second
    LifeCurve sizeOverLife;
    LifeGradient colorOverLife;
    LifeCurve alphaOverLife;
    SimulationSpace simulationSpace = SimulationSpace::Local;

    // clang-format off
    static constexpr auto fields = std::tuple{
        Field{"sprite", &ParticleEmitterSettings::sprite},
        Field{"maxParticles", &ParticleEmitterSettings::maxParticles},
        Field{"duration", &ParticleEmitterSettings::duration},
        Field{"looping", &ParticleEmitterSettings::looping},
        Field{"prewarm", &ParticleEmitterSettings::prewarm},
        Field{"startDelay", &ParticleEmitterSettings::startDelay},
        Field{"emissionRate", &ParticleEmitterSettings::emissionRate},
        Field{"bursts", &ParticleEmitterSettings::bursts},
        Field{"startLifetime", &ParticleEmitterSettings::startLifetime},
        Field{"startSpeed", &ParticleEmitterSettings::startSpeed},
        Field{"startSize", &ParticleEmitterSettings::startSize},
        Field{"startRotation", &ParticleEmitterSettings::startRotation},
        Field{"startColor", &ParticleEmitterSettings::startColor},
        Field{"shape", &ParticleEmitterSettings::shape},
        Field{"gravity", &ParticleEmitterSettings::gravity},
        Field{"drag", &ParticleEmitterSettings::drag},
        Field{"rotationSpeed", &ParticleEmitterSettings::rotationSpeed},
        Field{"sizeOverLife", &ParticleEmitterSettings::sizeOverLife},
        Field{"colorOverLife", &ParticleEmitterSettings::colorOverLife},
        Field{"alphaOverLife", &ParticleEmitterSettings::alphaOverLife},
        Field{"simulationSpace", &ParticleEmitterSettings::simulationSpace},
    };
    // clang-format on
};

// The data asset "ParticleEmitter": the settings, checked as a whole once
// read (bounds that no single field knows), with bursts in time order.
struct ParticleEmitter : ParticleEmitterSettings {
    // Keep a malformed file from asking for an absurd pool, or for a cycle
    // so long or so short that running it would never end.
    static constexpr int kMaxParticlesLimit = 10000;
    static constexpr float kMinDuration = 0.05f;
    static constexpr float kMaxDuration = 300;        // seconds; also the longest delay and lifetime
    static constexpr float kMaxEmissionRate = 10000;  // particles per second

    // The widest a particle can get, in units, before the object's scale.
    float LargestSize() const { return startSize.max * sizeOverLife.Max(); }
};

// Reads the settings through the field list, then refuses values out of
// bounds, naming the field.
template <>
void ReadFields<ParticleEmitter>(const Json& j, ParticleEmitter& out, ReadContext& ctx,
                                 const std::vector<std::string>& ignoredKeys);

}  // namespace eng
