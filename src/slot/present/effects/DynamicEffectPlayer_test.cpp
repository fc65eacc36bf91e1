/*
 * Runs the staged burst against a real object pool and writes each event into one list of strings,
 * so a single comparison checks order, values and which event form was raised. Time is advanced in
 * steps that end between the due times of the events, and the child count of the root shows
 * whether the start object is out or back.
 */
#include "slot/present/effects/DynamicEffectPlayer.h"

#include <gtest/gtest.h>

#include "foundation/effects/GameObjectPool.h"
#include "platform/core/SceneObject.h"
#include "platform/testing/EngineFixture.h"
#include "scenes/PoolTemplates.h"

namespace {

class DynamicEffectGroupTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene& s) {
            auto* pool = s.CreateObject("Pool");
            scenes::AddPoolTemplate(pool->transform(), "Burst", [](platform::SceneObject&) {});
            pool->AddComponent<GameObjectPool>();
            root = s.CreateObject("Root");
            group = s.CreateObject("Group")->AddComponent<DynamicEffectGroupPlayer>();
            group->_EffectRoot = root->transform();
        });
        Step();
        group->_Start.AddListener([this](const std::string& name) { seen.push_back("start " + name); });
        group->_DoubleLoopPlay.AddListener(
            [this](platform::Transform*, double v) { seen.push_back(std::to_string(static_cast<int64_t>(v))); });
        // The "f" prefix tells a float step from a double one; the cast to an integer drops any
        // fraction.
        group->_floatLoopPlay.AddListener(
            [this](platform::Transform*, float v) { seen.push_back("f" + std::to_string(static_cast<int64_t>(v))); });
        group->_Stop.AddListener([this] { seen.push_back("stop"); });
    }
    platform::SceneObject* root = nullptr;
    DynamicEffectGroupPlayer* group = nullptr;
    std::vector<std::string> seen;
};

TEST_F(DynamicEffectGroupTest, TheLoopCountsUpToTheEndValueAndTheStartObjectGoesBackAtTheEnd) {
    // With these waits the loop events fall due at 0.5, 0.7, 0.9 and 1.1 seconds, and the stop 1.0
    // second after the last.
    EffectGroupType four{"Burst", "Coin", 0.5f, 0.2f, 1.0f, 4};
    // The empty start name spawns no object, and a single loop leaves the 0.2 second wait unused.
    EffectGroupType one{"", "Chip", 0.5f, 0.2f, 1.0f, 1};
    group->_EffectGroup = {four, one, four};
    group->_EffectType = 7;  // beyond the table: its last entry, and kept so
    group->PlayEffectGroup(root->transform(), 1000.0);
    EXPECT_EQ(group->EffectType(), 2);
    // _Start and the spawn come before the coroutine's first wait, so both show without any time
    // advanced.
    EXPECT_EQ(seen, std::vector<std::string>{"start Coin"});
    EXPECT_EQ(root->transform()->childCount(), 1);
    Advance(0.55);
    EXPECT_EQ(seen, (std::vector<std::string>{"start Coin", "950"}));
    Advance(0.65);
    EXPECT_EQ(seen, (std::vector<std::string>{"start Coin", "950", "975", "984", "1000"}));
    Advance(0.9);
    EXPECT_EQ(seen.back(), "1000");
    Advance(0.2);
    EXPECT_EQ(seen.back(), "stop");
    EXPECT_EQ(root->transform()->childCount(), 0);

    // a loop count of 1: the end value alone, after the start's wait; the float form; -1 plays entry 0
    seen.clear();
    group->_EffectType = 1;
    group->PlayEffectGroup(root->transform(), 300.0f);
    Advance(0.55);
    EXPECT_EQ(seen, (std::vector<std::string>{"start Chip", "f300"}));
    Advance(1.0);
    EXPECT_EQ(seen.back(), "stop");
    group->_EffectType = -1;
    group->PlayEffectGroup(root->transform(), 1.0);
    // The index is clamped during the call itself, so this needs no time advanced.
    EXPECT_EQ(group->EffectType(), 0);
}

}  // namespace
