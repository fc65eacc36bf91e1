#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "platform/testing/EngineFixture.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/UIBuilder.h"
#include "platform/render/CanvasRenderer.h"
#include "platform/ui/Mask.h"

namespace platform {
namespace {

using testing::EngineFixture;
using testing::PointerHarness;

// A vertical list: a 400 by 300 view over 1000 units of content hanging from its top.
class ScrollRectTest : public EngineFixture {
  protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    Scrollbar* bar = nullptr;
    PointerHarness pointer{*this};
    std::vector<Vector2> changes;

    void SetUp() override {
        LoadScene([this](Scene&) {
            Canvas* canvas = testing::MakeCanvas();
            Image* view = testing::MakeImage(canvas->transform(), "Scroll", {0, 0}, {400, 300});
            content = testing::MakeRect(view->transform(), "Content", {0, 0}, {0, 1000});
            content->SetLayout({0, 1}, {1, 1}, {0.5f, 1}, {0, 0}, {0, 1000});
            scroll = view->sceneObject()->AddComponent<ScrollRect>();
            scroll->setContent(content);
            scroll->setHorizontal(false);
            RectTransform* track = testing::MakeRect(view->transform(), "Bar", {190, 0}, {20, 300});
            RectTransform* handle = testing::MakeStretched(track, "Handle");
            bar = track->sceneObject()->AddComponent<Scrollbar>();
            bar->setDirection(Scrollbar::Direction::BottomToTop);
            bar->setHandleRect(handle);
            scroll->setVerticalScrollbar(bar);
        });
        Step();
        scroll->onValueChanged().AddListener([this](Vector2 v) { changes.push_back(v); });
    }
};

TEST_F(ScrollRectTest, NormalisedPositionMovesTheContentAndIsReportedAfterTheUpdates) {
    EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1);  // at the top
    scroll->setVerticalNormalizedPosition(0);
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 700);
    EXPECT_TRUE(changes.empty());
    Step();
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_NEAR(changes[0].y, 0, 1e-4f);
    EXPECT_NEAR(bar->value(), 0, 1e-4f);
    EXPECT_NEAR(bar->size(), 0.3f, 1e-4f);

    bar->setValue(0.5f);  // the scroll bar drives the view
    EXPECT_NEAR(content->anchoredPosition().y, 350, 1e-3f);
    Step(3);
    EXPECT_EQ(changes.size(), 2u);
}

TEST_F(ScrollRectTest, ADragScrollsAndTheContentGlidesOnWithinBounds) {
    pointer.Down({640, 300});
    for (int i = 1; i <= 5; ++i) pointer.Move({640, 300.0f + 40 * i});
    // The drag starts at the first move past the threshold; the content follows the finger from there.
    EXPECT_FLOAT_EQ(content->anchoredPosition().y, 160);
    pointer.Up({640, 500});
    float released = content->anchoredPosition().y;
    Advance(3.0);
    float rest = content->anchoredPosition().y;
    EXPECT_GT(rest, released + 50);
    EXPECT_LE(rest, 700.01f);  // at most to the bottom, where the spring holds it
    EXPECT_EQ(scroll->velocity(), (Vector2{0, 0}));
    EXPECT_FALSE(changes.empty());
}

TEST_F(ScrollRectTest, PullingPastTheTopSpringsBack) {
    struct Case {
        const char* name;
        ScrollRect::MovementType type;
        float whileHeldBelow;  // the content's position while held is below this
        float after;
    };
    const Case cases[] = {
        {"elastic stretches and returns", ScrollRect::MovementType::Elastic, -1, 0},
        {"clamped never leaves", ScrollRect::MovementType::Clamped, 0.001f, 0},
        {"unrestricted stays", ScrollRect::MovementType::Unrestricted, -150, -160},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        content->setAnchoredPosition({0, 0});
        scroll->StopMovement();
        scroll->setMovementType(c.type);
        scroll->setInertia(false);
        pointer.Down({640, 500});
        for (int i = 1; i <= 5; ++i) pointer.Move({640, 500.0f - 40 * i});
        float held = content->anchoredPosition().y;
        EXPECT_LT(held, c.whileHeldBelow);
        if (c.type == ScrollRect::MovementType::Elastic) {
            EXPECT_GT(held, -160);  // less than the finger moved
        }
        pointer.Up({640, 300});
        Advance(1.0);
        EXPECT_NEAR(content->anchoredPosition().y, c.after, 0.5f);
    }
}

// A sideways list: a masked view 350 wide (screen x 465 .. 815) over ten buttons of 100 in a row from its
// left edge; the fourth is half in view, the rest beyond it hidden.
class ScrollRectRowTest : public EngineFixture {
  protected:
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
    std::vector<Button*> items;
    int clicked = -1;
    PointerHarness pointer{*this};

    void SetUp() override {
        LoadScene([this](Scene&) {
            Canvas* canvas = testing::MakeCanvas();
            Image* view = testing::MakeImage(canvas->transform(), "View", {0, 0}, {350, 100});
            view->sceneObject()->AddComponent<Mask>()->setShowMaskGraphic(false);
            content = testing::MakeRect(view->transform(), "Content", {0, 0}, {1000, 100});
            content->SetLayout({0, 1}, {0, 1}, {0, 1}, {0, 0}, {1000, 100});
            for (int i = 0; i < 10; ++i) {
                Button* b = testing::MakeButton(content, "Item" + std::to_string(i), {0, 0}, {100, 100});
                b->rectTransform()->SetLayout({0, 1}, {0, 1}, {0, 1}, {100.0f * i, 0}, {100, 100});
                b->onClick().AddListener([this, i] { clicked = i; });
                items.push_back(b);
            }
            scroll = view->sceneObject()->AddComponent<ScrollRect>();
            scroll->setContent(content);
            scroll->setVertical(false);
        });
        Step();
    }
};

TEST_F(ScrollRectRowTest, ScrollIntoViewMovesTheContentAsLittleAsItTakes) {
    struct Case {
        int item;
        float contentX;  // where the content stands after
    };
    const Case cases[] = {
        {0, 0},       // in view: nothing moves
        {6, -350},    // beyond the right edge: its right edge on the view's
        {5, -350},    // in view now
        {1, -100},    // before the left edge: its left edge on the view's
        {9, -650},    // the last: the content's end on the view's
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        EXPECT_TRUE(scroll->ScrollIntoView(*items[c.item]->rectTransform()));
        EXPECT_NEAR(content->anchoredPosition().x, c.contentX, 0.01f);
        EXPECT_NEAR(content->anchoredPosition().y, 0, 0.01f);
    }
    RectTransform* outside = testing::MakeRect(scroll->rectTransform(), "Outside", {0, 0}, {10, 10});
    EXPECT_FALSE(scroll->ScrollIntoView(*outside));
}

TEST_F(ScrollRectRowTest, TheMaskHidesWhatLiesOutsideTheViewFromTapsAndTheFrame) {
    using Box = CanvasRenderer::PixelBox;
    struct Case {
        int item;
        int x0, x1;  // the shown part on the screen; empty when x0 == x1
    };
    const Case cases[] = {{0, 465, 565}, {3, 765, 815}, {6, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        Box shown = CanvasRenderer::ShownBoxOf(*items[c.item]->rectTransform());
        if (c.x0 == c.x1) {
            EXPECT_TRUE(shown[0] >= shown[2] || shown[1] >= shown[3]);
        } else {
            EXPECT_NEAR(shown[0], c.x0, 1);
            EXPECT_NEAR(shown[2], c.x1, 1);
        }
    }
    // a finger where the hidden item lies reaches nothing of the list
    EXPECT_NE(pointer.TapAt({1115, 360}), items[6]->sceneObject());
    EXPECT_EQ(clicked, -1);
}

TEST_F(ScrollRectRowTest, TheHarnessScrollsAHiddenItemIntoViewBeforeItTaps) {
    EXPECT_TRUE(pointer.Tap("Canvas/View/Content/Item8"));
    EXPECT_EQ(clicked, 8);
    EXPECT_NEAR(content->anchoredPosition().x, -550, 0.01f);
}

TEST_F(ScrollRectRowTest, ADragSidewaysBringsTheHiddenItemsUnderTheFinger) {
    pointer.Drag({800, 360}, {500, 360}, 6);
    Advance(2.0);
    EXPECT_LT(content->anchoredPosition().x, -200);
    EXPECT_GE(content->anchoredPosition().x, -650.01f);  // no further than the content's end
    EXPECT_EQ(clicked, -1);  // a drag is no tap
    CanvasRenderer::PixelBox shown = CanvasRenderer::ShownBoxOf(*items[6]->rectTransform());
    EXPECT_LT(shown[0], shown[2]);
}

}  // namespace
}  // namespace platform
