/*
 * Drives the canvas adapters through a scene: the tests set a screen size, build a small canvas
 * with an adapter on it, step the engine so that the start coroutines run, and compare the poses
 * of two rectangles with worked values. The stretched rectangle shows changes of offset, the
 * centred box changes of scale and position. The shared setup has a detector that reports no turn,
 * so adapters measure without waiting; one test announces a turn and checks that the adapter holds
 * back until the canvas has its new size.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "foundation/widgets/CanvasRatioManager.h"
#include "foundation/widgets/CanvasRatioResizeManager.h"
#include "foundation/widgets/RectTransformDetector.h"
#include "foundation/widgets/ResolutionCanvasRatio.h"
#include "foundation/widgets/SuperRetinaCanvasRatio.h"
#include "platform/app/Screen.h"
#include "platform/core/Scene.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/UIBuilder.h"

using platform::RectTransform;
using platform::Ref;
using platform::Scene;
using platform::SceneObject;
using platform::Screen;
using platform::Vector2;
using platform::Vector3;

namespace {

// A root canvas of the screen's size carrying the scene's detector (not turning), with a rectangle that
// stretches over the canvas and a centred box of 100 by 100; `add` puts the adapter on the canvas.
class CanvasRatioTest : public platform::testing::EngineFixture {
  protected:
    // The resolution is set before the scene loads, so the canvas starts out at that size. The
    // adapter is added after both rectangles exist, because the callbacks hand them over as
    // targets, and the closing step lets Start and its coroutine run.
    void Build(int width, int height, const std::function<void(SceneObject& canvas)>& add) {
        Screen::SetResolution(width, height);
        LoadScene([&](Scene&) {
            platform::Canvas* canvas = platform::testing::MakeCanvas();
            stretched = platform::testing::MakeStretched(canvas->transform(), "Stretched");
            box = platform::testing::MakeRect(canvas->transform(), "Box", {0, 0}, {100, 100});
            canvas->sceneObject()->AddComponent<RectTransformDetector>();
            add(*canvas->sceneObject());
        });
        Step();
    }
    void ExpectOffsetsX(float min, float max) const {
        // The x values come out of float arithmetic and get a tolerance; y is untouched by a
        // horizontal change and must be 0.
        EXPECT_NEAR(stretched->offsetMin().x, min, 1e-3);
        EXPECT_NEAR(stretched->offsetMax().x, max, 1e-3);
        EXPECT_FLOAT_EQ(stretched->offsetMin().y, 0);
        EXPECT_FLOAT_EQ(stretched->offsetMax().y, 0);
    }
    void ExpectOffsetsY(float min, float max) const {
        EXPECT_NEAR(stretched->offsetMin().y, min, 1e-3);
        EXPECT_NEAR(stretched->offsetMax().y, max, 1e-3);
        EXPECT_FLOAT_EQ(stretched->offsetMin().x, 0);
        EXPECT_FLOAT_EQ(stretched->offsetMax().x, 0);
    }

    Ref<RectTransform> stretched, box;
};

// Fills the groups the manager has by default (scale 0.8, change -100) and adds one for the
// position, so the expected values follow from those defaults. The null entry checks that empty
// references are skipped. SetInfoInit runs here, before the first step, so the records hold the
// unadapted poses.
CanvasRatioManager* AddRatioManager(SceneObject& canvas, bool vertical, RectTransform* stretched, RectTransform* box) {
    auto* m = canvas.AddComponent<CanvasRatioManager>();
    m->setIsVertical(vertical);
    m->_CanvasRatioScaleGroup[0].childRect = {box, nullptr};
    m->_CanvasRatioRectTransformGroup[0].childRect = {stretched};
    m->_CanvasRatioRectTransformVectorGroup.push_back({{10, 20, 0}, {box}});
    m->SetInfoInit();
    return m;
}

TEST_F(CanvasRatioTest, RatioManagerAdaptsOnlyBetweenItsThresholds) {
    struct Case {
        const char* name;
        int width, height;
        bool vertical, adapted;
    };
    // The bounds themselves count as not adapted. 1080 / 720 is exactly 1.5, and 668 / 1000 rounds
    // to the same float as 0.668f, so both cases land on the limit. 1600 by 1000 is portrait by
    // its flag only: its 1.6 fails the upper limit.
    const Case cases[] = {
        {"landscape 16:9", 1280, 720, false, false}, {"landscape at exactly 1.5", 1080, 720, false, false},
        {"landscape 4:3", 960, 720, false, true},    {"portrait at exactly 0.668", 668, 1000, true, false},
        {"portrait 3:4", 720, 960, true, true},      {"portrait canvas wider than 1.5", 1600, 1000, true, false},
        {"portrait 9:16", 720, 1280, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<CanvasRatioManager> m;
        Build(c.width, c.height,
              [&](SceneObject& canvas) { m = AddRatioManager(canvas, c.vertical, stretched.get(), box.get()); });
        ASSERT_TRUE(m);
        // The aspect is stored before the rule decides, so it is expected in the cases that change
        // nothing as well.
        EXPECT_NEAR(m->screenRatio, static_cast<float>(c.width) / static_cast<float>(c.height), 1e-6);
        if (c.adapted) {
            EXPECT_EQ(box->localScale(), (Vector3{0.8f, 0.8f, 0.8f}));
            ExpectOffsetsX(-100, 100);
            EXPECT_EQ(box->anchoredPosition3D(), (Vector3{10, 20, 0}));
        } else {
            EXPECT_EQ(box->localScale(), (Vector3{1, 1, 1}));
            ExpectOffsetsX(0, 0);
            EXPECT_EQ(box->anchoredPosition3D(), (Vector3{0, 0, 0}));
        }
    }
}

// If the second pass added to the current pose, two more runs would move the left offset from -100
// to -300; the unchanged values show that it starts from the records.
TEST_F(CanvasRatioTest, RatioManagerSecondPassStartsFromTheRecords) {
    Ref<CanvasRatioManager> m;
    Build(720, 960, [&](SceneObject& canvas) { m = AddRatioManager(canvas, true, stretched.get(), box.get()); });
    ExpectOffsetsX(-100, 100);
    // Adapting again from the records gives the same values, however often it runs.
    m->SecondSetScreen();
    m->SecondSetScreen();
    EXPECT_EQ(box->localScale(), (Vector3{0.8f, 0.8f, 0.8f}));
    ExpectOffsetsX(-100, 100);
    EXPECT_EQ(box->anchoredPosition3D(), (Vector3{10, 20, 0}));
    // A thinner portrait canvas restores the recorded pose.
    Screen::SetResolution(600, 1000);
    // The step lets the canvas take the new size before it is measured: 600 / 1000 is 0.6, under
    // 0.668.
    Step();
    m->SecondSetScreen();
    EXPECT_EQ(box->localScale(), (Vector3{1, 1, 1}));
    ExpectOffsetsX(0, 0);
    EXPECT_EQ(box->anchoredPosition3D(), (Vector3{0, 0, 0}));
}

TEST_F(CanvasRatioTest, ResizeManagerScalesByTheAspectsAndWidensStretchedLayouts) {
    struct Case {
        const char* name;
        int width, height;
        bool vertical;
        float scale, stretch;  // scale 1: nothing done
    };
    const Case cases[] = {
        {"landscape at the reference", 1280, 720, false, 1, 0},
        {"landscape 4:3", 960, 720, false, 0.75f, -160},
        {"portrait at the reference", 720, 1280, true, 1, 0},
        {"portrait 2:3", 720, 1080, true, 0.84375f, -100},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.width, c.height, [&](SceneObject& canvas) {
            auto* m = canvas.AddComponent<CanvasRatioResizeManager>();
            m->setIsVertical(c.vertical);
            m->_ResizeNestLayouts = {stretched};
            m->_ResizeSceneLayouts = {nullptr, box};
        });
        EXPECT_NEAR(stretched->localScale().x, c.scale, 1e-4);
        // The factor multiplies the whole scale vector, so z shrinks along with x and y.
        EXPECT_NEAR(stretched->localScale().z, c.scale, 1e-4);
        EXPECT_NEAR(box->localScale().y, c.scale, 1e-4);
        if (c.vertical) {
            ExpectOffsetsY(c.stretch, -c.stretch);
        } else {
            ExpectOffsetsX(c.stretch, -c.stretch);
        }
        // The box's anchors coincide: it is only scaled.
        EXPECT_EQ(box->sizeDelta(), (Vector2{100, 100}));
        EXPECT_EQ(box->anchoredPosition(), (Vector2{0, 0}));
    }
}

TEST_F(CanvasRatioTest, ResolutionRatioScalesByTheCanvasAgainstItsBasicSize) {
    struct Case {
        const char* name;
        int width, height;
        bool vertical;
        float factor;
    };
    // Both factors are the measured side over 720: width 1440 in landscape, height 1280 in
    // portrait.
    const Case cases[] = {
        {"landscape by width", 1440, 720, false, 2.0f},
        {"portrait by height", 720, 1280, true, 1280.0f / 720.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Build(c.width, c.height, [&](SceneObject& canvas) {
            auto* r = canvas.AddComponent<ResolutionCanvasRatio>();
            r->setIsVertical(c.vertical);
            r->_objects = {box, nullptr};
        });
        EXPECT_NEAR(box->localScale().x, c.factor, 1e-5);
        EXPECT_NEAR(box->localScale().y, c.factor, 1e-5);
        EXPECT_FLOAT_EQ(box->localScale().z, 1);
    }
}

TEST_F(CanvasRatioTest, SuperRetinaInsetsBeyondItsLimits) {
    struct Case {
        const char* name;
        int width, height;
        bool vertical;
        float inset;
        bool scaled;
    };
    // The inset and the scale have different edges: exactly 2.0, or 0.5 in portrait, is already
    // inset by 50 but keeps its scale, and only a longer canvas (2.1 or 0.45) gets both.
    const Case cases[] = {
        {"landscape 16:9", 1280, 720, false, 0, false},
        {"landscape at exactly 2.0", 1440, 720, false, 50, false},
        {"landscape 2.1", 1512, 720, false, 60, true},
        {"portrait 9:16", 720, 1280, true, 0, false},
        {"portrait at exactly 0.5", 500, 1000, true, 50, false},
        {"portrait 0.45", 450, 1000, true, 55, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<SuperRetinaCanvasRatio> s;
        Build(c.width, c.height, [&](SceneObject& canvas) {
            s = canvas.AddComponent<SuperRetinaCanvasRatio>();
            s->setIsVertical(c.vertical);
            s->childRect = {stretched, nullptr};
            s->_SuperRetinaRectTransformGroup.push_back({{0.9f, 0.9f, 1}, {box}});
        });
        if (c.vertical) {
            ExpectOffsetsY(c.inset, -c.inset);
        } else {
            ExpectOffsetsX(c.inset, -c.inset);
        }
        EXPECT_EQ(box->localScale(), c.scaled ? (Vector3{0.9f, 0.9f, 1}) : (Vector3{1, 1, 1}));
        // The second pass starts from the offsets recorded at creation, in either orientation.
        s->SecondSetScreen();
        // Two further runs must not add up: an inset of 60 would otherwise grow to 180.
        s->SecondSetScreen();
        if (c.vertical) {
            ExpectOffsetsY(c.inset, -c.inset);
        } else {
            ExpectOffsetsX(c.inset, -c.inset);
        }
    }
}

// Follows one turn from portrait to landscape. The manager uses its landscape rule throughout, so
// measuring too early, at 720 by 960, would give 0.75 / 1.7778, a scale of about 0.42, instead of
// the 0.75 expected at the end.
TEST_F(CanvasRatioTest, AdaptersWaitForTheTurnedCanvasWhileATurnIsUnderWay) {
    platform::Screen::setOrientation(platform::ScreenOrientation::Portrait);
    Screen::SetResolution(720, 960);
    Ref<CanvasRatioResizeManager> m;
    Ref<RectTransformDetector> detector;
    int changes = 0;
    LoadScene([&](Scene&) {
        platform::Canvas* canvas = platform::testing::MakeCanvas();
        stretched = platform::testing::MakeStretched(canvas->transform(), "Stretched");
        detector = canvas->sceneObject()->AddComponent<RectTransformDetector>();
        detector->OnRecttransformChange.AddListener([&] { ++changes; });
        m = canvas->sceneObject()->AddComponent<CanvasRatioResizeManager>();
        m->_ResizeSceneLayouts = {stretched};
    });
    EXPECT_EQ(detector->AwakeResolution(), (Vector2{720, 960}));
    // The screen processor announces a turn before the adapter starts.
    detector->setIsRotation(true);
    // The steps give Start time to run, so an unchanged scale means that the coroutine is waiting.
    Step(3);
    EXPECT_EQ(stretched->localScale(), (Vector3{1, 1, 1}));
    EXPECT_FALSE(detector->IsDimensionsChange());

    platform::Screen::setOrientation(platform::ScreenOrientation::LandscapeLeft);
    // No resolution is set here: changing the orientation is expected to turn 720 by 960 into 960
    // by 720 by itself.
    Step(2);
    EXPECT_TRUE(detector->IsDimensionsChange());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(detector->AwakeResolution(), (Vector2{960, 720}));
    // Measured on the turned canvas: 960 by 720.
    EXPECT_NEAR(stretched->localScale().x, 0.75f, 1e-5);
    ExpectOffsetsX(-160, 160);
}

// A resize counts only while a turn has been announced; here none is, so the size taken at
// awakening stays although the canvas is narrower.
TEST_F(CanvasRatioTest, DetectorIgnoresSizeChangesWithoutATurn) {
    Ref<RectTransformDetector> detector;
    Build(1280, 720, [&](SceneObject& canvas) { detector = canvas.GetComponent<RectTransformDetector>(); });
    Screen::SetResolution(1000, 720);
    Step();
    EXPECT_FALSE(detector->IsDimensionsChange());
    EXPECT_EQ(detector->AwakeResolution(), (Vector2{1280, 720}));
}

}  // namespace
