/*
 * Checks rotations and scene object transforms against values worked out by hand, comparing floats
 * within a tolerance. The quaternion test needs no scene; the others run on a fixture that loads
 * an empty scene first, build their own objects there and change them through their transforms.
 * They cover world poses through a parent, sibling order, path lookup, a refused cycle, and the
 * enable callbacks that a change of parent sets off.
 */
#include <gtest/gtest.h>

#include "platform/core/Math.h"
#include "platform/core/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "platform/testing/Recorder.h"

using namespace platform;

namespace {

class TransformTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([](Scene&) {});
    }
    platform::testing::CallLog log;
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Quaternion, EulerAnglesRoundTrip) {
    struct Case {
        Vector3 euler;
    };
    // The cases include angles past 180 degrees and a quarter turn about x, where different Euler
    // triples can describe one rotation. So the rotations are compared, not the angles.
    std::vector<Case> cases = {{{0, 0, 90}}, {{30, 45, 60}}, {{0, 270, 0}}, {{350, 10, 200}}, {{90, 30, 0}}};
    for (auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.euler.x << "," << c.euler.y << "," << c.euler.z);
        Quaternion q = Quaternion::Euler(c.euler);
        Quaternion back = Quaternion::Euler(q.eulerAngles());
        EXPECT_LT(Quaternion::Angle(q, back), 0.1f);
        // The same rotation turns vectors alike.
        ExpectNear(q * Vector3{1, 2, 3}, back * Vector3{1, 2, 3}, 1e-3f);
    }
    // A turn of 90 degrees about z takes x to y.
    ExpectNear(Quaternion::Euler(0, 0, 90) * Vector3::right(), Vector3::up());
    ExpectNear(Quaternion::Euler(0, 0, 90).eulerAngles(), {0, 0, 90}, 1e-3f);
}

TEST_F(TransformTest, WorldPoseComposesParentsAndSurvivesReparenting) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->transform()->setPosition({10, 0, 0});
    parent->transform()->setLocalEulerAngles({0, 0, 90});
    parent->transform()->setLocalScale({2, 2, 2});
    SceneObject* child = SceneObject::Create("Child", parent->transform());
    child->transform()->setLocalPosition({1, 0, 0});
    // The parent's scale, rotation and position apply in that order: (1,0,0) doubles to (2,0,0),
    // turns to (0,2,0) and moves to (10,2,0).
    ExpectNear(child->transform()->position(), {10, 2, 0});
    ExpectNear(child->transform()->lossyScale(), {2, 2, 2});
    ExpectNear(child->transform()->InverseTransformPoint(child->transform()->position()), {0, 0, 0});

    struct Case {
        const char* name;
        bool worldPositionStays;
        Vector3 position;
        Vector3 localPosition;
    };
    std::vector<Case> cases = {
        {"keeping the world pose", true, {10, 2, 0}, {10, 2, 0}},
        {"keeping the local pose", false, {1, 0, 0}, {1, 0, 0}},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous pass left the child a root, so it goes back under the parent and its local
        // position and scale are set anew; keeping the world pose can have changed them.
        child->transform()->SetParent(parent->transform(), false);
        child->transform()->setLocalPosition({1, 0, 0});
        child->transform()->setLocalScale({1, 1, 1});
        // A root's local position is its world position, so both expected columns agree in each
        // case.
        child->transform()->SetParent(nullptr, c.worldPositionStays);
        ExpectNear(child->transform()->position(), c.position);
        ExpectNear(child->transform()->localPosition(), c.localPosition);
    }
}

TEST_F(TransformTest, HierarchyOrderFindsAndRefusedCycles) {
    SceneObject* root = SceneObject::Create("Root");
    for (const char* n : {"A", "B", "C"}) root->CreateChild(n);
    root->child(1)->CreateChild("Deep");
    Transform* t = root->transform();
    // Moving C from index 2 to 0 shifts A and B up by one.
    t->GetChild(2)->SetAsFirstSibling();
    std::vector<std::string> names;
    for (int i = 0; i < t->childCount(); ++i) names.push_back(t->GetChild(i)->sceneObject()->name());
    EXPECT_EQ(names, (std::vector<std::string>{"C", "A", "B"}));
    EXPECT_EQ(t->Find("B/Deep")->sceneObject()->path(), "Root/B/Deep");
    EXPECT_EQ(t->Find("B/Nothing"), nullptr);
    EXPECT_TRUE(t->Find("B/Deep")->IsChildOf(t));

    // Root would become its own ancestor, so the call must leave it a root and log an error.
    t->SetParent(t->Find("B/Deep"));
    EXPECT_EQ(t->parent(), nullptr);
    EXPECT_TRUE(LoggedError("under itself"));
}

TEST_F(TransformTest, MovingUnderAnInactiveParentDisablesAndBackEnables) {
    SceneObject* off = SceneObject::Create("Off");
    off->SetActive(false);
    SceneObject* mover = SceneObject::Create("Mover");
    mover->AddComponent<platform::testing::Recorder>(&log, "m");
    mover->transform()->SetParent(off->transform());
    EXPECT_FALSE(mover->activeInHierarchy());
    mover->transform()->SetParent(nullptr);
    EXPECT_TRUE(mover->activeInHierarchy());
    // Awake comes once; the moves add only OnDisable, then OnEnable.
    EXPECT_EQ(log, (platform::testing::CallLog{"m.Awake", "m.OnEnable", "m.OnDisable", "m.OnEnable"}));
}

}  // namespace
