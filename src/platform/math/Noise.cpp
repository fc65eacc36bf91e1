#include "platform/math/Noise.h"

#include <array>
#include <cmath>
#include <cstdint>

namespace platform {

namespace {

// A fixed shuffle of 0..255, repeated once so that lookups of i + 1 need no wrap.
constexpr std::array<uint8_t, 512> MakePermutation() {
    std::array<uint8_t, 512> p{};
    std::array<uint8_t, 256> base{};
    for (int i = 0; i < 256; ++i) base[i] = static_cast<uint8_t>(i);
    // Fisher-Yates driven by a small linear congruential sequence: deterministic at compile time.
    uint32_t state = 0x2545F491u;
    for (int i = 255; i > 0; --i) {
        state = state * 1664525u + 1013904223u;
        int j = static_cast<int>((state >> 8) % static_cast<uint32_t>(i + 1));
        uint8_t t = base[i];
        base[i] = base[j];
        base[j] = t;
    }
    for (int i = 0; i < 512; ++i) p[i] = base[i & 255];
    return p;
}

constexpr std::array<uint8_t, 512> kPerm = MakePermutation();

float Fade(float t) {
    return t * t * t * (t * (t * 6 - 15) + 10);
}

// Dot product of the offset (x, y) with one of eight gradient directions picked by the hash.
float Grad(uint8_t hash, float x, float y) {
    switch (hash & 7) {
        case 0:
            return x + y;
        case 1:
            return -x + y;
        case 2:
            return x - y;
        case 3:
            return -x - y;
        case 4:
            return x;
        case 5:
            return -x;
        case 6:
            return y;
        default:
            return -y;
    }
}

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

}  // namespace

float PerlinNoise(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return 0.5f;
    float fx = std::floor(x), fy = std::floor(y);
    // Whole coordinates wrap every 256 cells, so huge inputs stay defined.
    int xi = static_cast<int>(static_cast<int64_t>(fx) & 255);
    int yi = static_cast<int>(static_cast<int64_t>(fy) & 255);
    float xf = x - fx, yf = y - fy;
    float u = Fade(xf), v = Fade(yf);
    uint8_t aa = kPerm[kPerm[xi] + yi], ab = kPerm[kPerm[xi] + yi + 1];
    uint8_t ba = kPerm[kPerm[xi + 1] + yi], bb = kPerm[kPerm[xi + 1] + yi + 1];
    float n = Lerp(Lerp(Grad(aa, xf, yf), Grad(ba, xf - 1, yf), u),
                   Lerp(Grad(ab, xf, yf - 1), Grad(bb, xf - 1, yf - 1), u), v);
    // n lies within [-1, 1] and rarely beyond +-0.9: map to about 0..1.
    return 0.5f + 0.5f * n;
}

}  // namespace platform
