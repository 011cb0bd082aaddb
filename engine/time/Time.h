#pragma once
#include <cstdint>

namespace eng {

// The game's clock. The runtime owns one, advances it once per frame with
// BeginFrame and installs it with SetCurrent; game logic reads time only from
// here, never from the wall clock, so a test or a headless run steps it
// exactly.
//
// Deltas are floats, as game code uses them; running totals are kept and
// returned as doubles so that a long session does not lose precision.
class Time {
public:
    enum class Mode {
        Measured,   // each frame lasts what the platform measured
        FixedStep,  // each frame lasts kFixedFrameStep whatever was measured (headless)
    };

    static constexpr double kFixedFrameStep = 1.0 / 60.0;
    static constexpr double kDefaultMaxDeltaTime = 0.1;
    static constexpr double kFixedDeltaTime = 0.02;
    static constexpr int kMaxFixedStepsPerFrame = 8;

    explicit Time(Mode mode = Mode::Measured) : mode_(mode) {}

    // The instance installed by the runtime. Before one is installed (or
    // after SetCurrent(nullptr)) this is a private default clock, so a
    // stray read never crashes.
    static Time& Current();
    static void SetCurrent(Time* time);

    // Advances one frame. In Measured mode the frame lasts measuredRealSeconds
    // (a negative or non-finite value counts as 0); in FixedStep mode it is
    // ignored. Game time advances by the frame's length, capped at
    // maxDeltaTime, times timeScale.
    void BeginFrame(double measuredRealSeconds);

    // Game time of this frame: unscaledDeltaTime() * timeScale().
    float deltaTime() const { return float(deltaTime_); }
    // This frame's length, capped at maxDeltaTime so a stall does not teleport.
    float unscaledDeltaTime() const { return float(unscaledDeltaTime_); }

    float timeScale() const { return float(timeScale_); }
    // Negative or non-finite values clamp to 0 (paused). Takes effect from
    // the next BeginFrame.
    void SetTimeScale(float scale);

    float maxDeltaTime() const { return float(maxDeltaTime_); }
    // Non-positive or non-finite values are ignored.
    void SetMaxDeltaTime(float seconds);

    Mode mode() const { return mode_; }
    void SetMode(Mode mode) { mode_ = mode; }

    // Sum of deltaTime over all frames.
    double time() const { return time_; }
    // Sum of unscaledDeltaTime over all frames.
    double unscaledTime() const { return unscaledTime_; }
    // Sum of the uncapped frame lengths: what a stopwatch would have read.
    double realtimeSinceStartup() const { return realtime_; }
    // Frames begun so far; the frame in progress has this number (0 before
    // the first BeginFrame).
    int64_t frameCount() const { return frameCount_; }

    float fixedDeltaTime() const { return float(kFixedDeltaTime); }

    // How many fixed steps of game time to run this frame. Game time not yet
    // spent carries over to the next frame. At most kMaxFixedStepsPerFrame
    // are returned; a backlog beyond that is dropped (with the carry) rather
    // than run later, so a slow device slows the game down instead of
    // freezing in catch-up.
    // Consumes what it returns: a second call in the same frame returns 0.
    int FixedStepsDue();

private:
    double FrameLength(double measuredRealSeconds) const;

    Mode mode_;
    double timeScale_ = 1.0;
    double maxDeltaTime_ = kDefaultMaxDeltaTime;
    double deltaTime_ = 0.0;
    double unscaledDeltaTime_ = 0.0;
    double time_ = 0.0;
    double unscaledTime_ = 0.0;
    double realtime_ = 0.0;
    double fixedAccumulator_ = 0.0;
    int64_t frameCount_ = 0;
};

}  // namespace eng
