/*
 * Checks that canvases, the screen and cameras agree on sizes and pixel positions. A test builds a
 * small scene through LoadScene, changes the screen or sends a tap, and compares the result with
 * numbers worked out by hand. Step runs a frame, and canvas sizes and automatic rotation are read
 * only after it, because they catch up there. An orientation set by hand already shows in the safe
 * area without a frame. Unless a test sets a device, the expected numbers rest on a screen of 1280
 * by 720.
 */
#include "platform/ui/Canvas.h"

#include <gtest/gtest.h>

#include <cmath>

#include "platform/app/Screen.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/UIBuilder.h"
#include "platform/ui/Camera.h"
#include "platform/ui/CanvasScaler.h"

namespace platform {
namespace {

using testing::EngineFixture;
using testing::PointerHarness;

class CanvasTest : public EngineFixture {};

// Each row loads a fresh canvas, then changes the device and steps once, so the scaler has to
// react to a screen that changed after it was set up.
TEST_F(CanvasTest, TheScalerSizesTheCanvasForTheScreen) {
    using Mode = CanvasScaler::ScaleMode;
    using Match = CanvasScaler::ScreenMatchMode;
    struct Case {
        const char* name;
        int width, height;
        Mode mode;
        Match match;
        float matchWidthOrHeight;
        float scale;
    };
    // All rows share the reference 1280 by 720. For the tablet the ratios are 1024 / 1280 = 0.8
    // and 768 / 720 = 1.0667; halfway between them on a log scale is their geometric mean,
    // sqrt(0.8 * 1.0667) = 0.924, and not the plain average 0.933.
    const Case cases[] = {
        {"the reference size scaled up", 1920, 1080, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f, 1.5f},
        {"a wide phone matched by height", 2340, 1080, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 1, 1.5f},
        {"a wide phone matched by width", 2340, 1080, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0,
         2340 / 1280.0f},
        {"a tablet blended on a log scale", 1024, 768, Mode::ScaleWithScreenSize, Match::MatchWidthOrHeight, 0.5f,
         std::sqrt(0.8f * 768 / 720.0f)},
        {"expand takes the smaller ratio", 1024, 768, Mode::ScaleWithScreenSize, Match::Expand, 0, 0.8f},
        {"shrink takes the larger", 1024, 768, Mode::ScaleWithScreenSize, Match::Shrink, 0, 768 / 720.0f},
        {"a constant scale", 1920, 1080, Mode::ConstantPixelSize, Match::MatchWidthOrHeight, 0, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Canvas* canvas = nullptr;
        LoadScene([&](Scene&) {
            canvas = testing::MakeCanvas();
            auto* scaler = canvas->sceneObject()->AddComponent<CanvasScaler>();
            scaler->setUiScaleMode(c.mode);
            scaler->setReferenceResolution({1280, 720});
            scaler->setScreenMatchMode(c.match);
            scaler->setMatchWidthOrHeight(c.matchWidthOrHeight);
            // Set in every row, though only the constant mode may use it; the other rows would
            // come out as 2 if their mode let it through.
            scaler->setScaleFactor(2);
        });
        Screen::SetDevice(c.width, c.height, 0);
        Step();
        EXPECT_NEAR(canvas->scaleFactor(), c.scale, 1e-4f);
        Rect r = canvas->rectTransform()->rect();
        // The canvas is measured in its own units, so its size is the screen divided by the scale:
        // 2340 by 1080 at 1.5 gives 1560 by 720.
        EXPECT_NEAR(r.width, c.width / c.scale, 0.01f);
        EXPECT_NEAR(r.height, c.height / c.scale, 0.01f);
        // An overlay canvas sits on the screen's pixels.
        auto corners = canvas->rectTransform()->GetWorldCorners();
        EXPECT_NEAR(corners[2].x, static_cast<float>(c.width), 0.01f);
        EXPECT_NEAR(corners[2].y, static_cast<float>(c.height), 0.01f);
    }
}

// Counts the dimension-change messages that reach its object, so a test can tell one resize from
// none or several.
class ResizeCounter : public Component {
  public:
    ResizeCounter() {
        RegisterMessage("OnRectTransformDimensionsChange", [this] { ++heard; });
    }
    int heard = 0;
};

TEST_F(CanvasTest, TurningTheScreenResizesTheCanvasInTheNextFrame) {
    RectTransform* panel = nullptr;
    LoadScene([&](Scene&) { panel = testing::MakeStretched(testing::MakeCanvas()->transform(), "Panel"); });
    Step();
    // Added after the first frame, so that the messages of the initial layout are not counted.
    auto* counter = panel->sceneObject()->AddComponent<ResizeCounter>();
    EXPECT_EQ(panel->rect().size(), (Vector2{1280, 720}));

    Screen::setOrientation(ScreenOrientation::Portrait);
    // Turning the screen sends nothing by itself; the message comes with the canvas's resize in
    // the next frame.
    EXPECT_EQ(counter->heard, 0);
    Step();
    EXPECT_EQ(panel->rect().size(), (Vector2{720, 1280}));
    EXPECT_EQ(counter->heard, 1);
    // A frame without a change of size must not send the message again.
    Step();
    EXPECT_EQ(counter->heard, 1);
}

TEST_F(CanvasTest, AutoRotationFollowsTheDeviceToAllowedOrientations) {
    LoadScene([](Scene&) {});
    // Fixes a known landscape side before automatic rotation takes over, since the first row
    // expects the screen to stay there.
    Screen::setOrientation(ScreenOrientation::LandscapeLeft);
    Screen::setOrientation(ScreenOrientation::AutoRotation);
    Screen::setAutorotateToPortrait(false);
    Screen::setAutorotateToPortraitUpsideDown(false);
    struct Case {
        ScreenOrientation device;
        std::function<void()> also;
        ScreenOrientation shown;
    };
    // The rows run in order on the same screen, and each starts from what the last one left. The
    // third allows portrait while the device is held upright; the fourth forbids it again without
    // a turn of the device, and the screen must leave portrait for a landscape side.
    const Case cases[] = {
        {ScreenOrientation::Portrait, nullptr, ScreenOrientation::LandscapeLeft},
        {ScreenOrientation::LandscapeRight, nullptr, ScreenOrientation::LandscapeRight},
        {ScreenOrientation::Portrait, [] { Screen::setAutorotateToPortrait(true); }, ScreenOrientation::Portrait},
        {ScreenOrientation::Portrait, [] { Screen::setAutorotateToPortrait(false); }, ScreenOrientation::LandscapeLeft},
    };
    for (const auto& c : cases) {
        ScreenOrientation before = Screen::orientation();
        Screen::TurnDevice(c.device);
        // Runs after the turn but before the frame, so a changed permission has to count in that
        // same frame.
        if (c.also) c.also();
        EXPECT_EQ(Screen::orientation(), before);  // the screen follows at the next frame
        Step();
        EXPECT_EQ(Screen::orientation(), c.shown);
        bool portrait = c.shown == ScreenOrientation::Portrait;
        EXPECT_EQ(Screen::width() < Screen::height(), portrait);
    }
}

TEST_F(CanvasTest, TheSafeAreaTurnsWithTheScreen) {
    LoadScene([](Scene&) {});
    Screen::SetDevice(2340, 1080, 400);
    Screen::SetSafeAreaInsets(0, 30, 0, 90);  // upright: a notch at the top, a home bar at the bottom
    struct Case {
        ScreenOrientation o;
        Rect area;
    };
    // The insets 30 and 90 lie at the two ends of the long side, so each row loses 120 of 2340
    // there and nothing across. The turn only decides which inset becomes the origin: 90 in one
    // landscape, 30 in the other.
    const Case cases[] = {
        {ScreenOrientation::LandscapeLeft, {90, 0, 2340 - 120, 1080}},
        {ScreenOrientation::LandscapeRight, {30, 0, 2340 - 120, 1080}},
        {ScreenOrientation::Portrait, {0, 30, 1080, 2340 - 120}},
        {ScreenOrientation::PortraitUpsideDown, {0, 90, 1080, 2340 - 120}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.o));
        Screen::setOrientation(c.o);
        EXPECT_EQ(Screen::safeArea(), c.area);
    }
    // The last row leaves the screen upright, so the resolution has turned too and its height is
    // the long side.
    EXPECT_EQ(Screen::currentResolution().height, 2340);
}

TEST_F(CanvasTest, CamerasMapWorldPointsToScreenPixelsAndBack) {
    Camera* ortho = nullptr;
    Camera* persp = nullptr;
    LoadScene([&](Scene&) {
        ortho = SceneObject::Create("Ortho")->AddComponent<Camera>();
        ortho->setOrthographic(true);
        ortho->transform()->setPosition({0, 0, -10});
        persp = SceneObject::Create("Persp")->AddComponent<Camera>();
    });
    struct Case {
        const char* name;
        Camera** cam;
        Vector3 world;
        Vector3 screen;
    };
    // Half of the vertical view angle the perspective rows assume: at depth 10 the top edge of the
    // view is 10 * tan30 above the axis.
    float tan30 = std::tan(30 * Mathf::Deg2Rad);
    // The orthographic view spans 5 units above and below its centre, so 720 pixels cover 10
    // units, 72 pixels each: y = -2.5 lands at 360 - 180 = 180. The screen z is the depth from the
    // camera, so a point at z = 5 seen from z = -10 gives 15.
    const Case cases[] = {
        {"orthographic centre", &ortho, {0, 0, 0}, {640, 360, 10}},
        {"orthographic corner", &ortho, {5 * 1280 / 720.0f, 5, 0}, {1280, 720, 10}},
        {"orthographic below", &ortho, {0, -2.5f, 5}, {640, 180, 15}},
        {"perspective edge", &persp, {0, 10 * tan30, 10}, {640, 720, 10}},
        {"perspective nearer", &persp, {2 * tan30 * 1280 / 720.0f, 0, 2}, {1280, 360, 2}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Vector3 s = (*c.cam)->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-2f);
        EXPECT_NEAR(s.y, c.screen.y, 1e-2f);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4f);
        // The way back needs the depth in z, because a pixel alone stands for a whole line of
        // world points.
        Vector3 back = (*c.cam)->ScreenToWorldPoint(c.screen);
        EXPECT_NEAR(Vector3::Distance(back, c.world), 0, 1e-3f);
    }
}

TEST_F(CanvasTest, TapsOnACanvasDrawnByACameraGoThroughThatCamera) {
    int clicks = 0;
    LoadScene([&](Scene&) {
        Camera* cam = SceneObject::Create("Main Camera")->AddComponent<Camera>();
        cam->setOrthographic(true);
        // Moved off the origin, so that a mapping that ignores the camera's position would miss
        // the button.
        cam->transform()->setPosition({50, 20, -10});
        Canvas* canvas = testing::MakeCanvas();
        canvas->setRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->setWorldCamera(cam);
        canvas->setPlaneDistance(5);
        testing::MakeButton(canvas->transform(), "Button", {300, -200})->onClick().AddListener([&] { ++clicks; });
    });
    Step();
    PointerHarness pointer(*this);
    auto at = PointerHarness::ScreenPositionOf(*Find("Canvas/Button"));
    ASSERT_TRUE(at.has_value());
    // The button's offset from the canvas centre shows up unchanged in pixels around the screen
    // centre (640, 360).
    EXPECT_NEAR(at->x, 640 + 300, 0.01f);
    EXPECT_NEAR(at->y, 360 - 200, 0.01f);
    EXPECT_TRUE(pointer.Tap("Canvas/Button"));
    EXPECT_EQ(clicks, 1);
    pointer.TapAt({640, 360});  // beside it
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace platform
