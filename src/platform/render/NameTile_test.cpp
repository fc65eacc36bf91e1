#include "platform/render/NameTile.h"

#include <gtest/gtest.h>

#include <array>

#include "platform/anim/LineRenderer.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/anim/SpriteRenderer.h"
#include "platform/app/Screen.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/render/GlyphRaster.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/UIBuilder.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasGroup.h"

namespace {

using platform::Color32;
using platform::Picture;

class NameTile : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        platform::Screen::SetDevice(400, 200, 160);
        canvas = platform::testing::MakeCanvas();
        Step();
    }
    // An image of a sprite with a name and no pixels, centred at `at` with `size`.
    platform::Image* Tile(const char* name, platform::Vector2 at, platform::Vector2 size) {
        auto* image = platform::testing::MakeImage(canvas->transform(), name, at, size);
        image->setSprite(platform::Sprite::Create(name, size.x, size.y));
        return image;
    }
    // A camera that sees the world at one unit to a pixel, the canvas out of the way.
    void WorldView() {
        auto* eye = platform::SceneObject::Create("Camera");
        auto* camera = eye->AddComponent<platform::Camera>();
        camera->setOrthographic(true);
        camera->setOrthographicSize(100);  // one world unit to a pixel on a screen 200 pixels high
        eye->transform()->setPosition({0, 0, -10});
        canvas->sceneObject()->SetActive(false);
    }
    Picture& Draw() {
        Step();
        platform::CanvasRenderer::DrawFrame(frame);
        return frame;
    }

    platform::Canvas* canvas = nullptr;
    Picture frame{"Frame", 0, 0};
};

// The box [x0, y0, x1] of pixels inside [x0, x1) by [y0, y1) that differ from `fill`; x1 < x0 when none.
std::array<int, 4> NameTileInkBox(const Picture& f, int x0, int y0, int x1, int y1, Color32 fill) {
    std::array<int, 4> box{x1, y1, x0 - 1, y0 - 1};
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (f.GetPixel(x, y) != fill) {
                box[0] = std::min(box[0], x), box[1] = std::min(box[1], y);
                box[2] = std::max(box[2], x), box[3] = std::max(box[3], y);
            }
    return box;
}

TEST_F(NameTile, TwoNamesGiveTwoColoursAndANameTheSameColourInEveryRun) {
    Tile("Symbol_Queen", {-100, 0}, {120, 120});  // x 40..160
    Tile("Symbol_King", {100, 0}, {120, 120});    // x 240..360
    Picture& f = Draw();
    const Color32 queen = f.GetPixel(45, 95), king = f.GetPixel(245, 95);  // inside the outline, left of the label
    EXPECT_NE(queen, king);
    EXPECT_NE(queen, platform::CanvasRenderer::kBackground);
    // the colour comes from the name's bytes alone: these are the ones every run and machine draws
    EXPECT_EQ(queen, (Color32{179, 45, 125, 255}));
    EXPECT_EQ(king, (Color32{204, 112, 129, 255}));
    // a tint darkens the tile as it darkens a picture
    auto* dim = Tile("Symbol_Queen", {0, 0}, {20, 20});
    dim->setColor({0.5f, 0.5f, 0.5f, 1.0f});
    Draw();
    const Color32 half = f.GetPixel(200, 100);
    EXPECT_NEAR(half.g, queen.g / 2, 1);
}

TEST_F(NameTile, TheLabelIsTheNamesLastWordInkedInsideTheTileInAContrastingColour) {
    struct Case {
        const char* name;
        const char* label;
    };
    for (Case c : std::vector<Case>{{"Queen", "Queen"},
                                    {"WildAll", "WildAll"},
                                    {"Fish_12", "Fish 12"},
                                    {"Avatar_http://127.0.0.1:8080/avatars/2", "Avatar 2"},
                                    {"DozevUvorad_Info1_en", "Info1"},
                                    {"Banner_Rules_zh_TW", "Rules"},
                                    {"Title_en", "Title"},
                                    {"12", "12"},
                                    {"Symbol_Queen_", "Queen"},
                                    {"ui/icons/Coin.Gold", "Gold"}}) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(platform::NameTile::LabelOf(c.name), c.label);
    }
    ASSERT_TRUE(platform::GlyphRaster::available());
    struct Size {
        const char* name;
        platform::Vector2 size;
    };
    for (Size s : std::vector<Size>{{"Symbol_WildAll", {140, 140}},
                                    {"Wide_Banner", {360, 40}},
                                    {"Tall_Pillar", {30, 180}},
                                    {"Fish_12", {48, 16}}}) {
        SCOPED_TRACE(s.name);
        auto* image = Tile(s.name, {0, 0}, s.size);
        Picture& f = Draw();
        const int x0 = 200 - static_cast<int>(s.size.x) / 2, x1 = x0 + static_cast<int>(s.size.x);
        const int y0 = 100 - static_cast<int>(s.size.y) / 2, y1 = y0 + static_cast<int>(s.size.y);
        const Color32 fill = f.GetPixel(x0 + 1, y0 + 1);
        // inside the one-pixel outline, the label's ink is all that differs from the tile's colour
        const auto ink = NameTileInkBox(f, x0 + 1, y0 + 1, x1 - 1, y1 - 1, fill);
        ASSERT_LE(ink[0], ink[2]) << "no label drawn";
        EXPECT_GT(ink[0], x0 + 1);
        EXPECT_LT(ink[2], x1 - 2);
        EXPECT_GT(ink[1], y0 + 1);
        EXPECT_LT(ink[3], y1 - 2);
        // centred, and as large as the tile lets it be along one side at least
        EXPECT_NEAR((ink[0] + ink[2]) / 2.0, (x0 + x1 - 1) / 2.0, 2.0);
        EXPECT_NEAR((ink[1] + ink[3]) / 2.0, (y0 + y1 - 1) / 2.0, 2.0);
        EXPECT_TRUE(ink[2] - ink[0] + 1 >= 0.6 * s.size.x || ink[3] - ink[1] + 1 >= 0.6 * s.size.y);
        // its fully inked pixels are black on a light tile and white on a dark one
        const platform::Color label = platform::NameTile::LabelColorOf(platform::NameTile::ColorOf(s.name));
        const Color32 want{static_cast<uint8_t>(label.r * 255), static_cast<uint8_t>(label.g * 255),
                           static_cast<uint8_t>(label.b * 255), 255};
        int full = 0;
        for (int y = ink[1]; y <= ink[3]; ++y)
            for (int x = ink[0]; x <= ink[2]; ++x) full += f.GetPixel(x, y) == want;
        EXPECT_GT(full, 0);
        const int lumaFill = fill.r * 2 + fill.g * 7 + fill.b, lumaLabel = want.r * 2 + want.g * 7 + want.b;
        EXPECT_GT(std::abs(lumaFill - lumaLabel), 10 * 255 * 35 / 100);
        platform::Object::DestroyImmediate(image->sceneObject());
    }
}

TEST_F(NameTile, ABackdropsLabelStaysAtItsLargestSizeAndATurnedTilesLabelTakesItsProportions) {
    ASSERT_TRUE(platform::GlyphRaster::available());
    // a tile as large as the screen: its name is drawn no taller than the largest label size
    auto* backdrop = Tile("Backdrop_ti001", {0, 0}, {400, 200});
    Picture& f = Draw();
    Color32 fill = f.GetPixel(2, 2);
    auto ink = NameTileInkBox(f, 1, 1, 399, 199, fill);
    ASSERT_LE(ink[0], ink[2]) << "no label drawn";
    EXPECT_LE(ink[3] - ink[1] + 1, platform::NameTile::kMaxLabelPixels);
    EXPECT_LT(ink[2] - ink[0] + 1, 300);
    platform::Object::DestroyImmediate(backdrop->sceneObject());

    // a fish of 120 by 60 turned by 20 degrees: its label runs along most of its length, not in a small
    // square in its middle (which left it at 6-8 pixels)
    auto* fish = Tile("Fish02", {0, 0}, {120, 60});
    fish->transform()->setLocalEulerAngles({0, 0, 20});
    Draw();
    fill = f.GetPixel(200, 100 - 22);  // inside the turned tile, above the label
    ink = NameTileInkBox(f, 150, 80, 250, 120, fill);
    ASSERT_LE(ink[0], ink[2]) << "no label drawn";
    EXPECT_GE(ink[2] - ink[0] + 1, 55);
    EXPECT_GE(ink[3] - ink[1] + 1, 9);
}

TEST_F(NameTile, PicturesDrawTheirPixelsAndArtWithoutANameStaysABlockOfItsTint) {
    auto pixels = Picture::Create("Queen", 4, 4);
    pixels->Fill({0, 0, 255, 255});
    auto* picture = platform::testing::MakeImage(canvas->transform(), "Picture", {-100, 0}, {40, 40});
    picture->setSprite(platform::Sprite::Create("Queen", 4, 4, 100, pixels));
    auto* plain = platform::testing::MakeImage(canvas->transform(), "Plain", {100, 0}, {40, 40});
    plain->setSprite(platform::Sprite::Create("", 40, 40));
    plain->setColor(platform::Color::red());
    Picture& f = Draw();
    EXPECT_EQ(f.GetPixel(100, 100), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(NameTileInkBox(f, 281, 81, 319, 119, {255, 0, 0, 255})[0], 319);  // red, nothing on it
}

TEST_F(NameTile, WorldSpritesShowTheirNameTileOverTheirBoundsThroughTheCamera) {
    WorldView();
    auto* fish = platform::SceneObject::Create("Fish");
    fish->transform()->setPosition({-100, 0, 0});
    // 1.2 by 0.6 units at 100 pixels per unit, scaled by 100: 120 by 60 pixels, x 40..160, y 70..130
    fish->transform()->setLocalScale({100, 100, 1});
    auto* look = fish->AddComponent<platform::SpriteRenderer>();
    look->sprite = platform::Sprite::Create("Fish_12", 120, 60);
    Picture& f = Draw();
    const Color32 fill = f.GetPixel(42, 72);
    EXPECT_NE(fill, platform::CanvasRenderer::kBackground);
    EXPECT_EQ(f.GetPixel(38, 100), platform::CanvasRenderer::kBackground);
    EXPECT_EQ(f.GetPixel(162, 100), platform::CanvasRenderer::kBackground);
    EXPECT_EQ(f.GetPixel(100, 132), platform::CanvasRenderer::kBackground);
    const auto ink = NameTileInkBox(f, 41, 71, 159, 129, fill);
    ASSERT_LE(ink[0], ink[2]);  // "12" on it
    EXPECT_GT(ink[0], 41);
    EXPECT_LT(ink[2], 158);
    // a disabled sprite shows nothing
    look->setEnabled(false);
    Draw();
    EXPECT_EQ(f.GetPixel(42, 72), platform::CanvasRenderer::kBackground);
}

TEST_F(NameTile, WorldLinesDrawAsPolylinesThroughTheirPointsThroughTheCamera) {
    WorldView();
    auto* bolt = platform::SceneObject::Create("Bolt");
    auto* line = bolt->AddComponent<platform::LineRenderer>();
    line->color = platform::Color{1, 1, 0, 1};
    // from (40, 100) right to (140, 100), then up to (140, 160), on the screen
    line->SetPositions({{-160, 0, 0}, {-60, 0, 0}, {-60, 60, 0}});
    Picture& f = Draw();
    const Color32 bg = platform::CanvasRenderer::kBackground;
    EXPECT_NE(f.GetPixel(90, 100), bg);   // on the first segment
    EXPECT_NE(f.GetPixel(140, 150), bg);  // on the second
    EXPECT_EQ(f.GetPixel(90, 110), bg);   // beside them
    EXPECT_EQ(f.GetPixel(100, 150), bg);  // no chord from the first point to the last
    line->setPositionCount(1);            // one point is no line
    Draw();
    EXPECT_EQ(f.GetPixel(90, 100), bg);
}

TEST_F(NameTile, CanvasParticlesShowAFaintTileOfTheirNameAndNothingUnderAGroupAtAlphaZero) {
    auto* panel = platform::testing::MakeRect(canvas->transform(), "Panel", {0, 0}, {400, 200});
    auto* group = panel->sceneObject()->AddComponent<platform::CanvasGroup>();
    auto* sparks = platform::testing::MakeRect(panel, "Sparks_Gold", {0, 0}, {200, 100});  // x 100..300
    sparks->sceneObject()->AddComponent<platform::ParticleSystem>();
    Picture& f = Draw();
    const Color32 bg = platform::CanvasRenderer::kBackground;
    const Color32 faint = f.GetPixel(104, 54);
    EXPECT_NE(faint, bg);
    // faint: the ground shows through it
    EXPECT_LT(std::abs(faint.r - bg.r) + std::abs(faint.g - bg.g) + std::abs(faint.b - bg.b), 3 * 120);
    const auto ink = NameTileInkBox(f, 102, 52, 298, 148, faint);
    EXPECT_LE(ink[0], ink[2]);  // "Gold" on it
    group->setAlpha(0);
    Draw();
    EXPECT_EQ(NameTileInkBox(f, 0, 0, 400, 200, bg)[0], 400);  // nothing drawn at all
}

}  // namespace
