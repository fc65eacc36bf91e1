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
        // characters the face lacks draw as its '?', each kept apart: cheap to render
        for (char32_t ch = 0x4E00; GlyphRaster::cachedCount() <= GlyphRaster::kCacheBound; ++ch)
            ASSERT_NE(GlyphRaster::Glyph(ch, 6, false), nullptr);
        EXPECT_EQ(GlyphRaster::Glyph(U'A', 12, false), held);
        EXPECT_EQ(held->coverage, coverage);
    }
    ASSERT_NE(GlyphRaster::Glyph(U'B', 13, true), nullptr);
    EXPECT_LE(GlyphRaster::cachedCount(), GlyphRaster::kCacheBound);
}

}  // namespace
