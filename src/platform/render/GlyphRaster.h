// GlyphRaster: the glyphs that texts are drawn with, rendered by FreeType from the DejaVu Sans faces of
// the system's fonts (regular and bold). Rendered glyphs are kept by face, pixel size and character.
//
//   const GlyphBitmap* g = GlyphRaster::Glyph(U'A', 24, false);   // null when no face could be loaded
//   int lineHeight = GlyphRaster::LineHeight(24, false);
//
// Pixel sizes are brought into 1..kMaxPixelSize. Without a face every call answers null or 0, once
// logged.
#pragma once

#include <cstdint>
#include <vector>

namespace platform {

struct GlyphBitmap {
    int width = 0, rows = 0;
    int left = 0;     // from the pen to the bitmap's left column
    int top = 0;      // from the baseline up to the bitmap's top row
    int advance = 0;  // pen movement in whole pixels
    std::vector<uint8_t> coverage;  // rows top first, `width` bytes each
};

class GlyphRaster {
  public:
    static constexpr int kMaxPixelSize = 400;

    static const GlyphBitmap* Glyph(char32_t ch, int pixelSize, bool bold);
    // Baseline to baseline, and baseline up to the tallest ascender.
    static int LineHeight(int pixelSize, bool bold);
    static int Ascender(int pixelSize, bool bold);
    // Whether a face was found (the first call tries to load them).
    static bool available();
};

}  // namespace platform
