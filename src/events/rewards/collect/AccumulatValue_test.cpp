/*
 * Feeds hand-built JSON answers to the readers of AccumulatValueProxy and checks what they keep,
 * then checks where AccumulatValueActivityManager::RewardX places a reward on the bar. ReadList
 * fills a list the caller owns and reports success as a bool, while _processAccumulateValueInfo
 * returns a result that can be empty. The cases separate three inputs that are easy to mix up: a
 * missing value, a value that fits, and a value that is there but unusable.
 */
#include <gtest/gtest.h>

#include "events/rewards/collect/AccumulatValue.h"

namespace {

using platform::Json;

TEST(AccumulatValueAnswers, OnlyCode200IsReadAndRewardsKeepTheirOrder) {
    AccumulatValueActivityList list;
    // The refused answer carries a row on purpose: the list staying empty then proves that the
    // code was checked, not that there was nothing to read.
    EXPECT_FALSE(AccumulatValueProxy::ReadList(Json{{"code", "500"}, {"data", Json::array({{{"eventId", "x"}}})}}, list));
    EXPECT_TRUE(list.accumulatValueActivityData.empty());
    // Success without "data" is a valid answer with no rows.
    ASSERT_TRUE(AccumulatValueProxy::ReadList(Json{{"code", "200"}}, list));
    EXPECT_TRUE(list.accumulatValueActivityData.empty());
    ASSERT_TRUE(AccumulatValueProxy::ReadList(
        Json{{"code", "200"}, {"data", Json::array({{{"eventId", "a"}, {"collectFlag", true}, {"remaining", 60}}})}}, list));
    EXPECT_TRUE(list.accumulatValueActivityData[0].collectFlag);
    EXPECT_EQ(list.accumulatValueActivityData[0].remaining, 60);

    // 5e9 is above the int32 limit of 2147483647, so Gold has to be held in a wider type. The
    // second reward has neither a score nor a reward object and must still be listed, with
    // includes left false.
    const auto read = AccumulatValueProxy::_processAccumulateValueInfo(
        "e1", Json{{"maxScore", 1000},
                   {"finialFlag", true},
                   {"rewardList", Json::array({{{"id", "r1"}, {"type", "small"}, {"score", 200}, {"reward", {{"gold", 5e9}}}},
                                               {{"id", "r2"}, {"type", "big"}, {"reward", nullptr}}})}});
    ASSERT_TRUE(read);
    const auto& detail = *read;
    ASSERT_EQ(detail.accumulatValueElementData.size(), 2u);
    EXPECT_EQ(detail.accumulatValueElementData[0].eventId, "e1");
    EXPECT_EQ(detail.accumulatValueElementData[0].accumulatValueReward.Gold, 5e9);
    EXPECT_FALSE(detail.accumulatValueElementData[1].accumulatValueReward.includes);
    EXPECT_TRUE(detail.finialFlag);
    EXPECT_TRUE(AccumulatValueProxy::_processAccumulateValueInfo("e", Json::object())->accumulatValueElementData.empty());
}

// A count that is there but no number that fits: the list leaves its row out, the detail is refused whole
// (the bar held stays) and a reward without a place on the bar is left out; a missing count is none.
TEST(AccumulatValueAnswers, ACountThatIsNoFittingNumberLeavesItsRowOutOrRefusesTheDetail) {
    // One text, three numbers beyond the int32 range and one array, so both a wrong type and a
    // wrong size are covered.
    const Json hostile[] = {Json("soon"), Json(3000000000LL), Json(1e300), Json(2.5e10), Json::array({1})};
    for (const Json& bad : hostile) {
        SCOPED_TRACE(bad.dump());
        AccumulatValueActivityList list;
        // The "good" row has no "remaining" at all and reads as 0, which shows that a missing
        // count is accepted where a bad one drops the row.
        ASSERT_TRUE(AccumulatValueProxy::ReadList(
            Json{{"code", "200"},
                 {"data", Json::array({{{"eventId", "bad"}, {"remaining", bad}}, {{"eventId", "good"}}})}},
            list));
        ASSERT_EQ(list.accumulatValueActivityData.size(), 1u);
        EXPECT_EQ(list.accumulatValueActivityData[0].eventId, "good");
        EXPECT_EQ(list.accumulatValueActivityData[0].remaining, 0);

        // Each pass spoils one key of an otherwise valid answer, so a refusal can be traced to
        // that key.
        for (const char* key : {"remaining", "maxScore", "value"}) {
            Json answer{{"maxScore", 10}, {"value", 3}};
            answer[key] = bad;
            EXPECT_FALSE(AccumulatValueProxy::_processAccumulateValueInfo("e", answer)) << key;
        }
        const auto detail = AccumulatValueProxy::_processAccumulateValueInfo(
            "e", Json{{"maxScore", 10},
                      {"rewardList", Json::array({{{"id", "bad"}, {"score", bad}}, {{"id", "good"}, {"score", 5}}})}});
        ASSERT_TRUE(detail);
        ASSERT_EQ(detail->accumulatValueElementData.size(), 1u);
        EXPECT_EQ(detail->accumulatValueElementData[0].id, "good");
        EXPECT_EQ(detail->maxScore, 10);
    }
}

TEST(AccumulatValueBar, ARewardStandsAtItsShareOfTheBar) {
    // 200 of 1000 on a bar 500 wide stands at 500 * 200 / 1000 = 100, and a full score at the
    // bar's end. A maximum of 0 must give 0 and not a division by zero.
    struct Case {
        float width;
        int32_t max, score;
        float x;
    } cases[] = {{500, 1000, 200, 100}, {500, 1000, 1000, 500}, {500, 0, 200, 0}, {300, 600, 0, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(AccumulatValueActivityManager::RewardX(c.width, c.max, c.score), c.x);
}

}  // namespace
