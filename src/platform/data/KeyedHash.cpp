#include "platform/data/KeyedHash.h"

#include <chrono>
#include <cstring>
#include <random>

namespace platform {
namespace {

struct KeyedHashKey {
    uint64_t k0 = 0, k1 = 0;
};

// Drawn from the system's random source; should it fail, from the clock and where this process's stack
// lies, which still differ from one run to the next.
KeyedHashKey KeyedHashDrawKey() {
    KeyedHashKey key;
    try {
        std::random_device device;
        key.k0 = (uint64_t{device()} << 32) ^ device();
        key.k1 = (uint64_t{device()} << 32) ^ device();
    } catch (...) {
        uint64_t stamp = static_cast<uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
        uint64_t place = reinterpret_cast<uintptr_t>(&key);
        std::seed_seq seeds{static_cast<uint32_t>(stamp), static_cast<uint32_t>(stamp >> 32),
                            static_cast<uint32_t>(place), static_cast<uint32_t>(place >> 32)};
        std::mt19937_64 generator(seeds);
        key.k0 = generator();
        key.k1 = generator();
    }
    return key;
}

const KeyedHashKey& KeyedHashProcessKey() {
    static const KeyedHashKey key = KeyedHashDrawKey();
    return key;
}

inline uint64_t KeyedHashRotate(uint64_t v, int bits) {
    return (v << bits) | (v >> (64 - bits));
}

struct KeyedHashState {
    uint64_t v0, v1, v2, v3;
    void Round() {
        v0 += v1, v1 = KeyedHashRotate(v1, 13), v1 ^= v0, v0 = KeyedHashRotate(v0, 32);
        v2 += v3, v3 = KeyedHashRotate(v3, 16), v3 ^= v2;
        v0 += v3, v3 = KeyedHashRotate(v3, 21), v3 ^= v0;
        v2 += v1, v1 = KeyedHashRotate(v1, 17), v1 ^= v2, v2 = KeyedHashRotate(v2, 32);
    }
    void Absorb(uint64_t word) {
        v3 ^= word;
        Round();
        v0 ^= word;
    }
};

}  // namespace

uint64_t KeyedHash(std::string_view text) {
    const KeyedHashKey& key = KeyedHashProcessKey();
    KeyedHashState s{key.k0 ^ 0x736f6d6570736575ull, key.k1 ^ 0x646f72616e646f6dull, key.k0 ^ 0x6c7967656e657261ull,
                     key.k1 ^ 0x7465646279746573ull};
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    size_t size = text.size(), whole = size & ~size_t{7};
    for (size_t at = 0; at < whole; at += 8) {
        uint64_t word = 0;
        for (int i = 7; i >= 0; --i) word = (word << 8) | bytes[at + i];  // little-endian, on any machine
        s.Absorb(word);
    }
    uint64_t last = static_cast<uint64_t>(size) << 56;
    for (size_t i = whole; i < size; ++i) last |= static_cast<uint64_t>(bytes[i]) << (8 * (i - whole));
    s.Absorb(last);
    s.v2 ^= 0xff;
    s.Round();
    s.Round();
    s.Round();
    return s.v0 ^ s.v1 ^ s.v2 ^ s.v3;
}

}  // namespace platform
