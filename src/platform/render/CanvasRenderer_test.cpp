#include "platform/render/CanvasRenderer.h"
#include "platform/ui/LineChart.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <limits>

#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SkeletonRenderer.h"
#include "platform/app/Screen.h"
#include "platform/core/SceneManager.h"
#include "platform/core/ShownChanges.h"
#include "platform/render/GlyphRaster.h"
#include "platform/services/ScreenCapture.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/UIBuilder.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Mask.h"

namespace {

using platform::Color;
using platform::Color32;
using platform::Picture;
using platform::Vector2;
using platform::testing::MakeCanvas;
using platform::testing::MakeImage;
using platform::testing::MakeRect;
using platform::testing::MakeText;

constexpr Color32 kDrawBg = platform::CanvasRenderer::kBackground;

class CanvasRendererTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        platform::Screen::SetDevice(200, 100, 160);
        canvas = MakeCanvas();
        Step();
    }
    // Draws the frame after a step (the canvases follow the screen and layouts are rebuilt).
    Picture& Draw() {
        Step();
        platform::CanvasRenderer::DrawFrame(frame);
        return frame;
    }
    platform::Transform* root() { return canvas->transform(); }

    platform::Canvas* canvas = nullptr;
    Picture frame{"Frame", 0, 0};
};

// A picture of `w` by `h` with a border of `border` pixels in one colour and the rest in another.
std::shared_ptr<Picture> DrawTestFramed(int w, int h, int border, Color32 edge, Color32 inside) {
    auto p = Picture::Create("Framed", w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            p->SetPixel(x, y, x < border || y < border || x >= w - border || y >= h - border ? edge : inside);
    return p;
}

// The box of pixels that differ from the background inside [x0, x1) by [y0, y1): x0, y0, x1, y1.
std::array<int, 4> DrawTestInked(const Picture& f, int x0, int y0, int x1, int y1) {
    std::array<int, 4> box{x1, y1, x0 - 1, y0 - 1};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (f.GetPixel(x, y) != kDrawBg) {
                box[0] = std::min(box[0], x), box[1] = std::min(box[1], y);
                box[2] = std::max(box[2], x), box[3] = std::max(box[3], y);
            }
    return box;
}

TEST_F(CanvasRendererTest, BlocksDrawInSiblingOrderWithGroupAlphaAndLeaveInactiveThingsOut) {
    MakeImage(root(), "Red", {-50, 0}, {80, 80})->setColor(Color::red());      // x 10..90
    MakeImage(root(), "Green", {-20, 0}, {80, 80})->setColor(Color::green());  // x 40..120, over red
    MakeImage(root(), "Off", {60, 0}, {20, 20})->sceneObject()->SetActive(false);
    auto* faded = MakeImage(root(), "Faded", {70, 30}, {20, 20});  // x 160..180, y 70..90
    faded->sceneObject()->AddComponent<platform::CanvasGroup>()->setAlpha(0.5f);
    auto* disabled = MakeImage(root(), "Disabled", {70, -30}, {20, 20});
    disabled->setEnabled(false);

    Picture& f = Draw();
    ASSERT_EQ(f.width(), 200);
    ASSERT_EQ(f.height(), 100);
    struct Case {
        const char* name;
        int x, y;
        Color32 expected;
    };
    const uint8_t half = static_cast<uint8_t>((255 + kDrawBg.r) / 2 + 0.5);
    const Case cases[] = {
        {"background", 2, 2, kDrawBg},
        {"earlier sibling", 25, 50, {255, 0, 0, 255}},
        {"later sibling on top", 60, 50, {0, 255, 0, 255}},
        {"outline of the block", 40, 50, {0, 128, 0, 255}},
        {"inactive object", 160, 50, kDrawBg},
        {"group alpha",
         170,
         80,
         {half, static_cast<uint8_t>((255 + kDrawBg.g) / 2 + 0.5), static_cast<uint8_t>((255 + kDrawBg.b) / 2 + 0.5),
          255}},
        {"disabled graphic", 170, 20, kDrawBg},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Color32 got = f.GetPixel(c.x, c.y);
        EXPECT_NEAR(got.r, c.expected.r, 1);
        EXPECT_NEAR(got.g, c.expected.g, 1);
        EXPECT_NEAR(got.b, c.expected.b, 1);
        EXPECT_EQ(got.a, c.expected.a);
    }
}

TEST_F(CanvasRendererTest, AFrameCountsThePixelsItWritesAndBlendsATranslucentRunAlikeAlongIt) {
    // Screen x -100..100 maps to 0..200, y -50..50 to 0..100.
    MakeImage(root(), "Opaque", {-50, 0}, {80, 80})->setColor(Color::red());                 // x 10..90
    MakeImage(root(), "HalfOff", {-100, 0}, {40, 20})->setColor(Color::blue());              // 20 of 40 shown
    MakeImage(root(), "Glass", {40, 0}, {9, 6})->setColor(Color(1.0f, 1.0f, 1.0f, 0.6f));    // x 135.5..144.5
    MakeImage(root(), "Clear", {60, 0}, {20, 20})->setColor(Color(1.0f, 1.0f, 1.0f, 0.0f));  // writes nothing

    Picture& f = Draw();
    const auto glass = platform::CanvasRenderer::pixelsWritten() - 80 * 80 - 20 * 20;
    EXPECT_GT(glass, 0);
    EXPECT_LE(glass, 10 * 6);  // only the glass's own pixels besides the two opaque blocks
    // The inside of the translucent block is one colour from its left edge to its right, whichever way
    // each pixel of the run was blended.
    int inside = 0;
    for (int x = 137; x < 144; ++x, ++inside) {
        SCOPED_TRACE(x);
        EXPECT_EQ(f.GetPixel(x, 50), f.GetPixel(137, 50));
    }
    EXPECT_EQ(inside, 7);
    const Color32 got = f.GetPixel(140, 50);
    EXPECT_NEAR(got.r, 255 * 0.6 + kDrawBg.r * 0.4, 1);
    EXPECT_NEAR(got.b, 255 * 0.6 + kDrawBg.b * 0.4, 1);
    EXPECT_EQ(got.a, 255);
    EXPECT_EQ(f.GetPixel(170, 50), kDrawBg);
}

// Rows come in runs of every length, drawn four or eight pixels at a time with the last four or eight
// ending at the run's end: every pixel inside an upright block takes its paint once, opaque or
// translucent, and nothing past the block's outline is touched.
TEST_F(CanvasRendererTest, EveryPixelOfARunOfAnyLengthTakesItsPaintOnce) {
    const Color colours[] = {Color(0.2f, 0.8f, 0.4f, 1.0f), Color(1.0f, 1.0f, 1.0f, 0.6f)};
    for (const Color& colour : colours)
        for (int width = 3; width <= 27; ++width) {
            SCOPED_TRACE(testing::Message() << "alpha " << colour.a << ", width " << width);
            // from x 60 to 60 + width on the screen
            platform::Image* block = MakeImage(root(), "Run", {-40 + width / 2.0f, 0}, {static_cast<float>(width), 10});
            block->setColor(colour);
            Picture& f = Draw();
            EXPECT_EQ(f.GetPixel(59, 50), kDrawBg);
            EXPECT_EQ(f.GetPixel(60 + width, 50), kDrawBg);
            const Color32 outline = f.GetPixel(60, 50), inside = f.GetPixel(61, 50);
            EXPECT_NE(outline, inside);
            EXPECT_EQ(f.GetPixel(59 + width, 50), outline);
            for (int x = 62; x < 59 + width; ++x) ASSERT_EQ(f.GetPixel(x, 50), inside) << x;
            // its first and last rows (y 45 and 54) are outline from end to end
            for (int x = 60; x < 60 + width; ++x) {
                ASSERT_EQ(f.GetPixel(x, 45), outline) << x;
                ASSERT_EQ(f.GetPixel(x, 54), outline) << x;
            }
            EXPECT_EQ(f.GetPixel(61, 44), kDrawBg);
            EXPECT_EQ(f.GetPixel(61, 55), kDrawBg);
            platform::Object::DestroyImmediate(block->sceneObject());
        }
}

TEST_F(CanvasRendererTest, CanvasesDrawBySortingOrderAndANestedOneThatOverridesTakesItsOwnTurn) {
    platform::Canvas* top = MakeCanvas("Top", 5);
    MakeImage(top->transform(), "TopBlock", {0, 0}, {40, 40})->setColor(Color::blue());
    MakeImage(root(), "Under", {0, 0}, {40, 40})->setColor(Color::red());  // the lower canvas: covered
    auto* nested = MakeRect(root(), "Nested", {0, 0}, {100, 100});
    platform::Canvas* own = nested->sceneObject()->AddComponent<platform::Canvas>();
    own->setOverrideSorting(true);
    own->setSortingOrder(9);
    MakeImage(nested, "Over", {30, 0}, {40, 40})->setColor(Color::green());  // x 110..150, over the top canvas

    Picture& f = Draw();
    EXPECT_EQ(f.GetPixel(90, 50), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(f.GetPixel(115, 50), (Color32{0, 255, 0, 255}));
    own->setSortingOrder(1);  // now beneath the top canvas
    Draw();
    EXPECT_EQ(f.GetPixel(115, 50), (Color32{0, 0, 255, 255}));
}

TEST_F(CanvasRendererTest, MasksClipWhatLiesUnderThem) {
    struct Case {
        const char* name;
        bool rectMask;
        bool showGraphic;
    };
    const Case cases[] = {{"Mask", false, true}, {"Mask hiding its graphic", false, false}, {"RectMask2D", true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* holder = MakeRect(root(), "Holder", {0, 0}, {40, 40});  // x 80..120, y 30..70
        if (c.rectMask) {
            holder->sceneObject()->AddComponent<platform::RectMask2D>();
        } else {
            holder->sceneObject()->AddComponent<platform::Image>()->setColor(Color::blue());
            holder->sceneObject()->AddComponent<platform::Mask>()->setShowMaskGraphic(c.showGraphic);
        }
        MakeImage(holder, "Child", {0, 0}, {120, 20})->setColor(Color::red());  // x 40..160
        Picture& f = Draw();
        EXPECT_EQ(f.GetPixel(50, 50), kDrawBg);  // outside the mask
        EXPECT_EQ(f.GetPixel(150, 50), kDrawBg);
        EXPECT_EQ(f.GetPixel(100, 50), (Color32{255, 0, 0, 255}));  // inside it
        Color32 maskArea = f.GetPixel(100, 65);
        if (c.rectMask || !c.showGraphic)
            EXPECT_EQ(maskArea, kDrawBg);
        else
            EXPECT_EQ(maskArea, (Color32{0, 0, 255, 255}));
        platform::Object::DestroyImmediate(holder->sceneObject());
    }
}

TEST_F(CanvasRendererTest, SpritesWithPixelsDrawThemSlicedAndFilled) {
    const Color32 edge{255, 255, 0, 255}, inside{0, 0, 255, 255};
    auto texture = DrawTestFramed(10, 10, 2, edge, inside);
    auto sprite = platform::Sprite::Create("Framed", 10, 10, 100, texture);
    sprite->setBorder({2, 2, 2, 2});

    auto* simple = MakeImage(root(), "Simple", {-70, 0}, {40, 40});  // x 10..50: 4 pixels per texel
    simple->setSprite(sprite);
    auto* sliced = MakeImage(root(), "Sliced", {0, 0}, {80, 80});  // x 60..140: the border stays 2 wide
    sliced->setSprite(sprite);
    sliced->setType(platform::Image::Type::Sliced);
    auto* filled = MakeImage(root(), "Filled", {80, 0}, {40, 40});  // x 160..200
    filled->setType(platform::Image::Type::Filled);
    filled->setFillMethod(platform::Image::FillMethod::Horizontal);
    filled->setFillAmount(0.25f);

    Picture& f = Draw();
    EXPECT_EQ(f.GetPixel(12, 50), edge);    // texel 0
    EXPECT_EQ(f.GetPixel(19, 50), inside);  // texel 2
    EXPECT_EQ(f.GetPixel(61, 50), edge);
    EXPECT_EQ(f.GetPixel(62, 50), inside);
    EXPECT_EQ(f.GetPixel(137, 50), inside);
    EXPECT_EQ(f.GetPixel(138, 50), edge);
    EXPECT_EQ(f.GetPixel(100, 11), edge);
    EXPECT_EQ(f.GetPixel(100, 12), inside);
    // A quarter of the filled image from the left: x 160..170.
    EXPECT_EQ(f.GetPixel(165, 50), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(f.GetPixel(175, 50), kDrawBg);

    // Tiled, the sprite repeats at its size; with its aspect preserved a wide rect shows it square.
    simple->setType(platform::Image::Type::Tiled);  // x 10..50: texels 0..9 twice, then half again
    filled->sceneObject()->SetActive(false);
    auto* square = MakeImage(root(), "Square", {80, 0}, {40, 20});  // x 160..200, y 40..60
    square->setSprite(sprite);
    square->setPreserveAspect(true);  // shown at x 170..190
    Draw();
    EXPECT_EQ(f.GetPixel(19, 53), edge);  // texel (9, 3)
    EXPECT_EQ(f.GetPixel(20, 53), edge);  // texel (0, 3) of the second tile
    EXPECT_EQ(f.GetPixel(23, 53), inside);
    EXPECT_EQ(f.GetPixel(23, 50), edge);  // texel (3, 0) of the second row of tiles
    EXPECT_EQ(f.GetPixel(165, 50), kDrawBg);
    EXPECT_EQ(f.GetPixel(170, 50), edge);
    EXPECT_EQ(f.GetPixel(180, 50), inside);
    EXPECT_EQ(f.GetPixel(195, 50), kDrawBg);
    platform::Object::DestroyImmediate(square->sceneObject());
    filled->sceneObject()->SetActive(true);

    // A radial fill of a quarter, clockwise from the top, covers the upper-right quadrant only.
    filled->setFillMethod(platform::Image::FillMethod::Radial360);
    filled->setFillOrigin(static_cast<int>(platform::Image::Origin360::Top));
    Draw();
    EXPECT_EQ(f.GetPixel(190, 60), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(f.GetPixel(170, 60), kDrawBg);
    EXPECT_EQ(f.GetPixel(190, 40), kDrawBg);
}

TEST_F(CanvasRendererTest, BadInputDrawsABlockOrNothing) {
    auto small = Picture::Create("Small", 4, 4);
    small->Fill({0, 255, 0, 255});
    auto* image = MakeImage(root(), "TooLarge", {0, 0}, {40, 40});
    image->setSprite(platform::Sprite::Create("TooLarge", 64, 64, 100, small));  // its rect leaves the texture
    auto* zero = MakeText(root(), "Zero", "not drawn", 0);
    zero->rectTransform()->setAnchoredPosition({0, 40});
    auto* huge = MakeText(root(), "Huge", "W", 100000);
    huge->rectTransform()->setAnchoredPosition({0, -40});

    Picture& f = Draw();
    EXPECT_EQ(f.GetPixel(100, 50), (Color32{255, 255, 255, 255}));  // a block of its colour, not the texture
    Draw();
    EXPECT_EQ(platform::CanvasRenderer::drawnFrames(), 2);
    int logged = 0;
    for (const auto& w : warnings()) logged += w.find("CanvasRenderer") != std::string::npos;
    EXPECT_EQ(logged, 3);  // each fault once, however many frames draw it
}

// Glyphs count the pixels they write four at a time: every pixel a glyph gives a weight changes from the
// background (white over its dark channels), so the count is the pixels the text changed.
TEST_F(CanvasRendererTest, ATextCountsEachPixelItsGlyphsWrite) {
    ASSERT_TRUE(platform::GlyphRaster::available());
    platform::Text* text = MakeText(root(), "Digits", "1 4 7 0", 30);
    text->rectTransform()->setSizeDelta({180, 80});
    text->setColor(Color::white());
    Picture& f = Draw();
    int64_t changed = 0;
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) changed += f.GetPixel(x, y) != kDrawBg;
    EXPECT_GT(changed, 100);
    EXPECT_EQ(platform::CanvasRenderer::pixelsWritten(), changed);
}

TEST_F(CanvasRendererTest, TextsInkInsideTheirRectAlignedAsAsked) {
    ASSERT_TRUE(platform::GlyphRaster::available());
    struct Case {
        const char* name;
        platform::TextAnchor alignment;
        bool inkLeft, inkRight, inkTop, inkBottom;  // which quarter of the rect holds ink
    };
    const Case cases[] = {
        {"upper left", platform::TextAnchor::UpperLeft, true, false, true, false},
        {"lower right", platform::TextAnchor::LowerRight, false, true, false, true},
        {"middle center", platform::TextAnchor::MiddleCenter, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto* text = MakeText(root(), "Label", "Hi", 20);
        text->rectTransform()->setSizeDelta({160, 80});  // x 20..180, y 10..90
        text->setAlignment(c.alignment);
        Picture& f = Draw();
        auto ink = DrawTestInked(f, 0, 0, 200, 100);
        ASSERT_LE(ink[0], ink[2]) << "nothing inked";
        EXPECT_GE(ink[0], 20);
        EXPECT_LT(ink[2], 180);
        EXPECT_GE(ink[1], 10);
        EXPECT_LT(ink[3], 90);
        EXPECT_EQ(ink[0] < 40, c.inkLeft);
        EXPECT_EQ(ink[2] >= 160, c.inkRight);
        EXPECT_EQ(ink[3] >= 70, c.inkTop);
        EXPECT_EQ(ink[1] < 30, c.inkBottom);
        platform::Object::DestroyImmediate(text->sceneObject());
    }
}

TEST_F(CanvasRendererTest, TextsBreakLinesAndTakeTheColoursOfTheirTags) {
    auto* text = MakeText(root(), "Label", "<color=#ff0000>AAAA</color>\n<color=#00ff00>BBBB</color>", 20);
    text->rectTransform()->setSizeDelta({160, 80});
    Picture& f = Draw();
    auto red = [](Color32 p) { return p.r > 200 && p.g < 60; };
    auto green = [](Color32 p) { return p.g > 200 && p.r < 60; };
    int redTop = -1, greenTop = -1;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            if (red(f.GetPixel(x, y))) redTop = y;
            if (green(f.GetPixel(x, y))) greenTop = y;
        }
    ASSERT_GE(redTop, 0);
    ASSERT_GE(greenTop, 0);
    EXPECT_GT(redTop, greenTop + 10);  // the second line lies below the first

    // Best fit shrinks a long text until its lines fit the rect's height.
    text->setText("one two three four five six seven eight nine ten");
    text->setResizeTextForBestFit(true);
    text->setResizeTextMaxSize(60);
    Draw();
    auto ink = DrawTestInked(f, 0, 0, 200, 100);
    EXPECT_GE(ink[1], 10);
    EXPECT_LT(ink[3], 90);
}

TEST_F(CanvasRendererTest, BestFitWithAHugeMaximumSizeDrawsTheLargestSizeThatFitsAtOnce) {
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    auto* text = MakeText(root(), "Label", "Fit me", 20);
    text->rectTransform()->setSizeDelta({160, 80});
    text->setResizeTextForBestFit(true);
    // Every size from the glyphs' largest pixel size up draws alike: the same largest size fits.
    text->setResizeTextMaxSize(platform::GlyphRaster::kMaxPixelSize);
    const std::vector<Color32> capped = Draw().pixels();
    auto ink = DrawTestInked(frame, 0, 0, 200, 100);
    EXPECT_GT(ink[3] - ink[1], 30);  // far above the text's own size of 20

    for (int max : {1'000'000, std::numeric_limits<int>::max()}) {
        SCOPED_TRACE(max);
        text->setResizeTextMaxSize(max);
        auto start = std::chrono::steady_clock::now();
        Draw();
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        EXPECT_TRUE(frame.pixels() == capped);
    }
}

TEST_F(CanvasRendererTest, ATextRectangleFarWiderThanAnIntPlacesItsLinesAsANarrowOne) {
    if (!platform::GlyphRaster::available()) GTEST_SKIP() << "no font face";
    // Left-aligned from x = 20 (its pivot on its left edge), the lines lie where they lie in a narrow one.
    auto* text = MakeText(root(), "Wide", "Wide", 20);
    text->rectTransform()->setPivot({0, 0.5f});
    text->rectTransform()->setAnchoredPosition({-80, 0});
    const std::vector<Color32> narrow = Draw().pixels();
    ASSERT_GT(DrawTestInked(frame, 0, 0, 200, 100)[2], 20);
    for (float width : {3e9f, 5e9f, 1e12f, 1e30f}) {
        SCOPED_TRACE(width);
        text->rectTransform()->setSizeDelta({width, 30});
        EXPECT_TRUE(Draw().pixels() == narrow);
    }
    // Centred on the frame, it reaches beyond both sides by more than an int counts.
    text->rectTransform()->setPivot({0.5f, 0.5f});
    text->rectTransform()->setAnchoredPosition({0, 0});
    text->setAlignment(platform::TextAnchor::UpperLeft);
    text->rectTransform()->setSizeDelta({5e9f, 30});
    Draw();
    EXPECT_EQ(DrawTestInked(frame, 0, 0, 200, 100)[2], -1);  // its lines begin far left of the frame
}

TEST_F(CanvasRendererTest, CapturesDrawOnlyWhenAskedAndTheirPngReadsBackEqual) {
    MakeImage(root(), "Red", {0, 0}, {60, 60})->setColor(Color::red());
    Step(3);
    EXPECT_EQ(platform::CanvasRenderer::drawnFrames(), 0);  // nothing asked for a picture
    EXPECT_EQ(platform::ScreenCapture::Capture()->GetPixel(100, 50), Color32{});

    platform::CanvasRenderer::DrawCaptures();
    const std::string before = platform::SceneManager::DumpTree();
    auto shot = platform::ScreenCapture::Capture();
    EXPECT_EQ(platform::SceneManager::DumpTree(), before);  // drawing reads the scene, never writes it
    EXPECT_EQ(shot->GetPixel(100, 50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(platform::CanvasRenderer::drawnFrames(), 1);
    auto back = Picture::Decode(shot->EncodeToPNG());
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->pixels(), shot->pixels());
}

TEST_F(CanvasRendererTest, SizeAndItalicTagsChangeTheInkAndATagNotUnderstoodIsShown) {
    struct Case {
        const char* name;
        const char* text;
        platform::FontStyle style;
    };
    const std::vector<Case> cases = {
        {"plain", "IIII", platform::FontStyle::Normal},
        {"sized", "<size=40>IIII</size>", platform::FontStyle::Normal},
        {"italic tag", "<i>IIII</i>", platform::FontStyle::Normal},
        {"italic style", "IIII", platform::FontStyle::Italic},
        {"size not a number", "<size=big>IIII</size>", platform::FontStyle::Normal},
        {"closed sizes return to the text's", "<size=40></size>IIII", platform::FontStyle::Normal},
    };
    std::vector<std::array<int, 4>> inks;
    for (const Case& c : cases) {
        auto* text = MakeText(root(), "Label", c.text, 20);
        text->rectTransform()->setSizeDelta({190, 90});
        text->setFontStyle(c.style);
        Draw();
        inks.push_back(DrawTestInked(frame, 0, 0, 200, 100));
        platform::Object::DestroyImmediate(text->sceneObject());
    }
    auto width = [&](size_t i) { return inks[i][2] - inks[i][0] + 1; };
    auto height = [&](size_t i) { return inks[i][3] - inks[i][1] + 1; };
    ASSERT_GT(height(0), 5);
    EXPECT_GT(height(1), height(0) * 3 / 2);  // twice the size
    EXPECT_GT(width(1), width(0) * 3 / 2);
    for (size_t i : {2u, 3u}) {
        SCOPED_TRACE(cases[i].name);
        EXPECT_NEAR(height(i), height(0), 1);
        EXPECT_GE(width(i), width(0) + height(0) / 6);  // the tops lean right
    }
    EXPECT_GT(width(4), width(0) * 3);  // the tags are drawn as characters
    EXPECT_EQ(inks[5], inks[0]);
}

TEST_F(CanvasRendererTest, WorldSkeletonsAndParticlesShowAsTheirBoundsThroughTheCameraUnderTheCanvas) {
    auto* eye = platform::SceneObject::Create("Camera");
    auto* camera = eye->AddComponent<platform::Camera>();
    camera->setOrthographic(true);
    camera->setOrthographicSize(50);  // one world unit to a pixel on a screen 100 pixels high
    eye->transform()->setPosition({0, 0, -10});
    auto place = [](const char* name, platform::Vector3 at, float size) {
        auto* o = platform::SceneObject::Create(name);
        o->transform()->setPosition(at);
        o->transform()->setLocalScale({size, size, 1});
        return o;
    };
    place("Sparks", {-50, 0, 0}, 20)->AddComponent<platform::ParticleSystem>();            // x 40..60
    place("Dragon", {40, 20, 0}, 20)->AddComponent<platform::spine::SkeletonAnimation>();  // x 130..150, y 60..80
    place("Behind", {0, 0, -30}, 400)->AddComponent<platform::ParticleSystem>();           // behind the camera
    place("Off", {40, -30, 0}, 10)->AddComponent<platform::ParticleSystem>()->sceneObject()->SetActive(false);
    place("Plain", {0, -30, 0}, 10);                                      // nothing to show
    MakeImage(root(), "Over", {-50, 0}, {6, 6})->setColor(Color::red());  // the canvas on top

    Picture& f = Draw();
    struct Case {
        const char* name;
        int x, y;
        bool world;  // shows a world object's block (neither the background nor the canvas's red)
    };
    for (Case c : std::vector<Case>{{"particles", 45, 45, true},
                                    {"skeleton", 140, 70, true},
                                    {"outside both", 100, 50, false},
                                    {"inactive", 140, 20, false},
                                    {"no art", 100, 20, false}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(f.GetPixel(c.x, c.y) != kDrawBg, c.world);
    }
    EXPECT_EQ(f.GetPixel(50, 50), (Color32{255, 0, 0, 255}));
    // Without a camera nothing sees the world.
    camera->setEnabled(false);
    Draw();
    EXPECT_EQ(f.GetPixel(45, 45), kDrawBg);
}

}  // namespace

namespace {

TEST_F(CanvasRendererTest, BestFitShrinksAWordTooLongForItsLineRatherThanBreakIt) {
    ASSERT_TRUE(platform::GlyphRaster::available());
    // at its largest size "SampleMainGame" is far wider than the rect: broken mid-word it would take three
    // lines; shrunk it takes one, and "9001" the next
    auto* text = MakeText(root(), "Caption", "SampleMainGame\n9001", 40);
    text->rectTransform()->setSizeDelta({120, 90});  // x 40..160, y 5..95
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    text->setResizeTextForBestFit(true);
    text->setResizeTextMinSize(6);
    text->setResizeTextMaxSize(40);
    Picture& f = Draw();
    auto ink = DrawTestInked(f, 0, 0, 200, 100);
    ASSERT_LE(ink[0], ink[2]);
    EXPECT_GE(ink[0], 40);
    EXPECT_LT(ink[2], 160);
    // two lines of ink: the rows between them are blank, one gap only
    int gaps = 0;
    bool inked = false;
    for (int y = ink[1]; y <= ink[3]; ++y) {
        bool row = DrawTestInked(f, 0, y, 200, y + 1)[0] <= 199;
        if (inked && !row) ++gaps;
        inked = row;
    }
    EXPECT_EQ(gaps, 1);
}

}  // namespace

// Frames are drawn in bands of rows: what crosses from one band into the next draws whole there, in
// the order of the hierarchy, and a text's glyphs reaching out of its rectangle draw in every band they
// reach.
TEST_F(CanvasRendererTest, WhatCrossesFromOneBandOfRowsIntoTheNextDrawsWholeAndInOrder) {
    ASSERT_TRUE(platform::GlyphRaster::available());
    MakeImage(root(), "Under", {0, 0}, {100, 80})->setColor(Color::red());  // x 50..150, y 10..90
    auto* text = MakeText(root(), "Tall", "Hg", 40);                        // rect y 59..69, ink beyond it
    text->rectTransform()->setSizeDelta({100, 10});
    text->rectTransform()->setAnchoredPosition({0, 14});
    text->setVerticalOverflow(platform::VerticalWrapMode::Overflow);
    text->setAlignment(platform::TextAnchor::MiddleCenter);
    text->setColor(Color::white());
    MakeImage(root(), "Glass", {39, 15}, {8, 60})->setColor(Color(0.0f, 1.0f, 0.0f, 0.5f));  // x 135..143, y 35..95

    Picture& f = Draw();
    // the glass over the block: one colour above and below the rows where bands meet
    EXPECT_EQ(f.GetPixel(139, 40), f.GetPixel(139, 80));
    EXPECT_NEAR(f.GetPixel(139, 80).r, 128, 1);
    EXPECT_NEAR(f.GetPixel(139, 80).g, 128, 1);
    // the text's ink, white over the red block, on both sides of the rows where bands meet and beyond its
    // rectangle
    int inkUpper = 0, inkLower = 0, inkOutside = 0;
    for (int y = 10; y < 90; ++y)
        for (int x = 50; x < 130; ++x) {
            const Color32 p = f.GetPixel(x, y);
            if (p.g < 128) continue;
            inkUpper += y >= 64;
            inkLower += y < 64;
            inkOutside += y < 59 || y >= 69;
        }
    EXPECT_GT(inkUpper, 0);
    EXPECT_GT(inkLower, 0);
    EXPECT_GT(inkOutside, 0);
}

TEST_F(CanvasRendererTest, GroupsMultiplyDownTheTreeUnlessOneIgnoresThoseAbove) {
    auto* outer = MakeRect(root(), "Outer", {0, 0}, {200, 100});
    outer->sceneObject()->AddComponent<platform::CanvasGroup>()->setAlpha(0.5f);
    auto* inner = MakeRect(outer, "Inner", {0, 0}, {200, 100});
    inner->sceneObject()->AddComponent<platform::CanvasGroup>()->setAlpha(0.5f);
    MakeImage(inner, "Both", {-60, 0}, {20, 20})->setColor(Color::white());  // x 30..50
    auto* own = MakeRect(outer, "Own", {0, 0}, {200, 100});
    auto* group = own->sceneObject()->AddComponent<platform::CanvasGroup>();
    group->setAlpha(0.5f);
    group->setIgnoreParentGroups(true);
    MakeImage(own, "Alone", {0, 0}, {20, 20})->setColor(Color::white());     // x 90..110
    MakeImage(outer, "Outer", {60, 0}, {20, 20})->setColor(Color::white());  // x 150..170

    Picture& f = Draw();
    auto over = [](double alpha, uint8_t bg) { return 255 * alpha + bg * (1 - alpha); };
    EXPECT_NEAR(f.GetPixel(40, 50).r, over(0.25, kDrawBg.r), 1);
    EXPECT_NEAR(f.GetPixel(100, 50).r, over(0.5, kDrawBg.r), 1);
    EXPECT_NEAR(f.GetPixel(160, 50).r, over(0.5, kDrawBg.r), 1);
}

namespace {

TEST_F(CanvasRendererTest, ALineChartStrokesItsPointsFromItsPivot) {
    // a 100 × 60 rectangle centred on the screen (x 50..150, y 20..80), its pivot in the middle
    platform::RectTransform* rt = MakeRect(root(), "Chart", {0, 0}, {100, 60});
    auto* chart = rt->sceneObject()->AddComponent<platform::LineChart>();
    chart->setColor(Color::red());
    chart->setThickness(2);
    // from the pivot 40 to the right on one level, then up 20
    chart->SetPoints({{0, 0}, {40, 0}, {40, 20}});
    Picture& f = Draw();
    const Color32 red{255, 0, 0, 255};
    EXPECT_EQ(f.GetPixel(120, 50), red);  // on the level stroke
    EXPECT_EQ(f.GetPixel(140, 60), red);  // on the rising one (the frame's rows count upwards)
    EXPECT_EQ(f.GetPixel(120, 60), kDrawBg);
    EXPECT_EQ(DrawTestInked(f, 0, 0, 200, 100), (std::array<int, 4>{99, 49, 140, 70}));
    EXPECT_EQ(f.GetPixel(60, 50), kDrawBg);  // the rectangle itself is not filled
    // fewer than two points draw nothing
    chart->SetPoints({{0, 0}});
    EXPECT_EQ(Draw().GetPixel(120, 50), kDrawBg);
}

}  // namespace

namespace {

// A frame drawn again after no change draws the list it kept; after each kind of change to the tree the
// next frame (drawn without a step between) shows the change exactly as a frame walked afresh does.
TEST_F(CanvasRendererTest, AChangeToTheTreeShowsInTheNextFrameAsAFreshWalkDrawsIt) {
    ASSERT_TRUE(platform::GlyphRaster::available());
    struct Parts {
        platform::RectTransform* holder;
        platform::Image* a;
        platform::Image* b;
        platform::Text* t;
    };
    struct Case {
        const char* change;
        std::function<void(const Parts&)> apply;
    };
    const std::vector<Case> cases = {
        {"an object added",
         [](const Parts& p) {
             MakeImage(p.holder, "New", {60, -30}, {20, 20});
         }},
        {"an object removed", [](const Parts& p) { platform::Object::DestroyImmediate(p.a->sceneObject()); }},
        {"an object hidden", [](const Parts& p) { p.a->sceneObject()->SetActive(false); }},
        {"a graphic disabled", [](const Parts& p) { p.b->setEnabled(false); }},
        {"siblings reordered", [](const Parts& p) { p.b->transform()->SetAsFirstSibling(); }},
        {"an object moved",
         [](const Parts& p) {
             p.a->rectTransform()->setAnchoredPosition({-70, 20});
         }},
        {"an object resized",
         [](const Parts& p) {
             p.a->rectTransform()->setSizeDelta({30, 70});
         }},
        {"an object turned",
         [](const Parts& p) {
             p.a->transform()->setLocalEulerAngles({0, 0, 30});
         }},
        {"a parent scaled",
         [](const Parts& p) {
             p.holder->setLocalScale({0.5f, 0.5f, 1});
         }},
        {"a colour changed", [](const Parts& p) { p.a->setColor(Color::blue()); }},
        {"a group faded",
         [](const Parts& p) { p.b->sceneObject()->AddComponent<platform::CanvasGroup>()->setAlpha(0.25f); }},
        {"a text changed", [](const Parts& p) { p.t->setText("Other words"); }},
        // a frame after changes of words alone lays out just those texts again
        {"a text changed twice",
         [](const Parts& p) {
             p.t->setText("One");
             p.t->setText("Two words");
         }},
        {"a text emptied", [](const Parts& p) { p.t->setText(""); }},
        {"a text changed to lines in rows its own did not reach",
         [](const Parts& p) { p.t->setText("Words\nand\nmore\nlines"); }},
        {"a text changed and an object moved",
         [](const Parts& p) {
             p.t->setText("Other words");
             p.a->rectTransform()->setAnchoredPosition({-70, 20});
         }},
        {"a text moved under another object", [](const Parts& p) { p.t->transform()->SetParent(p.a->transform()); }},
        {"the screen resized", [](const Parts&) { platform::Screen::SetDevice(160, 90, 160); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        platform::Screen::SetDevice(200, 100, 160);
        Parts p{platform::testing::MakeStretched(root(), "Holder"), nullptr, nullptr, nullptr};
        p.a = MakeImage(p.holder, "A", {-40, 0}, {60, 50});
        p.a->setColor(Color::red());
        p.b = MakeImage(p.holder, "B", {-10, 10}, {60, 50});
        p.b->setColor(Color(0.0f, 1.0f, 0.0f, 0.7f));
        p.t = MakeText(p.holder, "T", "Words", 20);
        p.t->setColor(Color::white());
        p.t->setVerticalOverflow(platform::VerticalWrapMode::Overflow);  // more lines reach rows beyond its own
        p.t->rectTransform()->setAnchoredPosition({0, 25});              // in the frame's second band of rows
        Draw();
        platform::CanvasRenderer::DrawFrame(frame);  // drawn from the kept list
        const std::vector<Color32> before = frame.pixels();

        c.apply(p);
        platform::CanvasRenderer::DrawFrame(frame);
        const std::vector<Color32> shown = frame.pixels();
        platform::detail::NoteShownChange();  // the next frame walks the tree afresh
        platform::CanvasRenderer::DrawFrame(frame);
        EXPECT_NE(shown, before);
        EXPECT_EQ(shown, frame.pixels());
        platform::Object::DestroyImmediate(p.holder->sceneObject());
    }
}

}  // namespace

// The inked box of a text, asked for text after text as a layout check does: each box holds its own
// text's ink alone (none of the text asked before), and the same text gives the same box again.
TEST_F(CanvasRendererTest, EachTextsInkedBoxHoldsItsOwnInkAlone) {
    ASSERT_TRUE(platform::GlyphRaster::available());
    platform::Text* left = MakeText(root(), "Left", "WWW", 30);
    left->rectTransform()->setSizeDelta({80, 60});
    left->rectTransform()->setAnchoredPosition({-55, 0});  // x 5..85
    platform::Text* right = MakeText(root(), "Right", "i", 12);
    right->rectTransform()->setSizeDelta({40, 40});
    right->rectTransform()->setAnchoredPosition({70, 0});  // x 150..190
    platform::CanvasRenderer::PixelBox first{}, other{}, again{};
    ASSERT_TRUE(platform::CanvasRenderer::InkedBoxOf(*left, first));
    ASSERT_TRUE(platform::CanvasRenderer::InkedBoxOf(*right, other));
    ASSERT_TRUE(platform::CanvasRenderer::InkedBoxOf(*left, again));
    EXPECT_EQ(first, again);
    EXPECT_GE(first[0], 5);
    EXPECT_LE(first[2], 85);
    EXPECT_GE(other[0], 150);  // nothing of the wide text before it
    EXPECT_LE(other[2], 190);
    EXPECT_LT(other[2] - other[0], first[2] - first[0]);
    EXPECT_LT(first[1], first[3]);
    EXPECT_LT(other[1], other[3]);
}
