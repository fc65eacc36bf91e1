/*
 * Checks that EventProcessor raises its event for a text alone, and that CleanData on a bonus
 * response resets the two result parts but not the total. The first test needs a scene, since the
 * processor is a component of a scene object; the second works on a plain value.
 */
#include "slot/flow/features/EventProcessor.h"

#include <gtest/gtest.h>

#include "platform/testing/EngineFixture.h"
#include "slot/flow/SlotModule_BonusResponse.h"

namespace {

class EventProcessorTest : public platform::testing::EngineFixture {};

TEST_F(EventProcessorTest, TextsArePassedOnAndOtherValuesChangeNothing) {
    EventProcessor* processor = nullptr;
    LoadScene([&](platform::Scene& s) { processor = s.CreateObject("P")->AddComponent<EventProcessor>(); });
    std::vector<std::string> raised;
    processor->_onString.AddListener([&](const std::string& t) { raised.push_back(t); });
    processor->EventListener(std::string("win"));
    // Neither int nor double converts to std::string, so these calls leave both the list and the
    // kept "win" as they were.
    processor->EventListener(42);
    processor->EventListener(2.5);
    EXPECT_EQ(raised, (std::vector<std::string>{"win"}));
    EXPECT_EQ(processor->_string, "win");
}

TEST(SlotModuleBonusResponse, CleanDataClearsBothResultParts) {
    SlotModule::SlotModule_BonusResponse r;
    r.TotalScore = 5;
    r.BonusChooseData.Win = 20;
    r.WheelResultData.Win = 7;
    r.CleanData();
    EXPECT_EQ(r.BonusChooseData.Win, 0);
    EXPECT_EQ(r.WheelResultData.Win, 0);
    EXPECT_EQ(r.TotalScore, 5);
}

}  // namespace
