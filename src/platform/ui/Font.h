// Font: glyph metrics for measuring and fitting text. The headless engine draws no glyphs; it measures
// them with a fixed model close to a common sans-serif face, so that sizes are the same on every machine:
//   - advance (whole pixels) = font size × a width class, rounded: 0.28 for spaces and narrow marks
//     ("ijl.,:;'!|"), 0.36 for "frt()[]{}/\\-\"", 0.85 for "mwMW@%", 0.6 for other capitals and digits,
//     0.5 for other lower-case letters and ASCII marks, 1.0 for East Asian wide characters and emoji,
//     0.6 for everything else;
//   - line height = font size × 1.15, rounded up.
// Bold and italic styles measure as the normal style. Glyphs are always available; requesting them is
// accepted and recorded.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Object.h"

namespace platform {

enum class FontStyle { Normal = 0, Bold = 1, Italic = 2, BoldAndItalic = 3 };

// The metrics of one glyph, in pixels.
struct CharacterInfo {
    int index = 0;  // the character
    int size = 0;
    FontStyle style = FontStyle::Normal;
    int advance = 0;
    int glyphWidth = 0;
    int glyphHeight = 0;
    int minX = 0, maxX = 0, minY = 0, maxY = 0;
};

class Font : public Object {
  public:
    static std::shared_ptr<Font> Create(std::string name, int fontSize = 16);
    // The built-in font that texts use when none is set ("Arial").
    static const std::shared_ptr<Font>& Default();

    Font(std::string name, int fontSize) : Object(std::move(name)), fontSize_(fontSize > 0 ? fontSize : 16) {}

    // The size used when a call passes 0.
    int fontSize() const { return fontSize_; }
    bool dynamic() const { return true; }

    // Prepares the glyphs of a text (UTF-8) at a size and style.
    void RequestCharactersInTexture(std::string_view text, int size = 0, FontStyle style = FontStyle::Normal);
    int requestCount() const { return requests_; }
    // The metrics of one character (a Unicode code point or a UTF-16 unit); true when it has a glyph.
    bool GetCharacterInfo(char32_t ch, CharacterInfo& info, int size = 0, FontStyle style = FontStyle::Normal) const;

    int Advance(char32_t ch, int size) const;
    int LineHeight(int size) const;

  private:
    int fontSize_;
    int requests_ = 0;
};

}  // namespace platform
