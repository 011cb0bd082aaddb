/*
 * Reads a particle emitter's settings from JSON, then checks them as a whole. The field list fills
 * the settings first, so the bounds are tested on final values, defaults included. The bursts come
 * last, because their times are measured against a duration that must already be valid, and they
 * are left in time order. The first value out of bounds ends the read through Refuse.
 */
#include "engine/particles/ParticleEmitter.h"

#include <algorithm>

namespace eng {
namespace {

// The pushed field is not popped again, since Fail does not return.
[[noreturn]] void Refuse(ReadContext& ctx, const char* field, const std::string& what) {
    ctx.PushField(field);
    ctx.Fail(what);
}

void CheckBursts(std::vector<ParticleBurst>& bursts, float duration, ReadContext& ctx) {
    for (size_t i = 0; i < bursts.size(); ++i) {
        const std::string which = "burst " + std::to_string(i) + ": ";
        if (bursts[i].count < 0 || bursts[i].count > ParticleEmitter::kMaxParticlesLimit)
            Refuse(ctx, "bursts",
                   which + "count must be within 0.." + std::to_string(ParticleEmitter::kMaxParticlesLimit));
        // A time equal to the duration is refused too: bursts fire strictly before the cycle's
        // end, so one at 5 in a 5 s cycle would never go off.
        if (bursts[i].time < 0 || bursts[i].time >= duration)
            Refuse(ctx, "bursts", which + "time must be within 0 and the duration (" + std::to_string(duration) + ")");
    }
    // The emitter walks them with one cursor per cycle.
    std::stable_sort(bursts.begin(), bursts.end(),
                     [](const ParticleBurst& a, const ParticleBurst& b) { return a.time < b.time; });
}

}  // namespace

template <>
void ReadFields<ParticleEmitter>(const Json& j, ParticleEmitter& out, ReadContext& ctx,
                                 const std::vector<std::string>& ignoredKeys) {
    // The cast selects the base settings' own field list; passing `out` itself would call this
    // specialisation again without end.
    ReadFields(j, static_cast<ParticleEmitterSettings&>(out), ctx, ignoredKeys);
    if (!out.sprite) Refuse(ctx, "sprite", "is required");
    if (out.maxParticles < 1 || out.maxParticles > ParticleEmitter::kMaxParticlesLimit)
        Refuse(ctx, "maxParticles", "must be within 1.." + std::to_string(ParticleEmitter::kMaxParticlesLimit));
    const std::string seconds = std::to_string(int(ParticleEmitter::kMaxDuration)) + " s";
    // Written as a negated range so that NaN, for which both comparisons are false, is refused as
    // well.
    if (!(out.duration >= ParticleEmitter::kMinDuration && out.duration <= ParticleEmitter::kMaxDuration))
        Refuse(ctx, "duration", "must be within " + std::to_string(ParticleEmitter::kMinDuration) + " and " + seconds);
    if (!(out.startDelay >= 0 && out.startDelay <= ParticleEmitter::kMaxDuration))
        Refuse(ctx, "startDelay", "must be within 0 and " + seconds);
    if (!(out.emissionRate >= 0 && out.emissionRate <= ParticleEmitter::kMaxEmissionRate))
        Refuse(ctx, "emissionRate",
               "must be within 0 and " + std::to_string(int(ParticleEmitter::kMaxEmissionRate)) + " per second");
    if (out.drag < 0) Refuse(ctx, "drag", "must not be negative");
    if (!(out.startLifetime.min > 0)) Refuse(ctx, "startLifetime", "min must be above 0");
    if (!(out.startLifetime.max <= ParticleEmitter::kMaxDuration))
        Refuse(ctx, "startLifetime", "max must be at most " + seconds);
    if (out.startSize.min < 0) Refuse(ctx, "startSize", "min must not be negative");
    CheckBursts(out.bursts, out.duration, ctx);
}

}  // namespace eng
