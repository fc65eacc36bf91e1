// Capsule colliders and the swept queries: a capsule meets what lies within its radius of its core,
// and a cast finds the colliders on its way in the order it reaches them.
#include <gtest/gtest.h>

#include "platform/core/SceneObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Physics2D.h"
#include "platform/testing/EngineFixture.h"

using namespace platform;

namespace {

class Casts2DTest : public platform::testing::EngineFixture {
  protected:
    template <class C>
    C* Make(const char* name, Vector2 at, float turn = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->transform()->setPosition({at.x, at.y, 0});
        o->transform()->setRotation(Quaternion::Euler(0, 0, turn));
        return o->AddComponent<C>();
    }
};

TEST_F(Casts2DTest, ACapsuleMeetsWhatLiesWithinItsRadiusOfItsCore) {
    LoadScene([](Scene&) {});
    auto* capsule = Make<CapsuleCollider2D>("Capsule", {0, 0});
    capsule->setSize({4, 1});  // core from x -1.5 to 1.5, radius 0.5
    capsule->setDirection(CapsuleDirection2D::Horizontal);
    struct Case {
        Vector2 point;
        bool inside;
    };
    for (const Case c : {Case{{1.9f, 0}, true}, Case{{2.1f, 0}, false}, Case{{0, 0.45f}, true}, Case{{0, 0.6f}, false},
                         Case{{1.5f, 0.45f}, true}})
        EXPECT_EQ(capsule->OverlapPoint(c.point), c.inside) << c.point.x << "," << c.point.y;
    // Turned a quarter, the capsule stands upright.
    capsule->transform()->setRotation(Quaternion::Euler(0, 0, 90));
    EXPECT_TRUE(capsule->OverlapPoint({0, 1.9f}));
    EXPECT_FALSE(capsule->OverlapPoint({1.9f, 0}));

    auto* circle = Make<CircleCollider2D>("Circle", {0.9f, 1});
    circle->setRadius(0.5f);
    auto* box = Make<BoxCollider2D>("Box", {0, 3});
    box->setSize({1, 1});
    EXPECT_TRUE(capsule->IsTouching(*circle));  // 0.9 from the core, radii 0.5 + 0.5
    EXPECT_FALSE(capsule->IsTouching(*box));    // the box's lower edge at 2.5, the capsule's tip at 2
    box->transform()->setPosition({0, 2.45f, 0});
    EXPECT_TRUE(capsule->IsTouching(*box));
    box->transform()->setPosition({0.8f, 2.2f, 0});  // a corner near the round end
    box->transform()->setRotation(Quaternion::Euler(0, 0, 45));
    EXPECT_FALSE(capsule->IsTouching(*box));  // its lowest corner 0.8 from the core's end
}

TEST_F(Casts2DTest, ACastFindsTheCollidersOnItsWayInTheOrderItMeetsThem) {
    LoadScene([](Scene&) {});
    Make<CircleCollider2D>("Far", {8, 0})->setRadius(0.5f);
    Make<CircleCollider2D>("Near", {3, 0.8f})->setRadius(0.5f);
    Make<CircleCollider2D>("Beside", {3, 3})->setRadius(0.5f);
    Make<CircleCollider2D>("Beyond", {20, 0})->setRadius(0.5f);
    Make<BoxCollider2D>("Start", {0, 0})->setSize({0.2f, 0.2f});

    auto hits = Physics2D::CircleCastAll({0, 0}, 1, {1, 0}, 10);
    ASSERT_EQ(hits.size(), 3u);
    EXPECT_EQ(hits[0].collider->sceneObject()->name(), "Start");
    EXPECT_FLOAT_EQ(hits[0].distance, 0);
    EXPECT_EQ(hits[1].collider->sceneObject()->name(), "Near");
    // Radii 1 + 0.5 reach the centre 0.8 aside at x = 3 - sqrt(1.5² - 0.8²).
    EXPECT_NEAR(hits[1].distance, 3 - std::sqrt(1.5f * 1.5f - 0.8f * 0.8f), 1e-3);
    EXPECT_EQ(hits[2].collider->sceneObject()->name(), "Far");
    EXPECT_NEAR(hits[2].distance, 6.5f, 1e-3);

    auto boxHits = Physics2D::BoxCastAll({0, 3}, {2, 2}, 0, {1, 0}, 5);
    ASSERT_EQ(boxHits.size(), 1u);
    EXPECT_EQ(boxHits[0].collider->sceneObject()->name(), "Beside");
    EXPECT_NEAR(boxHits[0].distance, 1.5f, 1e-3);

    EXPECT_EQ(Physics2D::OverlapCapsuleAll({3, 2}, {1, 3}, false, 0).size(), 2u);  // Near and Beside
}

}  // namespace
