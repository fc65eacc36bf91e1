/*
 * Checks Picture through its public calls against one small hand-set sample, and ScreenCapture
 * against an engine frame that is stepped by hand. The sample mixes colours and one translucent
 * pixel so that swapped rows, swapped columns or lost alpha change a compared value. PNG round
 * trips are compared exactly, JPEG ones within a tolerance, and refused input is followed by a
 * check that the target kept its pixels. The capture test depends on order: requests and drawing
 * come first, then Step() runs the frame to its end.
 */
#include "platform/services/Picture.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdlib>
#include <cstring>

#include "platform/app/Screen.h"
#include "platform/core/Routine.h"
#include "platform/services/ScreenCapture.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::Color32;
using platform::Picture;

constexpr Color32 kPicRed{255, 0, 0, 255};
constexpr Color32 kPicBlue{0, 0, 255, 255};
constexpr Color32 kPicHalfGreen{0, 255, 0, 128};

// A 3 by 2 picture: bottom row red, red, blue; top row half-transparent green, blue, red.
std::shared_ptr<Picture> PictureTestSample() {
    auto p = Picture::Create("sample", 3, 2);
    p->SetPixel(0, 0, kPicRed);
    p->SetPixel(1, 0, kPicRed);
    p->SetPixel(2, 0, kPicBlue);
    p->SetPixel(0, 1, kPicHalfGreen);
    p->SetPixel(1, 1, kPicBlue);
    p->SetPixel(2, 1, kPicRed);
    return p;
}

// Compares colour channels only, so alpha needs its own check. The uint8_t operands are promoted
// to int before subtraction, so 0 - 255 gives -255 and not a wrapped value.
bool PictureTestNear(Color32 a, Color32 b, int tolerance) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

TEST(Picture, PngKeepsEveryPixelAndStoresTheTopRowFirst) {
    auto sample = PictureTestSample();
    std::vector<uint8_t> png = sample->EncodeToPNG();
    ASSERT_FALSE(png.empty());

    // Read back by the file's own row order: its first row is the picture's top row.
    png_image image;
    // libpng's simplified reader needs the struct zeroed and its version set before the first
    // call.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
    // Four bytes per pixel in the order r, g, b, a match the layout of Color32, so the reader can
    // write straight into the vector. The row stride of 0 passed below means rows packed without
    // gaps.
    image.format = PNG_FORMAT_RGBA;
    std::vector<Color32> fileRows(6);
    ASSERT_TRUE(png_image_finish_read(&image, nullptr, fileRows.data(), 0, nullptr));
    EXPECT_EQ(fileRows[0], kPicHalfGreen);
    // With 3 pixels a row, index 3 starts the file's second row, which is the picture's bottom row
    // and begins with red.
    EXPECT_EQ(fileRows[3], kPicRed);

    auto decoded = Picture::Decode(png, "again");
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->width(), 3);
    EXPECT_EQ(decoded->height(), 2);
    EXPECT_EQ(decoded->pixels(), sample->pixels());
}

TEST(Picture, JpegKeepsColoursCloseRowsInOrderAndAlphaOpaque) {
    auto p = Picture::Create("bands", 16, 16);
    // Each band is 16 * 8 = 128 pixels: red in rows 0 to 7, blue in rows 8 to 15. The colours are
    // sampled at rows 2 and 13, away from the edge, where JPEG blurs them least.
    p->SetPixels(0, 0, 16, 8, std::vector<Color32>(128, kPicRed));
    p->SetPixels(0, 8, 16, 8, std::vector<Color32>(128, kPicBlue));
    for (int quality : {75, 0, 300}) {  // out-of-range qualities are clamped, not refused
        SCOPED_TRACE(quality);
        std::vector<uint8_t> jpeg = p->EncodeToJPG(quality);
        ASSERT_GT(jpeg.size(), 3u);
        // 0xff 0xd8 is the marker that opens a JPEG stream.
        EXPECT_EQ(jpeg[0], 0xff);
        EXPECT_EQ(jpeg[1], 0xd8);
        auto decoded = Picture::Decode(jpeg);
        ASSERT_NE(decoded, nullptr);
        EXPECT_EQ(decoded->width(), 16);
        // Quality 0 is brought up to 1, where coarse quantisation shifts colours much further,
        // hence the wider tolerance.
        EXPECT_TRUE(PictureTestNear(decoded->GetPixel(4, 2), kPicRed, quality == 0 ? 90 : 24));
        EXPECT_TRUE(PictureTestNear(decoded->GetPixel(4, 13), kPicBlue, quality == 0 ? 90 : 24));
        EXPECT_EQ(decoded->GetPixel(4, 13).a, 255);
    }
}

TEST(Picture, UnreadableBytesGiveNoPictureAndLeaveALoadedOneAsItWas) {
    auto png = PictureTestSample()->EncodeToPNG();
    auto jpeg = PictureTestSample()->EncodeToJPG(90);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"empty", {}},
        {"text", {'h', 'e', 'l', 'l', 'o'}},
        {"png cut short", std::vector<uint8_t>(png.begin(), png.begin() + png.size() / 2)},
        {"jpeg cut short", std::vector<uint8_t>(jpeg.begin(), jpeg.begin() + 20)},
    };
    // A PNG header claiming a picture far beyond the limit is refused before anything is allocated.
    std::vector<uint8_t> huge = png;
    // The eight signature bytes, the chunk length (4) and the chunk type (4) put the width at
    // offset 16, high byte first. A width of 3 thus becomes 0x7f000003, far above kMaxSide.
    huge[16] = 0x7f;  // the width's high byte in the IHDR chunk
    cases.push_back({"oversized header", huge});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Picture::Decode(c.bytes), nullptr);
        // A fresh sample for each case, so that damage done by one failed load cannot show up in
        // the next.
        auto kept = PictureTestSample();
        EXPECT_FALSE(kept->LoadImage(c.bytes));
        EXPECT_EQ(kept->width(), 3);
        EXPECT_EQ(kept->pixels(), PictureTestSample()->pixels());
    }
}

TEST(Picture, BlocksAreReadAndWrittenFromTheLowerLeftAndRefusedOutsideThePicture) {
    auto p = PictureTestSample();
    // Columns 1 and 2 of both rows: red, blue from the bottom row, then blue, red from the top
    // row.
    EXPECT_EQ(p->GetPixels(1, 0, 2, 2), (std::vector<Color32>{kPicRed, kPicBlue, kPicBlue, kPicRed}));
    EXPECT_TRUE(p->GetPixels(2, 0, 2, 1).empty());
    EXPECT_TRUE(p->GetPixels(-1, 0, 1, 1).empty());
    EXPECT_TRUE(p->GetPixels(0, 0, 0, 1).empty());

    EXPECT_FALSE(p->SetPixels(0, 1, 2, 2, std::vector<Color32>(4, kPicBlue)));  // past the top
    EXPECT_FALSE(p->SetPixels(0, 0, 2, 1, std::vector<Color32>(3, kPicBlue)));  // block of the wrong size
    EXPECT_EQ(p->pixels(), PictureTestSample()->pixels());
    EXPECT_TRUE(p->SetPixels(1, 1, 2, 1, std::vector<Color32>{kPicRed, kPicHalfGreen}));
    EXPECT_EQ(p->GetPixel(2, 1), kPicHalfGreen);
    EXPECT_EQ(p->GetPixel(5, 5), Color32{});
}

TEST(Picture, BilinearScalingBlendsNeighboursAndKeepsFlatColours) {
    auto ramp = Picture::Create("ramp", 2, 1);
    ramp->SetPixel(0, 0, {0, 0, 0, 255});
    ramp->SetPixel(1, 0, {255, 255, 255, 255});
    auto wide = ramp->ScaledBilinear(4, 1);
    ASSERT_EQ(wide->width(), 4);
    std::vector<int> reds;
    for (int x = 0; x < 4; ++x) reds.push_back(wide->GetPixel(x, 0).r);
    // The expected values follow from sampling at pixel centres: target x maps to (x + 0.5) * 2 /
    // 4 - 0.5, that is -0.25, 0.25, 0.75 and 1.25. The outer two are held at the edge pixels; the
    // inner two give 63.75 and 191.25, rounded to 64 and 191.
    EXPECT_EQ(reds, (std::vector<int>{0, 64, 191, 255}));

    auto flat = Picture::Create("flat", 300, 200);
    flat->Fill(kPicHalfGreen);
    auto small = flat->ScaledBilinear(256, 128);
    EXPECT_EQ(small->width(), 256);
    EXPECT_EQ(small->height(), 128);
    // Blending equal neighbours must return the same value, alpha 128 included, even at scale
    // factors that are not whole.
    EXPECT_EQ(small->GetPixel(0, 0), kPicHalfGreen);
    EXPECT_EQ(small->GetPixel(255, 127), kPicHalfGreen);
}

TEST(Picture, QuarterTurnsPutTheTopRowInTheFirstOrLastColumn) {
    auto p = PictureTestSample();  // 3 wide, 2 high
    auto left = p->RotatedQuarter(false);
    ASSERT_EQ(left->width(), 2);
    ASSERT_EQ(left->height(), 3);
    // Counter-clockwise: source (u, v) lands at (h - 1 - v, u); the top row is the first column.
    for (int v = 0; v < 2; ++v)
        for (int u = 0; u < 3; ++u) EXPECT_EQ(left->GetPixel(1 - v, u), p->GetPixel(u, v));
    EXPECT_EQ(left->GetPixel(0, 0), kPicHalfGreen);

    auto right = p->RotatedQuarter(true);
    EXPECT_EQ(right->GetPixel(1, 0), kPicRed);  // the top row becomes the last column
    // Opposite turns cancel, which also checks the pixels that the single comparison above does
    // not reach.
    EXPECT_EQ(right->RotatedQuarter(false)->pixels(), p->pixels());
}

class ScreenCaptureTest : public platform::testing::EngineFixture {};

// Writes through `out` only after the wait for the frame's end, so the pointer's target must live
// until the routine has resumed.
platform::Routine ScreenCaptureTestShot(std::shared_ptr<Picture>* out) {
    co_await platform::EndOfFrame{};
    *out = platform::ScreenCapture::Capture();
}

TEST_F(ScreenCaptureTest, ACaptureAtTheEndOfTheFrameSeesWhatTheFrameDrew) {
    platform::Screen::SetDevice(8, 4, 160);
    ASSERT_EQ(platform::ScreenCapture::frame().width(), 8);
    ASSERT_EQ(platform::ScreenCapture::frame().height(), 4);

    std::vector<Color32> seen;
    platform::ScreenCapture::CaptureAtEndOfFrame([&](const Picture& frame) { seen = frame.pixels(); });
    std::shared_ptr<Picture> shot;
    engine().StartRoutine(ScreenCaptureTestShot(&shot));
    platform::ScreenCapture::frame().Fill(kPicBlue);  // this frame's drawing, before its end
    // Neither request may run early: the frame is still being drawn until Step().
    EXPECT_TRUE(seen.empty());
    Step();
    ASSERT_EQ(seen.size(), 32u);
    // Index 31 is the last of 8 * 4 pixels, the top right corner, so the whole buffer was filled.
    EXPECT_EQ(seen[31], kPicBlue);
    ASSERT_NE(shot, nullptr);
    EXPECT_EQ(shot->GetPixel(7, 3), kPicBlue);
    // One for the callback and one for the routine's Capture().
    EXPECT_EQ(platform::ScreenCapture::captureCount(), 2);

    // The copy is the caller's: the next frame's drawing does not change it.
    platform::ScreenCapture::frame().Fill(kPicRed);
    EXPECT_EQ(shot->GetPixel(0, 0), kPicBlue);
    // Another screen size gives a cleared buffer of that size.
    platform::Screen::SetDevice(4, 2, 160);
    EXPECT_EQ(platform::ScreenCapture::frame().pixels(), std::vector<Color32>(8, Color32{}));
}

}  // namespace
