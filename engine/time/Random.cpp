/*
 * Turns a 64-bit seed into a repeatable stream of 32-bit draws and maps those to integer and float
 * ranges. NextBits advances the state and the other draws go through it, so adding or dropping one
 * call shifts what follows from that generator. Current picks the installed generator or else the
 * fallback, and Scope swaps the installed one for a while.
 */
#include "engine/time/Random.h"

#include <algorithm>

namespace eng {
namespace {

uint32_t RotateLeft(uint32_t value, int bits) {
    return (value << bits) | (value >> (32 - bits));
}

uint64_t SplitMix64(uint64_t& state) {
    uint64_t z = (state += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

Random*& Installed() {
    static Random* installed = nullptr;
    return installed;
}

Random& Fallback() {
    static Random fallback(0);
    return fallback;
}

}  // namespace

Random::Random(uint64_t seed) {
    Seed(seed);
}

void Random::Seed(uint64_t seed) {
    uint64_t mixer = seed;
    const uint64_t low = SplitMix64(mixer);
    const uint64_t high = SplitMix64(mixer);
    state_[0] = uint32_t(low);
    state_[1] = uint32_t(low >> 32);
    state_[2] = uint32_t(high);
    state_[3] = uint32_t(high >> 32);
    // An all-zero state would only ever yield zeros.
    if ((state_[0] | state_[1] | state_[2] | state_[3]) == 0) state_[0] = 1;
}

Random& Random::Current() {
    Random* installed = Installed();
    return installed ? *installed : Fallback();
}

// The pointer is not owned, so the generator must outlive its installation; null brings back the
// fallback.
void Random::SetCurrent(Random* random) {
    Installed() = random;
}

uint64_t Random::StreamSeed(uint64_t seed, uint64_t stream) {
    uint64_t mixer = stream;
    return seed ^ SplitMix64(mixer);
}

Random::Scope::Scope(Random& random) : previous_(Installed()) {
    Installed() = &random;
}

Random::Scope::~Scope() {
    Installed() = previous_;
}

uint32_t Random::NextBits() {
    // The result comes from the old state; the updates below feed one another, so reordering them
    // changes the sequence.
    const uint32_t result = RotateLeft(state_[1] * 5u, 7) * 9u;
    const uint32_t shifted = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= shifted;
    state_[3] = RotateLeft(state_[3], 11);
    return result;
}

// Multiply-and-shift with rejection of the few low products that would make
// some results more likely than others.
uint32_t Random::Below(uint32_t bound) {
    uint64_t product = uint64_t(NextBits()) * bound;
    uint32_t low = uint32_t(product);
    if (low < bound) {
        // This is 2^32 mod bound: for a bound of 6 it is 4, so low words 0 to 3 are redrawn.
        const uint32_t threshold = uint32_t(0u - bound) % bound;
        while (low < threshold) {
            product = uint64_t(NextBits()) * bound;
            low = uint32_t(product);
        }
    }
    return uint32_t(product >> 32);
}

int Random::Range(int min, int max) {
    if (max <= min) return min;
    const uint32_t span = uint32_t(int64_t(max) - int64_t(min));
    return int(int64_t(min) + Below(span));
}

int Random::RangeInclusive(int min, int max) {
    if (max <= min) return min;
    const uint64_t span = uint64_t(int64_t(max) - int64_t(min)) + 1;
    // The full int range spans 2^32, too big for Below, but a raw draw already covers it evenly.
    const uint32_t offset = span > UINT32_MAX ? NextBits() : Below(uint32_t(span));
    return int(int64_t(min) + offset);
}

float Random::UnitFromBits(uint32_t bits) {
    return float(bits >> 8) / float((1u << 24) - 1u);
}

float Random::MapUnit(float unit, float min, float max) {
    // Weighting both ends gives exactly min at 0 and max at 1; the clamp catches rounding in
    // between.
    const float value = (1.0f - unit) * min + unit * max;
    return std::clamp(value, std::min(min, max), std::max(min, max));
}

float Random::Value() {
    return UnitFromBits(NextBits());
}

float Random::Range(float min, float max) {
    return MapUnit(Value(), min, max);
}

}  // namespace eng
