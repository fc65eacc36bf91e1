/*
 * Checks how rect transforms turn anchors, pivot, offsets and sizes into positions, and how those
 * follow a parent that is resized, moved, scaled or exchanged. Each test builds its elements under
 * a fresh 400 by 200 parent centred on its pivot, so the parent's corners lie at (-200, -100) and
 * (200, 100) in its own space. The expected numbers are worked out from those corners.
 */
#include "platform/ui/RectTransform.h"

#include <gtest/gtest.h>

#include "platform/testing/EngineFixture.h"
#include "platform/testing/UIBuilder.h"
#include "platform/ui/UIBehaviour.h"

namespace platform {
namespace {

using testing::EngineFixture;

class RectTransformTest : public EngineFixture {
  protected:
    RectTransform* parent = nullptr;
    void SetUp() override {
        LoadScene([this](Scene&) { parent = testing::MakeRect(nullptr, "Parent", {0, 0}, {400, 200}); });
    }
};

// Compares with a tolerance because positions pass through several float multiplications and
// additions.
void ExpectNear(Vector2 got, Vector2 want) {
    EXPECT_NEAR(got.x, want.x, 1e-3f);
    EXPECT_NEAR(got.y, want.y, 1e-3f);
}

TEST_F(RectTransformTest, AnchorsPivotAndOffsetsPlaceTheRectangle) {
    struct Case {
        const char* name;
        std::function<void(RectTransform&)> set;
        Vector2 local;  // local position (the pivot in the parent's space)
        Rect rect;      // in its own space
        Vector2 offsetMin, offsetMax;
    };
    const Case cases[] = {
        {"centred anchors",
         [](RectTransform& r) {
             // Both anchors sit at the parent's centre, so the offsets are the corners measured
             // from there: 10 - 50 = -40 and 20 - 25 = -5 at the lower left.
             r.SetLayout({.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {10, 20}, {100, 50});
         },
         {10, 20},
         {-50, -25, 100, 50},
         {-40, -5},
         {60, 45}},
        {"stretched with offsets",
         [](RectTransform& r) {
             // The anchors are the parent's own corners, so the offsets set the size: 400 - 10 -
             // 30 = 360 and 200 - 20 - 40 = 140. The corners land at (-190, -80) and (170, 60),
             // whose middle is (-10, -10).
             r.SetLayout({0, 0}, {1, 1}, {.5f, .5f}, {0, 0}, {0, 0});
             r.setOffsetMin({10, 20});
             r.setOffsetMax({-30, -40});
         },
         {-10, -10},
         {-180, -70, 360, 140},
         {10, 20},
         {-30, -40}},
        {"lower-left corner",
         [](RectTransform& r) {
             // The pivot is the lower-left corner itself, placed 5 units in from the parent's
             // corner at (-200, -100).
             r.SetLayout({0, 0}, {0, 0}, {0, 0}, {5, 5}, {50, 50});
         },
         {-195, -95},
         {0, 0, 50, 50},
         {5, 5},
         {55, 55}},
        {"inset from the top edge",
         [](RectTransform& r) { r.SetInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 10, 30); },
         {0, 75},
         {-50, -15, 100, 30},
         {-50, -40},
         {50, -10}},
        {"size along an axis with stretched anchors",
         [](RectTransform& r) {
             // The anchors span the parent's bottom edge, 400 wide. A width of 300 leaves 50 free
             // at each end, hence the offsets 50 and -50.
             r.SetLayout({0, 0}, {1, 0}, {.5f, .5f}, {0, 0}, {0, 40});
             r.SetSizeWithCurrentAnchors(RectAxis::Horizontal, 300);
         },
         {0, -100},
         {-150, -20, 300, 40},
         {50, -20},
         {-50, 20}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a centred 100 by 100 child. The inset case relies on this, as it
        // sets the vertical axis alone: the top edge is at 100 - 10 = 90, the bottom at 60 and the
        // pivot at 75, while the width stays 100.
        RectTransform* r = testing::MakeRect(parent, c.name, {0, 0}, {100, 100});
        c.set(*r);
        ExpectNear({r->localPosition().x, r->localPosition().y}, c.local);
        EXPECT_EQ(r->rect(), c.rect);
        ExpectNear(r->offsetMin(), c.offsetMin);
        ExpectNear(r->offsetMax(), c.offsetMax);
    }
}

TEST_F(RectTransformTest, WorldCornersFollowParentScaleAndPosition) {
    parent->setLocalPosition({1000, 500, 0});
    parent->setLocalScale({2, 2, 1});
    RectTransform* r = testing::MakeRect(parent, "Child", {10, 0}, {20, 10});
    auto c = r->GetWorldCorners();
    // The child's centre is at 1000 + 10 * 2 = 1020, and its half size doubles to 20 by 10, giving
    // x from 1000 to 1040 and y from 490 to 510.
    ExpectNear({c[0].x, c[0].y}, {1000, 490});  // lower left
    ExpectNear({c[1].x, c[1].y}, {1000, 510});  // upper left
    ExpectNear({c[2].x, c[2].y}, {1040, 510});  // upper right
    ExpectNear({c[3].x, c[3].y}, {1040, 490});  // lower right
}

// A plain component that hears of resizes by message, as the system's components do.
class ResizeListener : public Component {
  public:
    ResizeListener() {
        RegisterMessage("OnRectTransformDimensionsChange", [this] { ++heard; });
    }
    int heard = 0;
};

TEST_F(RectTransformTest, ResizingTheParentStretchesChildrenAndKeepsAnchoredPlaces) {
    RectTransform* stretched = testing::MakeStretched(parent, "Fill");
    stretched->setOffsetMax({-20, 0});
    RectTransform* corner = testing::MakeRect(parent, "Corner", {0, 0}, {30, 30});
    corner->SetLayout({1, 1}, {1, 1}, {1, 1}, {-5, -5}, {30, 30});
    RectTransform* grandchild = testing::MakeStretched(stretched, "Inner");
    // The listeners join after the layouts are set, so their counts cover just the parent's resize
    // below.
    auto* listener = stretched->sceneObject()->AddComponent<ResizeListener>();
    auto* fixedListener = corner->sceneObject()->AddComponent<ResizeListener>();

    parent->setSizeDelta({600, 300});

    // The fill follows the new parent size less the 20 held back on the right: 600 - 20 = 580. The
    // inner element takes the same size through it, so the change has to pass down two levels.
    EXPECT_EQ(stretched->rect().size(), (Vector2{580, 300}));
    EXPECT_EQ(grandchild->rect().size(), (Vector2{580, 300}));
    EXPECT_EQ(corner->anchoredPosition(), (Vector2{-5, -5}));
    // The parent's upper-right corner is now at (300, 150), and the pivot stays 5 units in from it
    // on both axes.
    ExpectNear({corner->localPosition().x, corner->localPosition().y}, {295, 145});
    EXPECT_EQ(listener->heard, 1);
    EXPECT_EQ(fixedListener->heard, 0);  // its size did not change
}

TEST_F(RectTransformTest, MovingTheTransformMovesTheAnchoredPosition) {
    RectTransform* r = testing::MakeRect(parent, "Child", {0, 0}, {20, 20});
    r->SetLayout({0, 0}, {0, 0}, {.5f, .5f}, {0, 0}, {20, 20});
    // From the anchor at (-200, -100) this is 50 to the right and 40 up. The depth has no anchor
    // and is kept as it is.
    r->setLocalPosition({-150, -60, 3});
    ExpectNear(r->anchoredPosition(), {50, 40});
    EXPECT_EQ(r->anchoredPosition3D().z, 3);

    // A plain transform replaced by a rect transform keeps its pose.
    SceneObject* plain = SceneObject::Create("Plain", parent);
    plain->transform()->setLocalPosition({7, 8, 0});
    RectTransform* replaced = EnsureRectTransform(*plain);
    // The new rect transform has centred anchors under a centred parent, so the anchored position
    // equals the old local one.
    ExpectNear(replaced->anchoredPosition(), {7, 8});
    EXPECT_EQ(plain->transform(), replaced);

    // Moving under another parent keeps the anchored place, or the world place when asked.
    RectTransform* other = testing::MakeRect(nullptr, "Other", {0, 0}, {100, 100});
    RectTransform* corner = testing::MakeRect(parent, "Corner", {0, 0}, {10, 10});
    corner->SetLayout({1, 1}, {1, 1}, {.5f, .5f}, {-5, -5}, {10, 10});
    corner->SetParent(other, false);
    ExpectNear(corner->anchoredPosition(), {-5, -5});
    // The upper-right corner of the 100 by 100 parent is at (50, 50), less 5 on each axis.
    ExpectNear({corner->localPosition().x, corner->localPosition().y}, {45, 45});
    Vector3 world = corner->position();
    corner->SetParent(parent, true);
    EXPECT_NEAR(Vector3::Distance(corner->position(), world), 0, 1e-3f);
    // The world place (45, 45) is now measured from the first parent's upper-right corner at (200,
    // 100).
    ExpectNear(corner->anchoredPosition(), {45 - 200, 45 - 100});
}

}  // namespace
}  // namespace platform
