/*
 * Parses HTML colour texts and writes colours back as hexadecimal digits. A parsed text becomes
 * one 32-bit number with red in the top byte and alpha in the lowest, whether it came from digits
 * or from the name table, and a single function turns that number into floats. Writing goes the
 * other way, channel by channel.
 */
#include "platform/text/ColorUtility.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace platform {
namespace {

struct NamedColor {
    const char* name;
    uint32_t rgba;
};

// Names must be in lower case here, since SameName folds only the caller's text. Some colours have
// two names, such as cyan and aqua.
constexpr NamedColor kNamedColors[] = {
    {"red", 0xFF0000FF},       {"cyan", 0x00FFFFFF},    {"blue", 0x0000FFFF},   {"darkblue", 0x0000A0FF},
    {"lightblue", 0xADD8E6FF}, {"purple", 0x800080FF},  {"yellow", 0xFFFF00FF}, {"lime", 0x00FF00FF},
    {"fuchsia", 0xFF00FFFF},   {"white", 0xFFFFFFFF},   {"silver", 0xC0C0C0FF}, {"grey", 0x808080FF},
    {"black", 0x000000FF},     {"orange", 0xFFA500FF},  {"brown", 0xA52A2AFF},  {"maroon", 0x800000FF},
    {"green", 0x008000FF},     {"olive", 0x808000FF},   {"navy", 0x000080FF},   {"teal", 0x008080FF},
    {"aqua", 0x00FFFFFF},      {"magenta", 0xFF00FFFF},
};

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

Color FromRgba(uint32_t v) {
    // Each cast keeps the low eight bits, so the shift alone picks the channel.
    return Color::FromBytes(static_cast<uint8_t>(v >> 24), static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8),
                            static_cast<uint8_t>(v));
}

bool SameName(std::string_view text, const char* name) {
    size_t i = 0;
    for (; name[i]; ++i) {
        if (i >= text.size()) return false;
        char c = text[i];
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != name[i]) return false;
    }
    // The name has ended, so the text must end too; otherwise "reddish" would match "red".
    return i == text.size();
}

std::string Hex(const Color& color, bool alpha) {
    const char* digits = "0123456789ABCDEF";
    std::string out;
    float channels[] = {color.r, color.g, color.b, color.a};
    for (int i = 0; i < (alpha ? 4 : 3); ++i) {
        // Clamping comes first so that the byte stays within 0 to 255 and both digit lookups stay
        // inside the table. A channel of 0.5 gives 127.5, which rounds to 128 and is written "80".
        int byte = static_cast<int>(std::lround(std::clamp(channels[i], 0.0f, 1.0f) * 255.0f));
        out += digits[byte >> 4];
        out += digits[byte & 0xF];
    }
    return out;
}

}  // namespace

std::optional<Color> ColorUtility::ParseHtmlString(std::string_view text) {
    if (!text.empty() && text[0] == '#') {
        std::string_view hex = text.substr(1);
        uint32_t v = 0;
        for (char c : hex) {
            int d = HexValue(c);
            if (d < 0) return std::nullopt;
            // With more than eight digits the top ones are shifted out, which does no harm because
            // the switch on the length refuses such texts.
            v = (v << 4) | static_cast<uint32_t>(d);
        }
        switch (hex.size()) {
            case 3:  // #RGB: each digit twice
                // Appends an opaque alpha digit so that the four-digit case can do the rest:
                // "#0F0" becomes 0x0F0F and then 0x00FF00FF.
                v = (v << 4) | 0xF;
                [[fallthrough]];
            case 4: {
                uint32_t out = 0;
                for (int shift = 12; shift >= 0; shift -= 4) {
                    uint32_t d = (v >> shift) & 0xF;
                    // Doubling a digit maps 0 to 0x00 and F to 0xFF, so short forms reach the full
                    // range; 8 becomes 0x88.
                    out = (out << 8) | (d << 4) | d;
                }
                return FromRgba(out);
            }
            case 6:
                return FromRgba((v << 8) | 0xFF);
            case 8:
                return FromRgba(v);
            default:
                return std::nullopt;
        }
    }
    // Texts without "#" can only be names, so "FF0000" does not parse.
    for (const NamedColor& named : kNamedColors)
        if (SameName(text, named.name)) return FromRgba(named.rgba);
    return std::nullopt;
}

bool ColorUtility::TryParseHtmlString(std::string_view text, Color& color) {
    std::optional<Color> parsed = ParseHtmlString(text);
    if (parsed) color = *parsed;
    return parsed.has_value();
}

std::string ColorUtility::ToHtmlStringRGB(const Color& color) {
    return Hex(color, false);
}
std::string ColorUtility::ToHtmlStringRGBA(const Color& color) {
    return Hex(color, true);
}

}  // namespace platform
