/*
 * Measures text by arithmetic alone: a character's width class times the font size gives its
 * advance, and the line height is a fixed multiple of the size. A size of 0 or less falls back to
 * the font's own. GetCharacterInfo builds its box from the same advance, so measured and reported
 * widths agree.
 */
#include "platform/ui/Font.h"

#include <cmath>

namespace platform {

namespace {
bool IsWide(char32_t c) {
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60) ||
           (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x20000 && c <= 0x3FFFD);
}

bool In(char32_t c, std::u32string_view set) {
    return set.find(c) != std::u32string_view::npos;
}

// The order of the tests matters: the special sets come before the general ranges, or 'W' would
// measure 0.6 as a capital instead of 0.85.
float WidthClass(char32_t c) {
    if (c == U' ' || In(c, U"ijl.,:;'!|")) return 0.28f;
    if (In(c, U"frt()[]{}/\\-\"")) return 0.36f;
    if (In(c, U"mwMW@%")) return 0.85f;
    if ((c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9')) return 0.6f;
    if (c < 0x80) return 0.5f;
    if (IsWide(c)) return 1.0f;
    return 0.6f;
}
}  // namespace

std::shared_ptr<Font> Font::Create(std::string name, int fontSize) {
    return std::make_shared<Font>(std::move(name), fontSize);
}

const std::shared_ptr<Font>& Font::Default() {
    static const std::shared_ptr<Font> font = Create("Arial", 16);
    return font;
}

void Font::RequestCharactersInTexture(std::string_view text, int size, FontStyle style) {
    (void)text;
    (void)size;
    (void)style;
    ++requests_;
}

int Font::Advance(char32_t ch, int size) const {
    if (size <= 0) size = fontSize_;
    if (ch == U'\n' || ch == U'\r') return 0;
    // Adding 0.5 before the floor rounds to the nearest pixel: 'm' at 16 is 13.6 and gives 14.
    return static_cast<int>(std::floor(static_cast<float>(size) * WidthClass(ch) + 0.5f));
}

int Font::LineHeight(int size) const {
    if (size <= 0) size = fontSize_;
    // The small subtraction keeps float error just above a whole number from adding a pixel; 16
    // gives 18.4, so 19.
    return static_cast<int>(std::ceil(static_cast<float>(size) * 1.15f - 1e-4f));
}

bool Font::GetCharacterInfo(char32_t ch, CharacterInfo& info, int size, FontStyle style) const {
    if (size <= 0) size = fontSize_;
    info = {};
    info.index = static_cast<int>(ch);
    info.size = size;
    info.style = style;
    info.advance = Advance(ch, size);
    info.glyphWidth = info.advance;
    info.glyphHeight = size;
    info.minX = 0;
    info.maxX = info.advance;
    info.minY = 0;
    info.maxY = size;
    return true;
}

}  // namespace platform
