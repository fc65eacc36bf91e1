/*
 * Checks where each move puts one object under an offset parent, first without a screen centre and
 * then with one.
 */
#include <gtest/gtest.h>

#include "fish/table/FishSceneMarkers.h"
#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/testing/TestEngine.h"

namespace {

TEST(UITransScript, MovesToTheScreenCentreWhenItHasOneElseToTheGivenPlace) {
    platform::testing::TestEngine engine;
    auto* parent = platform::SceneObject::Create("Parent");
    parent->transform()->setPosition({5, 5, 0});
    auto* o = platform::SceneObject::Create("Panel", parent->transform());
    o->transform()->setLocalPosition({1, 2, 0});
    // The object starts at world (6, 7), from (5, 5) plus (1, 2), so it matches neither goal by
    // chance. The moves also need the component awake, since they return while _trans is null.
    auto* place = o->AddComponent<UITransScript>();
    auto* target = platform::SceneObject::Create("Target");
    target->transform()->setPosition({30, 40, 0});

    // without a screen centre: the given transform's place; nothing to do for the centre-only moves
    place->SetTransform(target->transform());
    EXPECT_EQ(o->transform()->position().x, 30.0f);
    EXPECT_EQ(o->transform()->position().y, 40.0f);
    place->SetToScreenCenterTransform();
    EXPECT_EQ(o->transform()->position().x, 30.0f);

    auto* centre = platform::SceneObject::Create("Centre");
    centre->transform()->setPosition({100, 200, 0});
    centre->transform()->setRotation(platform::Quaternion::Euler(0, 0, 90));
    place->_screenCenterTrans = centre->transform();
    // The target is passed again, but the centre at (100, 200) must win over (30, 40).
    place->SetTransform(target->transform());
    EXPECT_EQ(o->transform()->position().x, 100.0f);
    EXPECT_EQ(o->transform()->position().y, 200.0f);
    place->SetToScreenCenterTransformRotationOnly();
    EXPECT_NEAR(o->transform()->eulerAngles().z, 90.0f, 1e-3f);
    // Moved away first, because y is already 200 and the last check would pass without a move.
    o->transform()->setPosition({0, 0, 0});
    place->SetToScreenCenterTransform();
    EXPECT_EQ(o->transform()->position().y, 200.0f);
}

}  // namespace
