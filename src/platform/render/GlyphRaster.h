// GlyphRaster: the glyphs that texts are drawn with, rendered by FreeType from the DejaVu Sans faces of
// the system's fonts (regular and bold), and the characters they lack (Chinese) from WenQuanYi Zen Hei.
// A character no face has draws as '?'. Rendered glyphs are kept by face, pixel size and character.
//
//   const GlyphBitmap* g = GlyphRaster::Glyph(U'A', 24, false);   // null when no face could be loaded
//   int lineHeight = GlyphRaster::LineHeight(24, false);
//
// Pixel sizes are brought into 1..kMaxPixelSize. Without a face every call answers null or 0, once
// logged.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

struct GlyphBitmap {
    int width = 0, rows = 0;
    int left = 0;     // from the pen to the bitmap's left column
    int top = 0;      // from the baseline up to the bitmap's top row
    int advance = 0;  // pen movement in whole pixels
    // Rows top first, `stride` bytes apart: the width rounded up to a multiple of four, the bytes past
    // the width zero (so that a row can be read four bytes at a time).
    std::vector<uint8_t> coverage;
    int stride = 0;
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

    // The cache keeps at most about kCacheBound glyphs: past it, it is emptied before the next glyph is
    // rendered, and the glyphs returned before are gone. While a Hold lives, every glyph returned stays:
    // the cache may grow past its bound and is emptied only after the last hold ends. Drawing holds the
    // glyphs it lays out until it has drawn them.
    static constexpr size_t kCacheBound = 50000;
    class Hold {
      public:
        Hold();
        ~Hold();
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;
    };
    // The glyphs kept now.
    static size_t cachedCount();
    // How many times the cache was emptied: glyphs returned before an emptying are gone.
    static uint64_t emptied();
};

}  // namespace platform
