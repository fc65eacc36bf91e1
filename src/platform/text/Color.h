// A colour of four floats from 0 to 1 (red, green, blue, alpha), as the engine's UI colours.
#pragma once

#include <cstdint>

namespace platform {

// A plain value with no clamping: channels outside 0 to 1 are kept as given. A default-made colour
// is transparent black, while the constructor with three channels makes an opaque one.
struct Color {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1.0f) : r(red), g(green), b(blue), a(alpha) {}
    // From bytes 0..255.
    static constexpr Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
        return Color(r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f);
    }

    static constexpr Color white() { return Color(1, 1, 1, 1); }
    static constexpr Color black() { return Color(0, 0, 0, 1); }
    static constexpr Color clear() { return Color(0, 0, 0, 0); }
    static constexpr Color red() { return Color(1, 0, 0, 1); }
    static constexpr Color green() { return Color(0, 1, 0, 1); }
    static constexpr Color blue() { return Color(0, 0, 1, 1); }
    // This is 255, 235, 4 in bytes, not the pure FFFF00 that the name "yellow" parses to in
    // ColorUtility.
    static constexpr Color yellow() { return Color(1, 0.921568632f, 0.0156862754f, 1); }
    static constexpr Color gray() { return Color(0.5f, 0.5f, 0.5f, 1); }

    // Compares the floats exactly, so colours that differ only by rounding are unequal.
    constexpr bool operator==(const Color&) const = default;
};

}  // namespace platform
