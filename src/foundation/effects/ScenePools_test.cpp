/*
 * Checks the pools that find templates by name, and what happens when their registration fails.
 * Build registers a "Boot" scene, loads a scene with a router plus whatever the test adds, and
 * steps one frame so that the pools start; the lookups come after that. Templates carry a tag
 * naming their source, which shows which of several entries with one name was used. Failures are
 * read from the error log and, through Restarted, from the scene that is active a frame later.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/effects/Effect.h"
#include "foundation/effects/EffectPool.h"
#include "foundation/effects/GameObjectPool.h"
#include "foundation/effects/GameObjectSubPool.h"
#include "foundation/effects/LeanPoolItemDespawn.h"
#include "foundation/effects/PlatformObjectPool.h"
#include "foundation/effects/PrefabPool.h"
#include "lobby/CallerProxy.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/SceneRegistry.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "scenes/PoolTemplates.h"

using platform::Quaternion;
using platform::Ref;
using platform::SceneObject;
using platform::Transform;
using platform::Vector3;

namespace {

// Gives templates the Effect component that EffectPool hands out; begin and end are raised at
// once, as there is nothing to play.
class Marker : public Effect {
  public:
    void Play() override { RaiseBegin(); }
    void Stop() override { RaiseEnd(); }
};

// A template builder whose root carries an effect and a tag telling which registration made it.
platform::Prefab::Builder Tagged(std::string tag) {
    // The tag is captured by copy because the builder runs after Tagged has returned.
    return [tag](SceneObject& root) {
        root.AddComponent<Marker>();
        root.setTag(tag);
    };
}

class ScenePoolsTest : public platform::testing::EngineFixture {
  protected:
    // Loads a scene that `build` fills, with a path-command router and a "Boot" scene to restart into,
    // and steps the frame in which the pools start.
    void Build(std::function<void()> build) {
        platform::SceneRegistry::Register("Boot", [](platform::Scene& s) { s.CreateObject("BootMarker"); });
        LoadScene([build](platform::Scene&) {
            SceneObject::Create("Router")->AddComponent<CallerProxy>();
            build();
        });
        Step();
    }
    // True when the scene asked for a restart at the boot scene.
    bool Restarted() {
        // Asking this steps a frame, which gives a requested scene change the time to happen;
        // checks on the old scene's objects belong before it.
        Step();
        platform::Scene* active = platform::SceneManager::GetActiveScene();
        return active && active->name() == "Boot";
    }
};

TEST_F(ScenePoolsTest, GameObjectPoolTakesTemplatesByName) {
    Ref<GameObjectPool> pool;
    Ref<SceneObject> anchor;
    Build([&] {
        SceneObject* o = SceneObject::Create("GameObjectPool");
        pool = o->AddComponent<GameObjectPool>();
        scenes::AddPoolTemplate(o->transform(), "Chip", Tagged("own"));
        anchor = SceneObject::Create("Anchor");
        anchor->transform()->setPosition({10, 20, 0});
        anchor->transform()->setRotation(Quaternion::Euler(0, 0, 90));
    });
    ASSERT_TRUE(pool->IsInit());
    // This overload takes its pose from a transform: the chip lands at (10, 20, 0), turned by 90
    // degrees like the anchor.
    SceneObject* chip = pool->GetGameObject("Chip", anchor->transform(), nullptr);
    ASSERT_NE(chip, nullptr);
    EXPECT_EQ(chip->transform()->position(), (Vector3{10, 20, 0}));
    EXPECT_NEAR(chip->transform()->eulerAngles().z, 90.0f, 1e-3f);

    pool->DesGameObject(chip, 0);
    EXPECT_FALSE(chip->activeSelf());
    EXPECT_EQ(pool->GetGameObject("Chip", Vector3{}, Quaternion{}, nullptr), chip);

    // Names are case-sensitive, so "chip" does not find "Chip". Asking twice shows that the error
    // is logged for each failed request and not just for the first.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(pool->GetGameObject("chip", Vector3{}, Quaternion{}, nullptr), nullptr);
    EXPECT_EQ(std::count(errors().begin(), errors().end(), "GameObject chip not found"), 2);
    EXPECT_FALSE(Restarted());
}

TEST_F(ScenePoolsTest, GameObjectPoolRegistrationFailures) {
    struct Case {
        const char* name;
        bool duplicateInOwn;  // else the duplicate comes from a sub pool
        bool restart;
        bool chipUsable;
    };
    // A name repeated among the pool's own templates is fatal: "Chip" is missing from the lookup
    // and the scene restarts. A repeat that comes from a sub pool is logged as well, but leaves
    // "Chip" in the lookup and the scene running.
    const std::vector<Case> cases = {
        {"two own templates share a name", true, true, false},
        {"a sub pool repeats an own name", false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both cases log the same prefix, so an entry left from the first would satisfy the check
        // in the second.
        ClearLog();
        Ref<GameObjectPool> pool;
        Build([&] {
            SceneObject* o = SceneObject::Create("GameObjectPool");
            pool = o->AddComponent<GameObjectPool>();
            scenes::AddPoolTemplate(o->transform(), "Chip", Tagged("own"));
            if (c.duplicateInOwn) {
                scenes::AddPoolTemplate(o->transform(), "Chip", Tagged("own"));
            } else {
                SceneObject* lender = SceneObject::Create("Lender");
                scenes::AddPoolTemplate(lender->transform(), "Chip", Tagged("sub"));
                SceneObject::Create("SubPool")->AddComponent<GameObjectSubPool>()->setSubPools({lender});
            }
        });
        EXPECT_TRUE(LoggedError("GameObjectPool p.Prefab.gameObject : "));
        // IsInit stays false in both cases, even where "Chip" remains in the lookup, so a false
        // value does not mean that names cannot be found.
        EXPECT_FALSE(pool->IsInit());
        EXPECT_EQ(pool->_dicSourceGameObject.count("Chip") == 1, c.chipUsable);
        // Asked last because it steps a frame in which the pool's scene may be replaced.
        EXPECT_EQ(Restarted(), c.restart);
    }
}

TEST_F(ScenePoolsTest, SubPoolsLendOnlyTheirActiveObjects) {
    Ref<GameObjectPool> pool;
    Build([&] {
        SceneObject* o = SceneObject::Create("GameObjectPool");
        pool = o->AddComponent<GameObjectPool>();
        SceneObject* shown = SceneObject::Create("Shown");
        scenes::AddPoolTemplate(shown->transform(), "Fish", Tagged("sub"));
        SceneObject* hidden = SceneObject::Create("Hidden");
        scenes::AddPoolTemplate(hidden->transform(), "Bullet", Tagged("sub"));
        // The template under this lender is set up like the other one; the inactive lender alone
        // keeps "Bullet" out, and without failing the pool's start: IsInit is still true.
        hidden->SetActive(false);
        // The sub pool itself sits on an inactive object: it is found all the same.
        SceneObject* sub = SceneObject::Create("SubPool");
        sub->AddComponent<GameObjectSubPool>()->setSubPools({shown, hidden});
        sub->SetActive(false);
    });
    EXPECT_TRUE(pool->IsInit());
    EXPECT_NE(pool->GetGameObject("Fish", Vector3{}, Quaternion{}, nullptr), nullptr);
    EXPECT_EQ(pool->GetGameObject("Bullet", Vector3{}, Quaternion{}, nullptr), nullptr);
}

TEST_F(ScenePoolsTest, EffectEntriesKeepTheirOrderAndTheFirstNameWins) {
    Ref<EffectPool> pool;
    Ref<SceneObject> board;
    Build([&] {
        SceneObject* o = SceneObject::Create("EffectPool");
        pool = o->AddComponent<EffectPool>();
        scenes::AddPoolTemplate(o->transform(), "Win", Tagged("own-1"));
        scenes::AddPoolTemplate(o->transform(), "Win", Tagged("own-2"));
        SceneObject* lender = SceneObject::Create("PlatformPool");
        lender->AddComponent<PlatformObjectPool>();
        scenes::AddPoolTemplate(lender->transform(), "Win", Tagged("lent"));
        scenes::AddPoolTemplate(lender->transform(), "Coin", Tagged("lent"));
        board = SceneObject::Create("Board");
        board->transform()->setPosition({100, 0, 0});
        // The board is moved and turned so that a pose taken as local would show: (5, 6, 0) would
        // land near x = 99.3, and the angle would read 45 instead of 0.
        board->transform()->setRotation(Quaternion::Euler(0, 0, 45));
    });
    // Two own plus two lent entries make four: repeated names are kept here, unlike in
    // GameObjectPool, and the lookup picks the first of the three "Win" entries, "own-1".
    ASSERT_EQ(pool->_SourceEffects.size(), 4u);
    Effect* win = pool->GetEffect("Win", Vector3{}, Quaternion{}, board->transform());
    ASSERT_NE(win, nullptr);
    EXPECT_EQ(win->sceneObject()->tag(), "own-1");
    Effect* coin = pool->GetEffect3D("Coin", {5, 6, 0}, Quaternion{}, board->transform());
    ASSERT_NE(coin, nullptr);
    EXPECT_EQ(coin->sceneObject()->tag(), "lent");
    EXPECT_EQ(coin->transform()->parent(), board->transform());
    EXPECT_NEAR(coin->transform()->position().x, 5.0f, 1e-4f);
    EXPECT_NEAR(coin->transform()->position().y, 6.0f, 1e-4f);
    EXPECT_NEAR(coin->transform()->eulerAngles().z, 0.0f, 1e-3f);

    EXPECT_EQ(pool->GetEffect("Missing", Vector3{}, Quaternion{}, nullptr), nullptr);
    EXPECT_TRUE(LoggedError("Missing"));
}

TEST_F(ScenePoolsTest, AnEffectTheSceneListsWithoutAPoolComponentGivesClones) {
    Ref<EffectPool> pool;
    Ref<SceneObject> burst;
    Ref<SceneObject> board;
    Build([&] {
        SceneObject* o = SceneObject::Create("EffectPool");
        pool = o->AddComponent<EffectPool>();
        burst = platform::BuildTemplate("Burst", Tagged("listed"), o->transform());
        burst->SetActive(false);
        // The effect is put straight into the list, before the step in which the pools start, so
        // no PrefabPool component made by the test stands behind it.
        pool->_SourceEffects.emplace_back(burst->GetComponent<Effect>());
        board = SceneObject::Create("Board");
    });
    Effect* first = pool->GetEffect("Burst", Vector3{1, 2, 0}, Quaternion{}, board->transform());
    ASSERT_NE(first, nullptr);
    EXPECT_NE(first->sceneObject(), burst.get());  // a clone, not the template
    EXPECT_EQ(first->sceneObject()->tag(), "listed");
    EXPECT_TRUE(first->sceneObject()->activeSelf());
    EXPECT_EQ(first->transform()->parent(), board->transform());
    EXPECT_FALSE(burst->activeSelf());

    // Its clones are kept like those of a pooled template: handed back, the same clone comes again.
    Effect* second = pool->GetEffect("Burst", Vector3{}, Quaternion{}, board->transform());
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    PrefabPool::Despawn(first->sceneObject());
    EXPECT_EQ(pool->GetEffect("Burst", Vector3{}, Quaternion{}, board->transform()), first);
    // The first clone is out again and the second was never handed back, which makes two. PoolFor
    // finds the pool by its template.
    EXPECT_EQ(PrefabPool::PoolFor(burst.get())->spawnedCount(), 2);
}

TEST_F(ScenePoolsTest, EffectRegistrationFailuresRestart) {
    struct Case {
        const char* name;
        bool withEffectPool;
        const char* prefix;
    };
    // The prefix tells which component reported the failure; the three messages checked further
    // down describe the "Win" entry and are the same in both cases.
    const std::vector<Case> cases = {
        {"a pool component without template", true, "EffectPool OnStart Error : "},
        {"a lending pool without an effect pool", false, "PlatfoemObjectPool OnStart Error : "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLog();
        Build([&] {
            SceneObject* o = SceneObject::Create(c.withEffectPool ? "EffectPool" : "PlatformPool");
            if (c.withEffectPool) {
                o->AddComponent<EffectPool>();
                // This pool has no Prefab set, which is the failure of the first case; in the
                // second, the scene has no EffectPool for the PlatformObjectPool to lend to.
                o->CreateChild("Empty Pool")->AddComponent<PrefabPool>();
            } else {
                o->AddComponent<PlatformObjectPool>();
            }
            scenes::AddPoolTemplate(o->transform(), "Win", Tagged("x"));
        });
        EXPECT_TRUE(LoggedError(c.prefix));
        EXPECT_TRUE(LoggedError("obj.name != null : Win Pool"));
        EXPECT_TRUE(LoggedError("obj.Prefab != null : Win"));
        EXPECT_TRUE(LoggedError("effect.name != null : Win"));
        EXPECT_TRUE(Restarted());
    }
}

TEST_F(ScenePoolsTest, PooledObjectHandsItselfBack) {
    Ref<GameObjectPool> pool;
    Build([&] {
        SceneObject* o = SceneObject::Create("GameObjectPool");
        pool = o->AddComponent<GameObjectPool>();
        scenes::AddPoolTemplate(o->transform(), "Row",
                                [](SceneObject& root) { root.AddComponent<LeanPoolItemDespawn>(); });
    });
    SceneObject* row = pool->GetGameObject("Row", Vector3{}, Quaternion{}, nullptr);
    ASSERT_NE(row, nullptr);
    // The item returns itself without the caller naming a pool; getting the same row again proves
    // that it went back to the pool and was not just hidden.
    row->GetComponent<LeanPoolItemDespawn>()->Despawn();
    EXPECT_FALSE(row->activeSelf());
    EXPECT_EQ(pool->GetGameObject("Row", Vector3{}, Quaternion{}, nullptr), row);
}

}  // namespace
