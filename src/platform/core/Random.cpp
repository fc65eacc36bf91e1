/*
 * Produces repeatable pseudo-random numbers: a seed is expanded into four state words, NextU64
 * advances them, and the other methods reduce its 64 bits to a range or fraction. Random's static
 * operations share one stream, so each draw shifts what later callers get.
 */
#include "platform/core/Random.h"

#include "platform/core/Engine.h"

namespace platform {

namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
uint64_t Rotl(uint64_t x, int k) {
    return (x << k) | (x >> (64 - k));
}
}  // namespace

void RandomStream::Seed(uint64_t seed) {
    uint64_t x = seed;
    // Expanding the seed keeps even seed 0 from leaving all four words zero, a state the generator
    // could never leave.
    for (auto& s : s_) s = SplitMix(x);
}

uint64_t RandomStream::NextU64() {
    // xoshiro256**
    uint64_t result = Rotl(s_[1] * 5, 7) * 9;
    uint64_t t = s_[1] << 17;
    s_[2] ^= s_[0];
    s_[3] ^= s_[1];
    s_[1] ^= s_[2];
    s_[0] ^= s_[3];
    s_[2] ^= t;
    s_[3] = Rotl(s_[3], 45);
    return result;
}

int64_t RandomStream::Range64(int64_t min, int64_t maxExclusive) {
    if (maxExclusive <= min) return min;
    // Unsigned subtraction gives the right span even where the signed difference would overflow.
    uint64_t span = static_cast<uint64_t>(maxExclusive) - static_cast<uint64_t>(min);
    // Rejection keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For a span of 10 the limit ends in 610, a multiple of 10; the few draws from there up are
    // repeated.
    uint64_t x;
    do {
        x = NextU64();
    } while (x >= limit);
    return static_cast<int64_t>(static_cast<uint64_t>(min) + x % span);
}

int32_t RandomStream::Range(int32_t min, int32_t maxExclusive) {
    return static_cast<int32_t>(Range64(min, maxExclusive));
}

float RandomStream::value() {
    // A float holds 24 bits exactly, and dividing by the largest such value makes 1 reachable.
    return static_cast<float>(NextU64() >> 40) / static_cast<float>((1u << 24) - 1);
}

float RandomStream::Range(float min, float maxInclusive) {
    return min + (maxInclusive - min) * value();
}

double RandomStream::NextDouble() {
    return static_cast<double>(NextU64() >> 11) * 0x1.0p-53;
}

RandomStream& Random::stream() {
    if (Engine* e = Engine::Current()) return e->random();
    static RandomStream fallback;
    return fallback;
}

void Random::InitState(int32_t seed) {
    // Going through 32 bits avoids sign extension: -1 seeds with 0xFFFFFFFF.
    stream().Seed(static_cast<uint64_t>(static_cast<uint32_t>(seed)));
}
int32_t Random::Range(int32_t min, int32_t maxExclusive) {
    return stream().Range(min, maxExclusive);
}
float Random::Range(float min, float maxInclusive) {
    return stream().Range(min, maxInclusive);
}
float Random::value() {
    return stream().value();
}

}  // namespace platform
