#include "platform/render/GlyphRaster.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A frame lays its texts out before it draws them: the glyphs it was given stay while it holds them,
// however many others the cache takes on meanwhile, and the cache keeps its bound once nobody holds.
TEST(GlyphRasterTest, GlyphsHeldStayWhileTheCacheGrowsPastItsBound) {
    using platform::GlyphRaster;
    if (!GlyphRaster::available()) GTEST_SKIP() << "no font face";
    {
        GlyphRaster::Hold hold;
        const platform::GlyphBitmap* held = GlyphRaster::Glyph(U'A', 12, false);
        ASSERT_NE(held, nullptr);
        const std::vector<uint8_t> coverage = held->coverage;
        // private-use characters no face has draw as its '?', each kept apart: cheap to render
        for (char32_t ch = 0xF0000; GlyphRaster::cachedCount() <= GlyphRaster::kCacheBound; ++ch)
            ASSERT_NE(GlyphRaster::Glyph(ch, 6, false), nullptr);
        EXPECT_EQ(GlyphRaster::Glyph(U'A', 12, false), held);
        EXPECT_EQ(held->coverage, coverage);
    }
    ASSERT_NE(GlyphRaster::Glyph(U'B', 13, true), nullptr);
    EXPECT_LE(GlyphRaster::cachedCount(), GlyphRaster::kCacheBound);
}

// Every text the client shows has its glyphs: the Latin ones from DejaVu Sans, the Chinese hall names
// and language entries from the fallback face, and only a character no face has draws as '?'.
TEST(GlyphRasterTest, CharactersTheMainFaceLacksComeFromTheFallbackFace) {
    using platform::GlyphRaster;
    if (!GlyphRaster::available()) GTEST_SKIP() << "no font face";
    auto coverage = [](char32_t ch) {
        const platform::GlyphBitmap* g = GlyphRaster::Glyph(ch, 24, false);
        return g ? g->coverage : std::vector<uint8_t>{};
    };
    const std::vector<uint8_t> unknown = coverage(U'?');
    ASSERT_FALSE(unknown.empty());
    EXPECT_EQ(coverage(U'\U000F0001'), unknown);
    for (char32_t ch : {U'ñ', U'¿', U'廳', U'简', U'體', U'！'}) {
        SCOPED_TRACE(static_cast<uint32_t>(ch));
        const std::vector<uint8_t> drawn = coverage(ch);
        EXPECT_FALSE(drawn.empty());
        EXPECT_NE(drawn, unknown);
    }
}

}  // namespace
