/*
 * Checks two feature helpers on their own: the effect size looked up for a window cell, and the
 * swap of symbol identities between parameter sets. The first test needs the machine from
 * BuildMachine before it asks for sizes; the second needs only a scene that holds the manager.
 * Both compare plain values, so no effect is played.
 */
#include "slot/flow/features/SlotModule_EffectScaleManager.h"

#include <gtest/gtest.h>

#include "slot/core/SlotCoreTestSupport.h"
#include "slot/flow/features/SymbolIdentityChangeManager.h"

namespace {

using SlotModule::SlotModule_SymbolRank;

class EffectScaleManagerTest : public slot_test::SlotCoreFixture {};

TEST_F(EffectScaleManagerTest, ACellTakesTheSizeOfItsReelsEntry) {
    BuildMachine();
    auto* manager = platform::SceneObject::Create("Scale")->AddComponent<SlotModule_EffectScaleManager>();
    // Two entries share index 2, and the expected 1.2 shows that the first one wins. Cells 6 and 7
    // both resolve to it, cell 3 has no entry and -1 is no cell, so those two expect a default
    // vector.
    manager->ScaleInfo({{2, {1.2f, 1.2f, 1.0f}}, {2, {5, 5, 5}}});
    struct Case {
        int32_t cell;
        platform::Vector3 size;
    };
    for (const Case& c : std::vector<Case>{{7, {1.2f, 1.2f, 1.0f}}, {6, {1.2f, 1.2f, 1.0f}}, {3, {}}, {-1, {}}}) {
        SCOPED_TRACE(c.cell);
        const auto got = manager->GetScaleSize(c.cell);
        EXPECT_EQ(got.x, c.size.x);
        EXPECT_EQ(got.y, c.size.y);
        EXPECT_EQ(got.z, c.size.z);
    }
}

TEST(SymbolIdentityChangeManager, ASymbolTakesItsSpecialLookUntilInitialize) {
    platform::testing::TestEngine t;
    SymbolIdentityChangeManager* manager = nullptr;
    t.LoadScene(
        [&](platform::Scene& s) { manager = s.CreateObject("M")->AddComponent<SymbolIdentityChangeManager>(); });
    auto identities = [](const std::string& look) {
        std::vector<SlotModule::SlotModule_SymbolIdentity> ids(3);
        const SlotModule_SymbolRank ranks[] = {SlotModule_SymbolRank::One, SlotModule_SymbolRank::ScatterA,
                                               SlotModule_SymbolRank::Two};
        for (size_t i = 0; i < 3; ++i) {
            ids[i]._Rank = ranks[i];
            ids[i]._HitEffectName = look + std::to_string(i);
        }
        return ids;
    };
    auto make = [&](const std::string& look) {
        auto p = std::make_shared<SlotModule::SlotModule_SlotsMachineParameter>();
        p->_SymbolIdentities = identities(look);
        return p;
    };
    manager->_normalParameter = make("normal");
    // A separate object from the normal one: were they shared, the special look would overwrite
    // the very entries Initialize copies back.
    manager->_customizedParameter = make("normal");
    manager->_specialParameter = make("special");
    manager->ChangeSymbolIdentity(SlotModule_SymbolRank::ScatterA);
    // A reference into the live list, so the check after Initialize sees the same entries edited
    // in place.
    const auto& ids = manager->_customizedParameter->_SymbolIdentities;
    EXPECT_EQ(ids[0]._HitEffectName, "normal0");
    EXPECT_EQ(ids[1]._HitEffectName, "special1");
    EXPECT_EQ(ids[2]._HitEffectName, "normal2");
    manager->Initialize();
    EXPECT_EQ(ids[1]._HitEffectName, "normal1");
}

}  // namespace
