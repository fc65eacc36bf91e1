// The parameter assets' lookups where they differ from a plain first match, and the input events' rows.
#include <gtest/gtest.h>

#include "fish/table/FishMachineEventSystem.h"
#include "fish/table/FishTableParameters.h"
#include "platform/testing/EngineFixture.h"

namespace {

// Two rows share the name "Fire" under different types, and the ids 0, 3, 2 do not follow the row
// positions 0, 1, 2, so a lookup that mixes up id, position or name gives a visibly different
// answer.
PrefabNameParameter FishParamNames() {
    PrefabNameParameter names;
    names._PrefabNamDataList = {{0, "", "Normal", "RewardNormal", "BoardNormal"},
                                {3, "weapon", "Fire", "RewardFire", ""},
                                {2, "draw", "Fire", "RewardFireDraw", "BoardFireDraw"}};
    return names;
}

TEST(FishTableParametersTest, TemplateNamesByIdAndByName) {
    PrefabNameParameter names = FishParamNames();
    struct Case {
        const char* name;
        std::string got, expected;
    };
    // The lookups run while this array is filled, so all results are taken before the first
    // comparison. Id 3 does stand in a row, yet with three rows it is already out of range.
    const Case cases[] = {
        {"an id not below the row count names nothing", names.GetOriginalName(3), ""},
        {"an id among the rows", names.GetOriginalName(2), "Fire"},
        {"a listed name", names.GetOriginalName(std::string("Normal")), "Normal"},
        {"an unlisted name", names.GetOriginalName(std::string("Ghost")), ""},
        {"second name of name and type", names.GetSpecialName2("Fire", "draw"), "BoardFireDraw"},
        {"an empty second name falls back to the first row of the name", names.GetSpecialName2("Fire", "weapon"), ""},
        {"an unknown type falls back", names.GetSpecialName2("Normal", "boss"), "BoardNormal"},
        {"the type of a name", names.GetType("Fire"), "weapon"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.got, c.expected);
    }
    // An unlisted name gives 0, which is also the id of "Normal", so a caller cannot tell the two
    // apart by the result; only the empty name gives -1. "Fire" gives 3, the id in its first row,
    // not that row's position 1.
    EXPECT_EQ(names.GetPrefabIndex("Ghost"), 0);
    EXPECT_EQ(names.GetPrefabIndex(""), -1);
    EXPECT_EQ(names.GetPrefabIndex("Fire"), 3);
}

TEST(FishTableParametersTest, CannonLooksLevelsAndBets) {
    CannonStatusParameter looks;
    looks._CannonType = {{PlayerStatusControl::FortStatus::None, "NoneLook"},
                         {PlayerStatusControl::FortStatus::NormalFort_Red_Lv2, "RedTwo"}};
    // None has a row of its own here and still yields an empty name, so its row is never what the
    // caller gets.
    EXPECT_EQ(looks.GetPrefabName(PlayerStatusControl::FortStatus::None), "");
    EXPECT_EQ(looks.GetPrefabName(PlayerStatusControl::FortStatus::NormalFort_Red_Lv2), "RedTwo");

    NormalCannonLevelParameter levels;
    EXPECT_EQ(levels.GetEnumStatusName("red", "3"), PlayerStatusControl::FortStatus::None);
    levels._CannonLevelType = {{"red", 3, "", PlayerStatusControl::FortStatus::NormalFort_Red_Lv3}};
    EXPECT_EQ(levels.GetEnumStatusName("red", "3"), PlayerStatusControl::FortStatus::NormalFort_Red_Lv3);
    // The level is matched as text: the row's 3 equals "3" but not "03".
    EXPECT_EQ(levels.GetEnumStatusName("red", "03"), PlayerStatusControl::FortStatus::None);

    BetParameter bets;
    // Level 0 holds two types with three and two bets, hence the totals 5 and 2 below. The last
    // bet, 5000000000, does not fit 32 bits, so the value must stay 64 bits wide all the way.
    bets._betMainLevel = {{0, {{0, {1, 2, 5}}, {1, {10, 5000000000LL}}}}};
    EXPECT_EQ(bets.GetTotalBetCount(0), 5);
    EXPECT_EQ(bets.GetTotalTypeLevelCount(0), 2);
    EXPECT_EQ(bets.GetBetValue(0, 1, 1), 5000000000LL);
    EXPECT_EQ(bets.GetBetValue(0, 2, 0), 0);  // outside the table
}

TEST(FishTableParametersTest, LockGroupsCycleWithinTheirList) {
    TargetTypeParameter lock;
    // The list stands at position 0 but carries the index 7. The group calls below take the
    // position, while GetGroupData takes the index.
    lock._lockTargetDataList = {{7, {{"small", "", {"clown"}, "", 0}, {"big", "", {"shark", "whale"}, "", 0}}}};
    using Types = TargetTypeParameter::FishTypes;
    EXPECT_EQ(lock.GetNextGroup(0, "small"), Types(std::vector<std::string>{"shark", "whale"}));
    // Stepping past either end gives no group instead of wrapping round. An unknown name counts as
    // standing before the first group, so its next is "clown".
    EXPECT_EQ(lock.GetNextGroup(0, "big"), std::nullopt);
    EXPECT_EQ(lock.GetNextGroup(0, "none"), Types(std::vector<std::string>{"clown"}));
    EXPECT_EQ(lock.GetPreGroup(0, "small"), std::nullopt);
    EXPECT_EQ(lock.GetPreGroup(0, "big"), Types(std::vector<std::string>{"clown"}));
    EXPECT_EQ(lock.GetGroupId(0, "whale"), 1);
    EXPECT_EQ(lock.GetGroupId(0, "tuna"), -1);
    EXPECT_EQ(lock.GetFishType(0, -1), std::nullopt);
    ASSERT_NE(lock.GetGroupData(7), nullptr);
    EXPECT_EQ(lock.GetGroupData(0), nullptr);  // by the list's index field, not its position
    lock.ResetLockOrder();
    // Both orders start at 0; the reset numbers the groups from their place, so the second one
    // gets 2.
    EXPECT_EQ(lock._lockTargetDataList[0]._lockTargetGroupDataList[1]._lockOrder, 2);
}

class FishMachineEventSystemTest : public platform::testing::EngineFixture {};

TEST_F(FishMachineEventSystemTest, EachInputRaisesOnlyItsRowWithItsArgument) {
    auto* events = platform::SceneObject::Create("Events")->AddComponent<FishMachineEventSystem>();
    std::vector<std::pair<int, int32_t>> raised;
    // Each listener copies its row number, because the loop variable is gone when the events fire.
    // Inputs without an argument arrive as -1.
    for (size_t row = 0; row < events->_OnEventList.size(); ++row)
        events->_OnEventList[row]._OnEvent.AddListener(
            [&raised, row](const int32_t& i) { raised.emplace_back(static_cast<int>(row), i); });
    events->EventPowerCannonOff(2);
    events->EventShoot();
    events->EventTemporaryAutoTurnOn();
    EXPECT_EQ(raised, (std::vector<std::pair<int, int32_t>>{{9, 2}, {0, -1}, {6, -1}}));
}

}  // namespace
