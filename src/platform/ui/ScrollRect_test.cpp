#include "platform/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "platform/testing/EngineFixture.h"
#include "platform/testing/PointerHarness.h"
#include "platform/testing/UIBuilder.h"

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

}  // namespace
}  // namespace platform
