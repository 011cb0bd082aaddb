/*
 * Drives particle emitters frame by frame through a runtime and checks live counts, motion,
 * drawing, random draws and load errors. Most tests patch one base emitter as JSON; the fixture
 * writes it into a content folder, loads it back through the asset library and puts it on a new
 * object, so each setup also passes the loader. The updater, hooked into the animation stage, then
 * ages the particles on every step. Expected counts follow from rate times time, with checks
 * placed a little before and after an event. Tests that loop over cases destroy their object and
 * step once before the next case.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/particles/ParticleSystem.h"
#include "engine/particles/ParticleSystemUpdater.h"
#include "engine/particles/ParticleTypes.h"
#include "engine/render/FontLibrary.h"
#include "engine/render/NullBackend.h"
#include "engine/render/OffscreenBackend.h"
#include "engine/render/RenderQueue.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/AssetLibrary.h"
#include "engine/scene/Runtime.h"
#include "support/ContentFolder.h"

using eng::Json;
using eng::ParticleEmitter;
using eng::ParticleSystem;

namespace {

// The length of one step as the expected values count it: 30 frames are 0.5 s.
constexpr float kFrame = 1.0f / 60.0f;

// A sprite file must exist for any emitter here to load, since the loader refuses a missing one.
const char* kDot = R"(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">)"
                   R"(<circle cx="5" cy="5" r="5" fill="#ffffff"/></svg>)";

// A plain emitter: long-lived particles from a point, nothing moving them.
Json BaseEmitter() {
    // With a rate of 0 and a lifetime of 100 s the live count changes only through what a test
    // adds: the longest run here is a few seconds, so no particle dies unless the test shortens
    // its life. The pool of 1000 leaves room for every count that isn't testing the cap.
    return Json{{"type", "ParticleEmitter"}, {"sprite", "sprites/fx/dot"}, {"maxParticles", 1000}, {"duration", 10},
                {"looping", true},           {"emissionRate", 0},          {"startLifetime", 100}, {"startSpeed", 0}};
}

// A merge patch replaces only the keys it names: nested objects are merged, arrays are replaced
// whole, and a null deletes the key. So the case {"sprite": null} further down tests an emitter
// without a sprite. The base is taken by value, which leaves the caller's JSON unchanged.
Json With(Json base, const Json& changes) {
    base.merge_patch(changes);
    return base;
}

// A bare runtime with the particle stage hooked in and a content folder the
// tests write emitters into.
class Particles : public testing::Test {
protected:
    // The types are registered and the sprite is written before any test body can load an emitter
    // that needs them.
    Particles() {
        eng::RegisterParticleTypes();
        content.Write("sprites/fx/dot.svg", kDot);
        runtime.AddSystem(eng::FrameStage::Animation, &updater);
    }
    // The updater is declared after the runtime and so destroyed before it; unhooking it here
    // keeps the runtime from holding a pointer to a dead system.
    ~Particles() override { runtime.RemoveSystem(&updater); }

    // Writes the emitter and reads it back by path. Within one test a name should be used once,
    // because a second load of the same path gives the data that was loaded first.
    std::shared_ptr<const ParticleEmitter> Load(const Json& emitter, const std::string& name = "test") {
        content.Write("particles/" + name + ".json", emitter.dump());
        return runtime.assets().Data<ParticleEmitter>("particles/" + name);
    }

    // Each emitter gets its own file: the library keeps what it loaded by path.
    ParticleSystem& Make(const Json& emitter, bool playOnAwake = true) {
        const std::string name = "made_" + std::to_string(made_++);
        auto system = std::make_unique<ParticleSystem>();
        system->emitter.Set(Load(emitter, name), "particles/" + name);
        // Must be set before the component joins the object: the prewarm test finds 20 particles
        // without a single frame, so playing can begin as soon as it is added.
        system->playOnAwake = playOnAwake;
        eng::GameObject& object = runtime.CreateObject("Fx");
        // The object owns the component from here on, so the reference is good only until that
        // object is destroyed.
        return static_cast<ParticleSystem&>(object.AddComponent(std::move(system)));
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i)
            runtime.Step(0);
    }

    // Declared before the runtime, which takes its root path; it therefore exists first and is
    // removed last.
    ContentFolder content;
    eng::Runtime runtime{{content.Root(), "", 1600, 740, true, 7}};
    eng::ParticleSystemUpdater updater;
    int made_ = 0;
};

// The expected count is rate * frames / 60, for instance 7 * 120 / 60 = 14. The last case needs
// ten particles from one frame, the 0.5 case one particle every 120 frames.
struct RateCase {
    float rate;
    int frames;
    int expected;
};

}  // namespace

TEST_F(Particles, EmitsAtItsRateOverTime) {
    const RateCase cases[] = {{30, 60, 30}, {7, 120, 14}, {0.5f, 240, 2}, {600, 1, 10}};
    for (const RateCase& c : cases) {
        ParticleSystem& system = Make(With(BaseEmitter(), {{"emissionRate", c.rate}}));
        Frames(c.frames);
        EXPECT_EQ(system.aliveCount(), c.expected) << c.rate << " per second for " << c.frames << " frames";
        runtime.Destroy(&system.gameObject());
        runtime.Step(0);
    }
}

TEST_F(Particles, BurstsFireAtTheirTimesInEveryCycle) {
    // Written out of order on purpose: the loader sorts them.
    ParticleSystem& system = Make(
        With(BaseEmitter(),
             {{"duration", 1}, {"bursts", Json::array({{{"time", 0.5}, {"count", 3}}, {{"time", 0}, {"count", 2}}})}}));
    // One frame reaches 0.017 s, which is enough for the burst at time 0.
    Frames(1);
    EXPECT_EQ(system.aliveCount(), 2);
    Frames(28);  // 0.483 s
    EXPECT_EQ(system.aliveCount(), 2);
    Frames(2);  // 0.517 s
    EXPECT_EQ(system.aliveCount(), 5);
    Frames(30);  // 1.017 s: the second cycle's first burst
    EXPECT_EQ(system.aliveCount(), 7);
    // At 2.017 s the second cycle's 0.5 s burst and the third cycle's first have been added: 7 + 3
    // + 2 = 12.
    Frames(60);
    EXPECT_EQ(system.aliveCount(), 12);
}

// The checks fall at 29 and 32 frames, on either side of the 30 that make 0.5 s, so rounding of
// the summed time can't decide the result.
TEST_F(Particles, ParticlesDieAtTheEndOfTheirLifetime) {
    ParticleSystem& system =
        Make(With(BaseEmitter(), {{"startLifetime", 0.5}, {"bursts", Json::array({{{"time", 0}, {"count", 5}}})}}));
    Frames(1);
    EXPECT_EQ(system.aliveCount(), 5);
    Frames(28);  // 0.483 s
    EXPECT_EQ(system.aliveCount(), 5);
    Frames(3);  // 0.533 s
    EXPECT_EQ(system.aliveCount(), 0);
}

TEST_F(Particles, GravityAndDragIntegrateOverFrames) {
    // Neither system plays, yet particles made with Emit are still simulated. The cone with
    // direction 0 and angle 0 has no spread, so the sliding particle leaves along +x at exactly 4.
    ParticleSystem& falling = Make(With(BaseEmitter(), {{"gravity", {0, -10}}}), false);
    ParticleSystem& sliding =
        Make(With(BaseEmitter(),
                  {{"drag", 2}, {"startSpeed", 4}, {"shape", {{"type", "Cone"}, {"direction", 0}, {"angle", 0}}}}),
             false);
    falling.Emit(1);
    sliding.Emit(1);
    const int n = 30;
    Frames(n);
    const float t = n * kFrame;
    // Over 30 frames the fall adds up to 10 * 465 / 3600 = 1.292, while the exact parabola gives
    // 1.25 and moving before accelerating gives 1.208. The tolerance of 1e-3 therefore pins the
    // order of the two updates.
    const eng::Particle& drop = falling.particles()[0];
    EXPECT_NEAR(drop.velocity.y, -10 * t, 1e-3);
    // Velocity first, then position: the sum of n steps of g * k * dt * dt.
    EXPECT_NEAR(drop.position.y, -10 * kFrame * kFrame * n * (n + 1) / 2, 1e-3);
    EXPECT_NEAR(drop.position.x, 0, 1e-6);
    const eng::Particle& slide = sliding.particles()[0];
    // Drag has to decay exponentially: 4 * exp(-1) is 1.472, whereas multiplying by 1 - 2/60 each
    // frame would end at 1.447 and miss the tolerance.
    EXPECT_NEAR(slide.velocity.x, 4 * std::exp(-2 * t), 1e-3);
    EXPECT_NEAR(slide.velocity.y, 0, 1e-5);
}

TEST_F(Particles, PoolCapsTheLiveCountAndDropsTheOverflow) {
    ParticleSystem& system = Make(With(BaseEmitter(), {{"maxParticles", 10}, {"startLifetime", 0.2}}), false);
    // Of the 25 asked for, 10 fill the pool; the next 5 then find no free place at all.
    system.Emit(25);
    EXPECT_EQ(system.aliveCount(), 10);
    system.Emit(5);
    EXPECT_EQ(system.aliveCount(), 10);
    Frames(13);  // 0.217 s: all dead, and the dropped ones never come
    EXPECT_EQ(system.aliveCount(), 0);

    // 1200 per second is 20 a frame, twice the pool in the first frame alone, so the cap must hold
    // for emission over time as well as for Emit.
    ParticleSystem& streaming = Make(With(BaseEmitter(), {{"maxParticles", 10}, {"emissionRate", 1200}}));
    Frames(5);
    EXPECT_EQ(streaming.aliveCount(), 10);
}

TEST_F(Particles, StopEndsEmissionAndClearRemovesTheLiveParticles) {
    for (const bool clear : {false, true}) {
        // Just under a second, so no particle dies on a frame boundary.
        ParticleSystem& system = Make(With(BaseEmitter(), {{"emissionRate", 60}, {"startLifetime", 0.99}}));
        // 60 per second is one particle a frame, so ages are spaced one frame apart and the counts
        // below can be read off in frames.
        Frames(30);
        ASSERT_EQ(system.aliveCount(), 30);
        system.Stop(clear);
        // Stop ends playing at once, even with particles left alive; a one-shot that runs out by
        // itself still counts as playing until its last particle dies.
        EXPECT_FALSE(system.isPlaying());
        EXPECT_EQ(system.aliveCount(), clear ? 0 : 30) << "clear " << clear;
        Frames(20);  // none old enough to die yet
        EXPECT_EQ(system.aliveCount(), clear ? 0 : 30) << "nothing new is emitted; the old ones live on";
        Frames(20);  // the oldest ten have lived their second
        EXPECT_EQ(system.aliveCount(), clear ? 0 : 20);
        // 100 frames in, the youngest particle, born in frame 30, is 70 frames old, past the 59.4
        // frames that 0.99 s allows.
        Frames(30);
        EXPECT_EQ(system.aliveCount(), 0);
        system.Play();
        Frames(1);
        EXPECT_EQ(system.aliveCount(), 1) << "Play starts again after Stop";
        runtime.Destroy(&system.gameObject());
        runtime.Step(0);
    }
}

TEST_F(Particles, LoopingKeepsPlayingWhileAOneShotFinishesAfterItsLastParticle) {
    const Json burst = Json::array({{{"time", 0}, {"count", 4}}});
    ParticleSystem& looping = Make(With(BaseEmitter(), {{"duration", 0.5}, {"bursts", burst}}));
    // Emission ends at 0.5 s but the burst lives for 1 s, which opens a stretch where the system
    // plays without emitting. The check at 0.67 s falls inside it, the one at 1.17 s after it.
    ParticleSystem& oneShot =
        Make(With(BaseEmitter(), {{"duration", 0.5}, {"looping", false}, {"startLifetime", 1}, {"bursts", burst}}));
    Frames(40);  // 0.67 s
    EXPECT_TRUE(oneShot.isPlaying()) << "its particles are still alive";
    EXPECT_FALSE(oneShot.isEmitting());
    EXPECT_EQ(oneShot.aliveCount(), 4);
    Frames(30);  // 1.17 s
    EXPECT_EQ(oneShot.aliveCount(), 0);
    EXPECT_FALSE(oneShot.isPlaying());
    EXPECT_TRUE(looping.isPlaying());
    // Bursts at 0, 0.5 and 1 s give 3 * 4 = 12, none of which die within their 100 s.
    EXPECT_EQ(looping.aliveCount(), 12) << "one burst per half second cycle";
}

TEST_F(Particles, StartDelayHoldsBackAndPrewarmStartsAsIfItHadRun) {
    ParticleSystem& delayed =
        Make(With(BaseEmitter(), {{"startDelay", 0.5}, {"bursts", Json::array({{{"time", 0}, {"count", 3}}})}}));
    // 10 per second over the 2 s cycle makes the 20 particles expected.
    ParticleSystem& prewarmed = Make(With(BaseEmitter(), {{"duration", 2}, {"emissionRate", 10}, {"prewarm", true}}));
    EXPECT_EQ(prewarmed.aliveCount(), 20) << "a whole cycle's worth before the first frame";
    // 29 frames are 0.483 s, just short of the delay; two more reach 0.517 s, and the burst at
    // time 0 counts from the end of the delay.
    Frames(29);
    EXPECT_EQ(delayed.aliveCount(), 0);
    Frames(2);
    EXPECT_EQ(delayed.aliveCount(), 3);
}

TEST_F(Particles, WorldParticlesAreBornWhereTheObjectIsAndLocalOnesAroundIt) {
    for (const char* space : {"Local", "World"}) {
        ParticleSystem& system = Make(With(BaseEmitter(), {{"simulationSpace", space}}), false);
        // The object is moved before the particle is emitted, and no frame runs in between, so the
        // position read is the one at birth. A local particle stores its offset from the object,
        // here 0, and a world one stores 5, 2.
        system.transform().SetPosition({5, 2, 0});
        system.Emit(1);
        const eng::Vec2 at = system.particles()[0].position;
        const bool world = std::string(space) == "World";
        EXPECT_NEAR(at.x, world ? 5 : 0, 1e-5) << space;
        EXPECT_NEAR(at.y, world ? 2 : 0, 1e-5) << space;
    }
}

TEST_F(Particles, DrawsEveryVisibleParticleInOneBatch) {
    std::string error;
    auto backend = eng::OffscreenBackend::Create({320, 200}, &error);
    ASSERT_NE(backend, nullptr) << error;
    eng::TextureCache cache(*backend);
    eng::FontLibrary fonts(*backend);
    eng::RenderQueue queue(&cache);
    const eng::CameraView camera{{0, 0}, 1.0f, {320, 200}};
    ParticleSystem& system = Make(With(BaseEmitter(), {{"startSize", {{"min", 0.05}, {"max", 0.3}}},
                                                       {"shape", {{"type", "Box"}, {"size", {2, 1}}}}}),
                                  false);
    system.Emit(40);
    backend->BeginFrame({0, 0, 0, 1});
    eng::RenderContext context{queue, cache, fonts, camera};
    system.Draw(context);
    // All 40 particles are queued one by one, and still a single draw call comes out after the
    // flush. Their differing sizes and places must not split the batch.
    EXPECT_EQ(queue.WorldCount(), 40u);
    queue.Flush(*backend, camera);
    backend->EndFrame();
    EXPECT_EQ(backend->DrawCallsLastFrame(), 1);
}

TEST_F(Particles, SameSeedGivesTheSameParticles) {
    auto positions = [this](uint64_t seed) {
        // Seeded before the system is made, so any draw during its creation repeats too.
        runtime.random().Seed(seed);
        ParticleSystem& system = Make(With(BaseEmitter(), {{"startSpeed", {{"min", 0.5}, {"max", 2}}},
                                                           {"shape", {{"type", "Circle"}, {"radius", 1}}}}),
                                      false);
        system.Emit(20);
        Frames(10);
        std::vector<float> out;
        for (const eng::Particle& p : system.particles()) {
            out.push_back(p.position.x);
            out.push_back(p.position.y);
        }
        runtime.Destroy(&system.gameObject());
        runtime.Step(0);
        return out;
    };
    const std::vector<float> first = positions(42);
    // Compared without a tolerance, as equal seeds must repeat every step bit for bit. The second
    // seed shows that the positions depend on it at all.
    EXPECT_EQ(positions(42), first);
    EXPECT_NE(positions(43), first);
}

// Rendering into a backend that takes no draws, the particles only age; their
// deaths, and so the spawns and the run's random draws, stay those of a drawn run.
TEST_F(Particles, UndrawnParticlesAgeLikeDrawnOnesWithoutMoving) {
    // nextDraw is one extra random value taken after the run. It matches between two runs only if
    // both left the generator in the same state.
    struct Run {
        std::vector<float> ages;
        float firstY = 0;
        float nextDraw = 0;
    };
    auto run = [this](bool drawnNowhere) {
        eng::NullBackend backend({1600, 740}, eng::NullBackend::Records::Skip);
        eng::RenderSystem render(backend);
        // The run counted as drawn has no render system at all, and its particles still move. Only
        // a hooked-in render system whose backend takes no draws holds them still.
        if (drawnNowhere) runtime.AddSystem(eng::FrameStage::Render, &render);
        runtime.random().Seed(5);
        ParticleSystem& system = Make(With(BaseEmitter(), {{"maxParticles", 40},
                                                           {"emissionRate", 90},
                                                           {"gravity", {0, -10}},
                                                           {"startLifetime", {{"min", 0.1}, {"max", 0.6}}}}));
        Frames(90);
        Run out;
        for (const eng::Particle& p : system.particles())
            out.ages.push_back(p.age);
        out.firstY = system.particles()[0].position.y;
        out.nextDraw = runtime.random().Value();
        runtime.Destroy(&system.gameObject());
        runtime.Step(0);
        // The render system is local to this lambda, so it must be unhooked before the lambda
        // returns.
        runtime.RemoveSystem(&render);
        return out;
    };
    const Run drawn = run(false);
    const Run undrawn = run(true);
    // Guards against a comparison of nearly empty pools, which would prove little.
    ASSERT_GT(drawn.ages.size(), 10u);
    EXPECT_EQ(undrawn.ages, drawn.ages) << "the same particles, in the same pool order";
    EXPECT_EQ(undrawn.nextDraw, drawn.nextDraw) << "the same random draws";
    EXPECT_LT(drawn.firstY, 0.0f);
    EXPECT_EQ(undrawn.firstY, 0.0f) << "nothing shows them, so nothing moves them";
}

// One patch for the base emitter, as JSON text, and the word the error must contain. For a nested
// value that is the inner key, such as radius, not shape.
struct BadEmitterCase {
    const char* changes;
    const char* field;
};

TEST_F(Particles, LoadingRefusesBadEmittersNamingTheFileAndField) {
    // Some cases depend on the base or on number ranges: a burst at 12 s lies past the base
    // duration of 10 s, 1e39 fits a double but not a float, whose largest value is about 3.4e38,
    // and 18446744073709551615 is the largest unsigned 64-bit number.
    const BadEmitterCase cases[] = {
        {R"({"startSpeed": {"min": 2, "max": 1}})", "startSpeed"},
        {R"({"startSize": {"min": 0.1, "most": 1}})", "most"},
        {R"({"flavour": 1})", "flavour"},
        {R"({"maxParticles": "many"})", "maxParticles"},
        {R"({"maxParticles": 0})", "maxParticles"},
        {R"({"duration": 0})", "duration"},
        {R"({"startLifetime": 0})", "startLifetime"},
        {R"({"shape": {"type": "Star"}})", "type"},
        {R"({"shape": {"type": "Circle", "radius": -1}})", "radius"},
        {R"({"sizeOverLife": [{"t": 0.5, "value": 1}, {"t": 0.2, "value": 1}]})", "sizeOverLife"},
        {R"({"alphaOverLife": [{"t": 1.5, "value": 1}]})", "alphaOverLife"},
        {R"({"colorOverLife": [{"t": 0, "color": "red"}]})", "colorOverLife"},
        {R"({"bursts": [{"time": 12, "count": 1}]})", "bursts"},
        {R"({"bursts": [{"time": 0, "count": -1}]})", "bursts"},
        {R"({"sprite": "sprites/fx/missing"})", "sprite"},
        {R"({"sprite": null})", "sprite"},
        {R"({"simulationSpace": "Galaxy"})", "simulationSpace"},
        // Values whose loops would never end: a cycle too long to count, too short to step over.
        {R"({"duration": 2000000, "looping": true, "prewarm": true})", "duration"},
        {R"({"duration": 1e-30})", "duration"},
        {R"({"emissionRate": 1e12})", "emissionRate"},
        {R"({"startDelay": 1e9})", "startDelay"},
        {R"({"startLifetime": {"min": 1, "max": 1e9}})", "startLifetime"},
        {R"({"bursts": [{"time": 0, "count": 2000000000}]})", "bursts"},
        {R"({"duration": 1e39})", "duration"},
        {R"({"gravity": [0, -1e39]})", "gravity"},
        {R"({"maxParticles": 18446744073709551615})", "maxParticles"},
    };
    int n = 0;
    for (const BadEmitterCase& c : cases) {
        // A new name per case keeps an earlier file from being served again and lets the message
        // be checked for the right file.
        const std::string name = "bad_" + std::to_string(n++);
        try {
            Load(With(BaseEmitter(), Json::parse(c.changes)), name);
            // Records the failure without leaving the test, so the remaining cases still run.
            ADD_FAILURE() << "accepted " << c.changes;
        } catch (const eng::LoadError& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("particles/" + name), std::string::npos) << message;
            EXPECT_NE(message.find(c.field), std::string::npos) << message;
        }
    }
}

TEST_F(Particles, ComponentLoadsFromAPrefabAndPlaysWhenInstantiated) {
    // Saved under the default name, the path the prefab below refers to.
    Load(With(BaseEmitter(), {{"emissionRate", 60}}));
    content.Write("prefabs/fx.json", R"({"name": "Fx", "components": [{"type": "ParticleSystem",
        "emitter": "particles/test", "sortingLayer": "Default", "sortingOrder": 3}]})");
    const eng::GameObject& prefab = runtime.assets().Prefab("prefabs/fx");
    auto* templateSystem = prefab.GetComponent<ParticleSystem>();
    ASSERT_NE(templateSystem, nullptr);
    EXPECT_FALSE(templateSystem->isPlaying()) << "a template never plays";
    eng::GameObject& copy = runtime.Instantiate(prefab);
    copy.SetActive(true);
    auto* system = copy.GetComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    EXPECT_EQ(system->sortingOrder, 3);
    EXPECT_EQ(system->emitter.path(), "particles/test");
    Frames(30);
    EXPECT_TRUE(system->isPlaying());
    // 60 per second for 0.5 s: the full 30 shows that the copy began with its first frame, without
    // a call to Play.
    EXPECT_EQ(system->aliveCount(), 30);
}

// Runs without the fixture, so it registers the types itself, and it reads the game's own content
// folder. A shipped emitter that breaks a loader rule fails here.
TEST(ParticleContent, ShippedEmittersLoad) {
    eng::RegisterParticleTypes();
    eng::AssetLibrary assets(GAME_CONTENT_DIR);
    for (const char* name : {"rain_on_window", "fire", "dust_burst", "shards_burst", "dust_haze"}) {
        EXPECT_NO_THROW(assets.Data<ParticleEmitter>(std::string("particles/") + name)) << name;
    }
}
