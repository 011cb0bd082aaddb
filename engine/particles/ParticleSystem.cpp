/*
 * Runs a particle system: a pool whose first alive_ slots are the live particles, a clock that
 * decides when new ones are due, and the drawing of the live ones. Each advance first ages and
 * moves the particles, then emits, so a newborn is not aged by the step it appears in. The rate,
 * the bursts and Emit all go through Spawn, which enforces the pool's limit. Simulation reads the
 * emitter through pooledFor_, so EnsurePool must have succeeded before it runs.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderQueue.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Runtime.h"
#include "engine/time/Random.h"

namespace eng {
namespace {

// Prewarm runs a cycle in steps no longer than a slow frame.
constexpr float kPrewarmStep = 1.0f / 30.0f;
// However long an advance, at most this many cycles run in it: a stall
// cannot turn into a loop over thousands of short cycles.
constexpr int kMaxCyclesPerAdvance = 64;
// Keeps a rate's running total from losing a particle to rounding (0.1 * 10 = 0.99999...).
constexpr double kRateSlack = 1e-6;

// The object's world placement, worked out once per frame rather than per particle.
struct Placement {
    Vec2 origin;
    float rotation = 0;
    float cosA = 1, sinA = 0;
    Vec2 scale{1, 1};

    Vec2 Rotate(Vec2 v) const { return {v.x * cosA - v.y * sinA, v.x * sinA + v.y * cosA}; }
    Vec2 DirectionToWorld(Vec2 v) const { return Rotate({v.x * scale.x, v.y * scale.y}); }
    Vec2 ToWorld(Vec2 local) const { return origin + DirectionToWorld(local); }
    // Undoes DirectionToWorld: turns back first, then divides by the scale. An axis scaled to 0
    // has no inverse and gives 0.
    Vec2 DirectionToLocal(Vec2 world) const {
        const Vec2 unrotated{world.x * cosA + world.y * sinA, -world.x * sinA + world.y * cosA};
        return {scale.x != 0 ? unrotated.x / scale.x : 0, scale.y != 0 ? unrotated.y / scale.y : 0};
    }
};

Placement PlacementOf(const Transform& transform) {
    const Transform::Pose pose = transform.WorldPose();
    Placement p;
    p.origin = pose.position.xy();
    p.rotation = pose.rotation;
    p.cosA = std::cos(p.rotation * kDegToRad);
    p.sinA = std::sin(p.rotation * kDegToRad);
    p.scale = pose.lossyScale;
    return p;
}

Color Multiply(const Color& a, const Color& b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace

const std::vector<ParticleSystem*>& ParticleSystem::Live() {
    return LiveOf<ParticleSystem>();
}

ParticleSystem::~ParticleSystem() {
    if (LiveRegistry* live = liveRegistry()) live->Remove(this);
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (LiveRegistry* live = liveRegistry()) live->Add(this);
    if (playOnAwake && !playing_) Play();
}

// Leaves playing_, the clock and the pool as they are, so a system disabled while playing goes on
// from there when enabled again.
void ParticleSystem::OnDisable() {
    Renderer::OnDisable();
    if (LiveRegistry* live = liveRegistry()) live->Remove(this);
}

// Play, Emit and Advance call this before anything that dereferences pooledFor_. The pool is laid
// out again only when the emitter is a different asset from last time.
bool ParticleSystem::EnsurePool() {
    const ParticleEmitter* current = emitter.get();
    if (!current) return false;
    if (current == pooledFor_) return true;
    pool_.assign(size_t(current->maxParticles), Particle{});
    alive_ = std::min(alive_, current->maxParticles);
    pooledFor_ = current;
    return true;
}

void ParticleSystem::Play() {
    // Tests emitting_ rather than playing_, so a one-shot whose cycle is over can start again
    // while its last particles are still alive.
    if (emitting_ || !EnsurePool()) return;
    Restart();
    if (emitter->looping && emitter->prewarm) Prewarm();
}

void ParticleSystem::Stop(bool clear) {
    emitting_ = false;
    playing_ = false;
    // Lowering the count is enough, since Spawn rewrites every member of a slot it reuses.
    if (clear) alive_ = 0;
}

// Needs no Play: Advance keeps running while alive_ is above 0, so these particles live out their
// lives in a stopped system too.
void ParticleSystem::Emit(int count) {
    if (count <= 0 || !EnsurePool()) return;
    Spawn(count);
}

// Resets the clock but not alive_, so particles from an earlier run stay. The caller must have
// checked that there is an emitter.
void ParticleSystem::Restart() {
    playing_ = true;
    emitting_ = true;
    cycleTime_ = 0;
    rateCarry_ = 0;
    nextBurst_ = 0;
    delayLeft_ = emitter->startDelay;
}

void ParticleSystem::Prewarm() {
    delayLeft_ = 0;
    // Counted in whole steps: a float total stops growing on a long cycle.
    const double duration = emitter->duration;
    // The last step is shortened to end on the cycle: a duration of 0.05 s gives two steps, of
    // about 0.033 and 0.017 s.
    const int steps = int(std::ceil(duration / kPrewarmStep));
    for (int i = 0; i < steps; ++i) {
        const float step = float(std::min(double(kPrewarmStep), duration - double(i) * kPrewarmStep));
        if (step <= 0) break;
        Simulate(step, Motion::Move);
        AdvanceEmission(step);
    }
}

void ParticleSystem::Advance(float seconds, Motion motion) {
    if (seconds <= 0 || (alive_ == 0 && !emitting_)) return;
    if (!EnsurePool()) return;
    Simulate(seconds, motion);
    if (emitting_) AdvanceEmission(seconds);
    // A one-shot plays on until its last particle is gone.
    if (playing_ && !emitting_ && alive_ == 0) playing_ = false;
}

void ParticleSystem::Simulate(float seconds, Motion motion) {
    const ParticleEmitter& e = *pooledFor_;
    const bool moving = motion == Motion::Move;
    const bool world = e.simulationSpace == SimulationSpace::World;
    // Gravity is given in world axes, while local particles move in the object's axes. Converting
    // it back makes them fall straight down in the world however the object is turned.
    const Vec2 gravity = world || !moving ? e.gravity : PlacementOf(transform()).DirectionToLocal(e.gravity);
    // The exponential makes the loss independent of the frame rate: with drag 1, one step of 0.5 s
    // keeps about 0.61 of the velocity, and so do two of 0.25 s.
    const float damping = e.drag > 0 && moving ? std::exp(-e.drag * seconds) : 1.0f;
    for (int i = 0; i < alive_;) {
        Particle& p = pool_[size_t(i)];
        p.age += seconds;
        if (p.age >= p.lifetime) {
            // The last live particle fills the gap, and i stays put so that this one is aged in
            // the same pass. The order of particles is therefore not kept.
            p = pool_[size_t(--alive_)];
            continue;
        }
        ++i;
        if (!moving) continue;
        // Velocity first, then position: stable for gravity at frame steps.
        p.velocity = (p.velocity + gravity * seconds) * damping;
        p.position += p.velocity * seconds;
        p.rotation += p.rotationSpeed * seconds;
    }
}

void ParticleSystem::AdvanceEmission(float seconds) {
    float left = seconds;
    // Only the part of the step beyond the delay emits: with 0.02 s of delay left, a step of 0.05
    // s emits for 0.03 s.
    if (delayLeft_ > 0) {
        const float waited = std::min(delayLeft_, left);
        delayLeft_ -= waited;
        left -= waited;
    }
    const ParticleEmitter& e = *pooledFor_;
    // One step may cross several cycle ends. At 4.9 s of a 5 s cycle, a step of 0.2 s finishes the
    // last 0.1 s and spends the other 0.1 s in the next cycle.
    for (int cycles = 0; left > 0 && emitting_ && cycles < kMaxCyclesPerAdvance; ++cycles) {
        const double untilEnd = double(e.duration) - cycleTime_;
        const bool reachesEnd = left >= untilEnd;
        const double span = reachesEnd ? untilEnd : double(left);
        // At the cycle's end the exact duration is passed, not a sum whose rounding could fall
        // short of a late burst.
        EmitWithinCycle(span, reachesEnd ? double(e.duration) : cycleTime_ + span);
        if (!reachesEnd) {
            cycleTime_ += span;
            return;
        }
        left -= float(untilEnd);
        cycleTime_ = 0;
        nextBurst_ = 0;
        if (!e.looping) emitting_ = false;
    }
}

void ParticleSystem::EmitWithinCycle(double span, double to) {
    const ParticleEmitter& e = *pooledFor_;
    rateCarry_ += double(e.emissionRate) * span;
    // With the slack, a total of 0.9999999 counts as one particle. The carry then goes slightly
    // below 0, so the early particle is paid back and the rate stays true over time.
    const int due = int(std::floor(rateCarry_ + kRateSlack));
    if (due > 0) {
        rateCarry_ -= due;
        Spawn(due);
    }
    // A burst exactly at `to` waits for the next span, so it fires once: one at 0.5 s is left by a
    // step ending at 0.5 and taken by the following one.
    while (nextBurst_ < e.bursts.size() && e.bursts[nextBurst_].time < to)
        Spawn(e.bursts[nextBurst_++].count);
}

void ParticleSystem::Spawn(int count) {
    const ParticleEmitter& e = *pooledFor_;
    // With 95 of 100 slots in use, a burst of 10 yields 5; the rest are not made up later.
    const int room = int(pool_.size()) - alive_;
    count = std::min(count, room);
    if (count <= 0) return;
    Random& random = Random::Current();
    const bool world = e.simulationSpace == SimulationSpace::World;
    const Placement place = PlacementOf(transform());
    for (int i = 0; i < count; ++i) {
        Particle& p = pool_[size_t(alive_++)];
        // These picks share one random sequence, so changing their order changes the particles a
        // given seed produces.
        const EmitterShape::Spawn spawn = e.shape.Sample(random);
        const Vec2 velocity = spawn.direction * e.startSpeed.Pick(random);
        p.position = world ? place.ToWorld(spawn.position) : spawn.position;
        p.velocity = world ? place.DirectionToWorld(velocity) : velocity;
        p.age = 0;
        p.lifetime = e.startLifetime.Pick(random);
        p.startSize = e.startSize.Pick(random);
        p.rotation = e.startRotation.Pick(random);
        p.rotationSpeed = e.rotationSpeed.Pick(random);
        p.startColor = e.startColor.Pick(random);
    }
}

void ParticleSystem::Draw(RenderContext& context) {
    if (alive_ == 0 || !emitter || !emitter->sprite) return;
    const ParticleEmitter& e = *emitter.get();
    const bool local = e.simulationSpace == SimulationSpace::Local;
    const Placement place = PlacementOf(transform());
    // A flipped object has a negative scale; it mirrors the positions through ToWorld, but a
    // quad's size must stay positive.
    const Vec2 scale = local ? Vec2{std::fabs(place.scale.x), std::fabs(place.scale.y)} : Vec2{1, 1};
    const float aspect = e.sprite.size.x > 0 ? e.sprite.size.y / e.sprite.size.x : 1;

    SpriteDraw base;
    base.sortingLayer = sortingLayer.index;
    base.order = sortingOrder;
    // Done on the base before the loop, so that each particle's copy carries the mask and group.
    ApplyMaskAndGroup({&base, 1});
    // One texture, rasterised for the largest particle, serves them all so
    // the system stays one batch; smaller ones are scaled down from it.
    const float widest = e.LargestSize() * std::max(scale.x, scale.y) * context.camera.PixelsPerUnit();
    // At least one pixel. A largest size of 0.5 units at scale 2 and 100 pixels per unit asks for
    // 100 pixels.
    const int pixelW = std::max(1, int(std::ceil(widest)));
    const int pixelH = std::max(1, int(std::ceil(widest * aspect)));
    base.tex = context.svgCache.GetSvg(texture_, e.sprite.filePath, pixelW, pixelH);
    if (!base.tex) base.svgPath = e.sprite.filePath;

    const float turn = local ? place.rotation : 0;
    for (const Particle& p : particles()) {
        const float t = p.LifeFraction();
        const float size = p.startSize * e.sizeOverLife.Evaluate(t);
        Color color = Multiply(p.startColor, e.colorOverLife.Evaluate(t));
        // Three alphas multiply: a start of 0.8, a gradient of 0.5 and a curve of 0.5 draw at 0.2.
        color.a *= e.alphaOverLife.Evaluate(t);
        if (size <= 0 || color.a <= 0) continue;
        SpriteDraw draw = base;
        draw.position = local ? place.ToWorld(p.position) : p.position;
        draw.size = {size * scale.x, size * aspect * scale.y};
        draw.rotationDeg = p.rotation + turn;
        draw.color = color;
        context.queue.Submit(draw);
    }
}

}  // namespace eng
