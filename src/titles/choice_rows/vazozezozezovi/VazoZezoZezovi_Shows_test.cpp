#include <gtest/gtest.h>

#include <set>

#include "titles/choice_rows/dedidazu/ChoiceWildShows.h"
#include "titles/choice_rows/vazozezozezovi/VazoZezoZezovi_Shows.h"

namespace {

TEST(VazoZezoZezoviShowsTest, MultiTexturePictures) {
    const std::pair<int32_t, size_t> cases[] = {{2, 0}, {3, 1}, {5, 2}, {8, 3}, {10, 4}, {15, 5}, {30, 6}, {4, 0}, {1, 0}};
    for (auto [multi, picture] : cases) EXPECT_EQ(SlotModule::ChoiceMultiTextureIndex(multi), picture) << multi;
}

TEST(VazoZezoZezoviShowsTest, RandTriggerNeverRepeatsTheCurrentWalk) {
    SlotModule::VazoZezoZezovi_RandWalkPlayer walk;
    walk.AnimatorState = {"A", "B", "C"};
    std::set<std::string> raised;
    walk._SetTrigger.AddListener([&](const std::string& t) { raised.insert(t); });
    for (int i = 0; i < 60; ++i) walk.RandTrigger("A");
    EXPECT_EQ(raised, (std::set<std::string>{"B", "C"}));
    walk.AnimatorState = {"A"};
    raised.clear();
    walk.RandTrigger("A");
    EXPECT_EQ(raised, (std::set<std::string>{"A"}));
    walk.AnimatorState.clear();
    raised.clear();
    walk.RandTrigger("A");
    EXPECT_TRUE(raised.empty());
}

TEST(VazoZezoZezoviShowsTest, FewScattersPassTheWait) {
    SlotModule::VazoZezoZezovi_WaitSec wait;
    wait._SymbolRamkNum = 3;
    auto r = std::make_shared<SlotModule::SlotModule_SlotsResponse>();
    SlotModule::SCRIPT_DATA_ST entry;
    entry.scatter_count = std::vector<int32_t>{2};
    r->SCRIPT_DATA_ST.push_back(entry);
    int passed = 0, stopped = 0;
    wait._OnPass.AddListener([&] { ++passed; });
    wait._OnStop.AddListener([&] { ++stopped; });
    EXPECT_FALSE(wait.Waits(*r));
    wait.Play(r);
    EXPECT_EQ(passed, 1);
    EXPECT_EQ(stopped, 0);
}

}  // namespace
