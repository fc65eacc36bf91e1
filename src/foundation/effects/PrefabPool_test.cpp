/*
 * Checks that PrefabPool reuses handed-back clones, sends its messages, delays hand-backs and
 * refuses requests it cannot serve. Build loads a scene with the pool, its template and a parent
 * for clones, and must run before a test uses pool, templateObject or parent. The tests then go
 * through the static Spawn and Despawn and compare clone pointers, pool counts, the shared message
 * log and the logged errors.
 */
#include "foundation/effects/PrefabPool.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/testing/EngineFixture.h"

using platform::Component;
using platform::Quaternion;
using platform::Ref;
using platform::Scene;
using platform::SceneObject;
using platform::Vector3;

namespace {

// Writes the pool's messages it receives into a shared log.
class PoolListener : public Component {
  public:
    // The log is borrowed, so the vector has to outlive the listeners; here it is a member of the
    // fixture.
    explicit PoolListener(std::vector<std::string>* calls) : calls_(calls) {
        // name() is read when the message arrives, so a clone logs "spawn Coin(Clone)" and not the
        // name of its template.
        RegisterMessage("OnSpawn", [this] { calls_->push_back("spawn " + name()); });
        RegisterMessage("OnDespawn", [this] { calls_->push_back("despawn " + name()); });
    }

  private:
    std::vector<std::string>* calls_;
};

class PrefabPoolTest : public platform::testing::EngineFixture {
  protected:
    // A scene with one pool component keeping an inactive template "Coin", and a parent for clones.
    void Build(PoolNotification notification = PoolNotification::SendMessage, int capacity = 0) {
        LoadScene([this, notification, capacity](Scene&) {
            SceneObject* holder = SceneObject::Create("Pools");
            SceneObject* coin = platform::BuildTemplate(
                "Coin", [this](SceneObject& root) { root.AddComponent<PoolListener>(&calls); }, holder->transform());
            coin->SetActive(false);
            pool = holder->AddComponent<PrefabPool>();
            pool->Prefab = coin;
            pool->Notification = notification;
            pool->Capacity = capacity;
            templateObject = coin;
            parent = SceneObject::Create("Board");
            // The offset tells world from local positions: a clone spawned at (1, 2, 0) must
            // report that same position, whereas a local reading would put it at (101, 2, 0).
            parent->transform()->setPosition({100, 0, 0});
        });
    }

    std::vector<std::string> calls;
    Ref<PrefabPool> pool;
    Ref<SceneObject> templateObject;
    Ref<SceneObject> parent;
};

TEST_F(PrefabPoolTest, HandedBackCloneIsReusedAtTheNewPose) {
    Build();
    SceneObject* a = PrefabPool::Spawn(templateObject.get(), {1, 2, 0}, Quaternion{}, parent->transform());
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(a->name(), "Coin(Clone)");
    EXPECT_EQ(a->transform()->parent(), parent->transform());
    EXPECT_EQ(a->transform()->position(), (Vector3{1, 2, 0}));

    PrefabPool::Despawn(a);
    EXPECT_FALSE(a->activeSelf());
    EXPECT_EQ(a->transform()->parent(), pool->transform());

    SceneObject* b = PrefabPool::Spawn(templateObject.get(), {5, 6, 0}, Quaternion{}, parent->transform());
    EXPECT_EQ(b, a);
    EXPECT_TRUE(b->activeSelf());
    EXPECT_EQ(b->transform()->position(), (Vector3{5, 6, 0}));
    // Reuse moves the clone from the waiting count back to the spawned one, so the pool reports 1
    // and 0.
    EXPECT_EQ(pool->spawnedCount(), 1);
    EXPECT_EQ(pool->despawnedCount(), 0);
    // A second clone while the first is out is a new one.
    SceneObject* c = PrefabPool::Spawn(templateObject.get(), {}, Quaternion{}, parent->transform());
    EXPECT_NE(c, b);
    EXPECT_EQ(pool->spawnedCount(), 2);
}

TEST_F(PrefabPoolTest, NotificationSettingDecidesTheMessages) {
    struct Case {
        const char* name;
        PoolNotification notification;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"send", PoolNotification::SendMessage, {"spawn Coin(Clone)", "despawn Coin(Clone)"}},
        {"none", PoolNotification::None, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log lives as long as the fixture, so the two entries of the "send" case would
        // otherwise fail the "none" case, which expects an empty log.
        calls.clear();
        Build(c.notification);
        SceneObject* clone = PrefabPool::Spawn(templateObject.get(), {}, Quaternion{}, parent->transform());
        PrefabPool::Despawn(clone);
        PrefabPool::Despawn(clone);  // a second hand-back changes nothing
        // Comparing the whole list checks order and number too: a message from the second Despawn
        // would be a third entry.
        EXPECT_EQ(calls, c.expected);
    }
}

TEST_F(PrefabPoolTest, DelayedHandBackWaitsForGameTime) {
    Build();
    SceneObject* clone = PrefabPool::Spawn(templateObject.get(), {}, Quaternion{}, parent->transform());
    PrefabPool::Despawn(clone, 0.5f);
    // 0.45 s is short of the 0.5 s delay; the further 0.1 s makes 0.55 s and passes it.
    Advance(0.45);
    EXPECT_TRUE(clone->activeSelf());
    Advance(0.1);
    EXPECT_FALSE(clone->activeSelf());
    EXPECT_EQ(pool->despawnedCount(), 1);
}

TEST_F(PrefabPoolTest, ImmediateHandBackCancelsAPendingOne) {
    Build();
    SceneObject* clone = PrefabPool::Spawn(templateObject.get(), {}, Quaternion{}, parent->transform());
    PrefabPool::Despawn(clone, 1.0f);
    PrefabPool::Despawn(clone);
    // Taken again by the next user: the old delayed hand-back must not take it away from them.
    SceneObject* again = PrefabPool::Spawn(templateObject.get(), {}, Quaternion{}, parent->transform());
    // If Spawn gave a different object here, the check after the wait would say nothing about the
    // cancelled hand-back.
    ASSERT_EQ(again, clone);
    // Goes past the 1 s of the first hand-back, which would hide the clone by now if it were still
    // pending.
    Advance(1.5);
    EXPECT_TRUE(again->activeSelf());
}

TEST_F(PrefabPoolTest, FailuresGiveNoClone) {
    // Capacity 1 is used up by the first clone, which stays out, so the second request is refused
    // with null and an error.
    Build(PoolNotification::SendMessage, 1);
    ASSERT_NE(PrefabPool::Spawn(templateObject.get(), {}, Quaternion{}, parent->transform()), nullptr);
    EXPECT_EQ(PrefabPool::Spawn(templateObject.get(), {}, Quaternion{}, parent->transform()), nullptr);
    EXPECT_TRUE(LoggedError("is full"));

    EXPECT_EQ(PrefabPool::Spawn(nullptr, {}, Quaternion{}, nullptr), nullptr);
    EXPECT_TRUE(LoggedError("no template"));

    // An object no pool gave out is only hidden.
    PrefabPool::Despawn(parent.get());
    EXPECT_FALSE(parent->activeSelf());
    EXPECT_TRUE(LoggedError("Board was not taken from a pool"));
}

}  // namespace
