/*
 * Checks two static helpers on plain values, without a scene: the fill of an achievement bar, and
 * the reading of one entry from Json, including what stands in for absent or mistyped fields.
 */
#include <gtest/gtest.h>

#include <limits>

#include "social/achievement/AchievementProxy.h"

namespace {

using platform::Json;

TEST(Achievements, TheBarFillNeverDividesByAZeroGoal) {
    struct Case {
        double own, finish;
        float fill;
    } cases[] = {{5, 10, 0.5f}, {3, 0, 0}, {3, -2, 0}, {20, 10, 1}, {1, std::numeric_limits<double>::quiet_NaN(), 0}};
    // A zero, negative or NaN goal must give 0, and 20 of 10 must stop at 1 instead of reaching 2.
    for (const auto& c : cases)
        EXPECT_FLOAT_EQ(AchievementElement::FillOf(c.own, c.finish), c.fill) << c.own << "/" << c.finish;
}

TEST(Achievements, AnEntryReadsItsFieldsAndDefaults) {
    const auto d = AchievementElementData::Read(Json{{"id", "A1"},
                                                     {"status", "collect"},
                                                     {"finishBar", "x"},
                                                     {"info", {{"pic", "p"}, {"body", "b"}}},
                                                     {"reward", {{"gold", 3000}}}});
    EXPECT_EQ(d.id, "A1");
    EXPECT_TRUE(d.barFlag);      // absent: a bar
    EXPECT_EQ(d.finishBar, 0);   // not a number: read as none
    EXPECT_EQ(d.achievementInfoData.infoBody, "b");
    EXPECT_EQ(d.achievementReward->Gold, 3000);
    // Only an explicit false turns the flag off.
    EXPECT_FALSE(AchievementElementData::Read(Json{{"barFlag", false}}).barFlag);
}

}  // namespace
