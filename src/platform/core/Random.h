// Random numbers: a seedable generator (RandomStream) and the engine-wide one behind Random's static
// operations. The same seed gives the same sequence on every machine.
#pragma once

#include <cstdint>

namespace platform {

class RandomStream {
  public:
    explicit RandomStream(uint64_t seed = 0x9E3779B97F4A7C15ull) { Seed(seed); }
    void Seed(uint64_t seed);
    uint64_t NextU64();
    // Uniform in [min, max); min when max <= min.
    int32_t Range(int32_t min, int32_t maxExclusive);
    int64_t Range64(int64_t min, int64_t maxExclusive);
    // Uniform in [min, max] (either order).
    float Range(float min, float maxInclusive);
    // Uniform in [0, 1].
    float value();
    // Uniform in [0, 1).
    double NextDouble();

  private:
    uint64_t s_[4];
};

class Random {
  public:
    static void InitState(int32_t seed);
    static int32_t Range(int32_t min, int32_t maxExclusive);
    static float Range(float min, float maxInclusive);
    static float value();
    static RandomStream& stream();
};

}  // namespace platform
