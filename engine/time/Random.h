#pragma once
#include <cstdint>

namespace eng {

// The run's seeded random source. The generator is our own (xoshiro128**,
// seeded through splitmix64) and the mappings to ranges are integer maths
// of ours, so one seed gives the same run on every platform and standard
// library. All game randomness comes from here.
class Random {
public:
    explicit Random(uint64_t seed);
    void Seed(uint64_t seed);

    // The instance installed by the runtime (seeded from --seed). Before one
    // is installed this is a private generator with seed 0.
    static Random& Current();
    static void SetCurrent(Random* random);

    // Uniform over [min, max): max is never returned. Returns min when
    // max <= min.
    int Range(int min, int max);
    // Uniform over [min, max], both ends included. Returns min when max <= min.
    int RangeInclusive(int min, int max);
    // Uniform over [min, max] with both ends reachable. Swapped bounds give
    // the same spread between them.
    float Range(float min, float max);
    // Uniform over [0, 1], both ends reachable.
    float Value();

    // The seed of an independent stream derived from a run's seed, so one
    // system's draws never shift another's.
    static uint64_t StreamSeed(uint64_t seed, uint64_t stream);

    // Makes `random` the current source until the scope ends, for code
    // (a room's furniture) that draws from the current source.
    class Scope {
    public:
        explicit Scope(Random& random);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        Random* previous_;
    };

    // The raw 32-bit draw the above are built from.
    uint32_t NextBits();

    // The mappings Value and Range(float) use, exposed so their ends can be
    // checked without hunting for a lucky seed: the top 24 bits of a draw
    // over 2^24 - 1, and an interpolation exact at 0 and 1.
    static float UnitFromBits(uint32_t bits);
    static float MapUnit(float unit, float min, float max);

private:
    uint32_t Below(uint32_t bound);  // uniform over [0, bound), bound > 0

    uint32_t state_[4] = {};
};

}  // namespace eng
