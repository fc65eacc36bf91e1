#include "foundation/effects/PrefabObjectPool.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "foundation/effects/Effect.h"
#include "platform/core/Scene.h"
#include "platform/core/Transform.h"
#include "platform/testing/EngineFixture.h"
#include "scenes/PoolTemplates.h"

using platform::Quaternion;
using platform::Ref;
using platform::SceneObject;
using platform::Vector3;

namespace {

class PanelRowEffect : public Effect {
  public:
    void Play() override { RaiseBegin(); }
    void Stop() override { RaiseEnd(); }
};

// A template whose root carries an effect and a tag telling which template it is.
platform::Prefab::Builder PanelTemplate(std::string tag) {
    return [tag](SceneObject& root) {
        root.AddComponent<PanelRowEffect>();
        root.setTag(tag);
    };
}

// A panel that takes its first row in its creation hook, before the pool has started.
class EarlyPanel : public platform::Component {
  public:
    Ref<PrefabObjectPool> pool;
    Ref<SceneObject> row;

  protected:
    void Awake() override { row = pool->GetGameObject("Row", Vector3{}, Quaternion{}, transform()); }
};

class PrefabObjectPoolTest : public platform::testing::EngineFixture {
  protected:
    // A panel with its own pool holding "Row" twice (tags "first", "second") and "Badge"; `build` adds
    // more before the creation hooks run.
    void Build(bool isEffect, std::function<void(SceneObject& panel)> build = {}) {
        LoadScene([&](platform::Scene&) {
            SceneObject* panel = SceneObject::Create("Panel");
            SceneObject* poolObject = SceneObject::Create("Pool", panel->transform());
            pool = poolObject->AddComponent<PrefabObjectPool>();
            pool->isEffect = isEffect;
            scenes::AddPoolTemplate(poolObject->transform(), "Row", PanelTemplate("first"));
            scenes::AddPoolTemplate(poolObject->transform(), "Row", PanelTemplate("second"));
            scenes::AddPoolTemplate(poolObject->transform(), "Badge", PanelTemplate("badge"));
            if (build) build(*panel);
        });
    }

    int ErrorsWith(const std::string& text) const {
        int n = 0;
        for (const std::string& e : errors()) n += e.find(text) != std::string::npos;
        return n;
    }

    Ref<PrefabObjectPool> pool;
};

TEST_F(PrefabObjectPoolTest, ATakeBeforeStartRegistersOnceAndTheFirstOfANameWins) {
    Ref<EarlyPanel> early;
    Build(false, [&](SceneObject& panel) {
        early = panel.AddComponent<EarlyPanel>();
        early->pool = pool;
    });
    ASSERT_TRUE(early->row);
    EXPECT_EQ(early->row->tag(), "first");
    EXPECT_TRUE(pool->_isInit);
    ASSERT_EQ(pool->_SourceGameObject.size(), 3u);

    // A template placed after registration is not registered at start.
    scenes::AddPoolTemplate(pool->transform(), "Late", PanelTemplate("late"));
    Step();
    EXPECT_EQ(pool->_SourceGameObject.size(), 3u);
    EXPECT_EQ(pool->GetGameObject("Late", Vector3{}, Quaternion{}, nullptr), nullptr);

    // A row handed back at once is the one the next request gets.
    SceneObject* row = early->row.get();
    pool->DesGameObject(row, 0);
    EXPECT_FALSE(row->activeSelf());
    EXPECT_EQ(pool->GetGameObject("Row", Vector3{}, Quaternion{}, nullptr), row);
}

TEST_F(PrefabObjectPoolTest, UnknownNamesGiveNothingAndAnErrorEachTime) {
    Build(false);
    Step();
    for (int i = 0; i < 2; ++i) EXPECT_EQ(pool->GetGameObject("Nope", Vector3{}, Quaternion{}, nullptr), nullptr);
    EXPECT_EQ(ErrorsWith("Nope"), 2);
    // A plain pool holds no effects.
    EXPECT_EQ(pool->GetEffect("Row", Vector3{}, Quaternion{}, nullptr), nullptr);
}

TEST_F(PrefabObjectPoolTest, AnEffectPoolTakesEffectsAndOnlyTheEditorsPlainTemplates) {
    Ref<SceneObject> editorRow;
    Build(true, [&](SceneObject& panel) {
        // A plain template that the scene data listed itself, kept by a pool component elsewhere.
        PrefabPool* keeper = scenes::AddPoolTemplate(panel.transform(), "Plain", PanelTemplate("editor"));
        editorRow = keeper->Prefab;
        pool->_SourceGameObject = {editorRow};
    });
    Step();
    ASSERT_EQ(pool->_SourceEffects.size(), 3u);
    SceneObject* anchor = SceneObject::Create("Anchor");
    anchor->transform()->setPosition({40, 30, 0});
    anchor->transform()->setRotation(Quaternion::Euler(0, 0, 45));
    Effect* effect = pool->GetEffect("Row", anchor->transform(), nullptr);
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->sceneObject()->tag(), "first");
    EXPECT_EQ(effect->transform()->position(), (Vector3{40, 30, 0}));
    EXPECT_NEAR(effect->transform()->eulerAngles().z, 45.0f, 1e-3f);

    SceneObject* plain = pool->GetGameObject("Plain", Vector3{}, Quaternion{}, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->tag(), "editor");
    EXPECT_EQ(pool->GetGameObject("Badge", Vector3{}, Quaternion{}, nullptr), nullptr);
}

TEST_F(PrefabObjectPoolTest, AFailedRegistrationKeepsTheArraysAndIsNotRepeated) {
    Ref<SceneObject> editorRow;
    Build(false, [&](SceneObject& panel) {
        PrefabPool* keeper = scenes::AddPoolTemplate(panel.transform(), "Plain", PanelTemplate("editor"));
        editorRow = keeper->Prefab;
        pool->_SourceGameObject = {editorRow};
        // A pool component without a template under the panel's pool.
        SceneObject::Create("Empty Pool", pool->transform())->AddComponent<PrefabPool>();
    });
    Step();
    EXPECT_TRUE(pool->_isInit);
    EXPECT_EQ(ErrorsWith("GameObjectPool p.Prefab.gameObject : "), 1);
    ASSERT_EQ(pool->_SourceGameObject.size(), 1u);
    SceneObject* plain = pool->GetGameObject("Plain", Vector3{}, Quaternion{}, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->tag(), "editor");
    EXPECT_EQ(pool->GetGameObject("Row", Vector3{}, Quaternion{}, nullptr), nullptr);
    EXPECT_EQ(ErrorsWith("GameObjectPool p.Prefab.gameObject : "), 1);
}

}  // namespace
