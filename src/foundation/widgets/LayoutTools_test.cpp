/*
 * Checks list resizing, steady rotation and pose switching on objects built in a scene by the
 * engine fixture. Each test sets up a component, lets frames pass or calls it directly, then reads
 * the transform back. The list cases need a frame step, because the resize happens at start.
 */
#include <gtest/gtest.h>

#include "foundation/widgets/LayoutGroupResize.h"
#include "foundation/widgets/RectTransformController.h"
#include "foundation/widgets/Rotate.h"
#include "platform/core/Scene.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/UIBuilder.h"

using platform::RectTransform;
using platform::Ref;
using platform::Scene;
using platform::SceneObject;
using platform::Vector2;
using platform::Vector3;

namespace {

class LayoutToolsTest : public platform::testing::EngineFixture {};

TEST_F(LayoutToolsTest, ListLengthFollowsTheChildCountInLinesOfCells) {
    struct Case {
        const char* name;
        int children, columns;
        LayoutGroupResize::StartAxis axis;
        // The whole size expected; the axis that is not resized keeps its 50 or 60.
        Vector2 size;  // from 50 by 60
    };
    using A = LayoutGroupResize::StartAxis;
    // With the cells of 100, spacing of 10 and end of 20 set below, 7 in 3 columns make 3 lines: 5
    // + 300 + 20 + 20 = 345. No children give 5 + 0 - 10 + 20 = 15.
    const Case cases[] = {
        {"7 in 3 columns, vertical", 7, 3, A::Vertical, {50, 345}},
        {"6 in 3 columns", 6, 3, A::Vertical, {50, 235}},
        {"4 in a row, horizontal", 4, 1, A::Horizontal, {455, 60}},
        {"none: minus half a spacing", 0, 3, A::Vertical, {50, 15}},
        {"columns below 1 count as 1", 2, 0, A::Vertical, {50, 235}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Ref<LayoutGroupResize> resize;
        Ref<RectTransform> list;
        LoadScene([&](Scene&) {
            platform::Canvas* canvas = platform::testing::MakeCanvas();
            list = platform::testing::MakeRect(canvas->transform(), "List", {0, 0}, {50, 60});
            for (int i = 0; i < c.children; ++i) SceneObject::Create("Cell", list->transform());
            resize = list->sceneObject()->AddComponent<LayoutGroupResize>();
            // The list is its own child root, so the object whose cells are counted is also the
            // one resized.
            resize->ChildRoot = list->sceneObject();
            resize->Axis = c.axis;
            resize->GridColumnCount = c.columns;
            resize->CellSize = 100;
            resize->SpacingSize = 10;
            resize->BottomLine = 20;
        });
        Step();  // resized at start
        EXPECT_EQ(resize->_ChildObjectCount, c.children);
        EXPECT_EQ(list->sizeDelta(), c.size);
    }
}

// Rotate runs on its default fields: 50 degrees about z after 1 second and 75 after 1.5.
TEST_F(LayoutToolsTest, RotateSpinsAboutItsOwnAxesByTheFrameTime) {
    Ref<SceneObject> spinner;
    LoadScene([&](Scene&) { spinner = SceneObject::Create("Spinner"); });
    spinner->AddComponent<Rotate>();
    Advance(1.0);
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 50, 1e-2);
    Advance(0.5);
    EXPECT_NEAR(spinner->transform()->localEulerAngles().z, 75, 1e-2);
}

TEST_F(LayoutToolsTest, ControllerSwitchesBetweenItsTwoPoses) {
    Ref<RectTransformController> controller;
    Ref<RectTransform> rect;
    LoadScene([&](Scene&) {
        platform::Canvas* canvas = platform::testing::MakeCanvas();
        rect = platform::testing::MakeRect(canvas->transform(), "Panel", {0, 0}, {100, 100});
        controller = rect->sceneObject()->AddComponent<RectTransformController>();
        // All the numbers in the two poses differ, so a mixed-up field would show.
        controller->_originPosition = {1, 2, 3};
        controller->_originSize = {10, 20};
        controller->_newPosition = {4, 5, 6};
        controller->_newSize = {30, 40};
    });
    controller->NeedSetNewRectTransformValue(true);
    EXPECT_EQ(rect->anchoredPosition3D(), (Vector3{4, 5, 6}));
    EXPECT_EQ(rect->sizeDelta(), (Vector2{30, 40}));
    controller->NeedSetNewRectTransformValue(false);
    EXPECT_EQ(rect->anchoredPosition3D(), (Vector3{1, 2, 3}));
    EXPECT_EQ(rect->sizeDelta(), (Vector2{10, 20}));
    // Only y may change, so x and z are compared with the values from before the call.
    Vector3 before = rect->position();
    controller->SetRecTransformVectorY(500);
    EXPECT_EQ(rect->position(), (Vector3{before.x, 500, before.z}));
    // Tilted first, so that the default rotation afterwards proves the reset.
    rect->setLocalEulerAngles({0, 0, 30});
    controller->ResetRotation();
    EXPECT_EQ(rect->localRotation(), platform::Quaternion{});
}

}  // namespace
