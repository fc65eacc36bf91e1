#include <gtest/gtest.h>

#include "events/rewards/collect/AccumulatValue.h"

namespace {

using platform::Json;

TEST(AccumulatValueAnswers, OnlyCode200IsReadAndRewardsKeepTheirOrder) {
    AccumulatValueActivityList list;
    EXPECT_FALSE(AccumulatValueProxy::ReadList(Json{{"code", "500"}, {"data", Json::array({{{"eventId", "x"}}})}}, list));
    EXPECT_TRUE(list.accumulatValueActivityData.empty());
    ASSERT_TRUE(AccumulatValueProxy::ReadList(Json{{"code", "200"}}, list));
    EXPECT_TRUE(list.accumulatValueActivityData.empty());
    ASSERT_TRUE(AccumulatValueProxy::ReadList(
        Json{{"code", "200"}, {"data", Json::array({{{"eventId", "a"}, {"collectFlag", true}, {"remaining", 60}}})}}, list));
    EXPECT_TRUE(list.accumulatValueActivityData[0].collectFlag);
    EXPECT_EQ(list.accumulatValueActivityData[0].remaining, 60);

    const auto detail = AccumulatValueProxy::_processAccumulateValueInfo(
        "e1", Json{{"maxScore", 1000},
                   {"finialFlag", true},
                   {"rewardList", Json::array({{{"id", "r1"}, {"type", "small"}, {"score", 200}, {"reward", {{"gold", 5e9}}}},
                                               {{"id", "r2"}, {"type", "big"}, {"reward", nullptr}}})}});
    ASSERT_EQ(detail.accumulatValueElementData.size(), 2u);
    EXPECT_EQ(detail.accumulatValueElementData[0].eventId, "e1");
    EXPECT_EQ(detail.accumulatValueElementData[0].accumulatValueReward.Gold, 5e9);
    EXPECT_FALSE(detail.accumulatValueElementData[1].accumulatValueReward.includes);
    EXPECT_TRUE(detail.finialFlag);
    EXPECT_TRUE(AccumulatValueProxy::_processAccumulateValueInfo("e", Json::object()).accumulatValueElementData.empty());
}

TEST(AccumulatValueBar, ARewardStandsAtItsShareOfTheBar) {
    struct Case {
        float width;
        int32_t max, score;
        float x;
    } cases[] = {{500, 1000, 200, 100}, {500, 1000, 1000, 500}, {500, 0, 200, 0}, {300, 600, 0, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(AccumulatValueActivityManager::RewardX(c.width, c.max, c.score), c.x);
}

}  // namespace
