/*
 * Feeds the lock proxy a mixed JSON list and then an empty one, checking after each what its
 * static lookups answer. The records outlive a call, so the second half starts from the state that
 * the first half left.
 */
#include "events/rewards/ActivityEventLockProxy.h"

#include <gtest/gtest.h>

#include "platform/data/JsonText.h"

namespace {

TEST(ActivityEventLockProxyTest, TheLockListReplacesTheOldOneAndTheFirstRecordOfANameCounts) {
    platform::Json locks;
    ASSERT_TRUE(platform::TryParseJson(R"([
        {"type": "event", "name": "bingo", "islock": true, "restrict": "Lv 10", "redirect": "/mall"},
        "not a record",
        {"name": "bingo", "islock": false},
        {"type": "game", "name": "g7", "islock": "yes"},
        {"type": "game"}])", locks));
    ActivityEventLockProxy::SetActivityEventLockDatas(locks);
    const auto& list = ActivityEventLockProxy::ActivityEventLockDatas();
    // Five entries give four records: the bare string is dropped, while an object that lacks some
    // fields is kept with those read as empty.
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[0].redirect, "/mall");
    EXPECT_EQ(list[1].type, "");
    EXPECT_TRUE(ActivityEventLockProxy::GetEventIsLock("bingo"));
    EXPECT_FALSE(ActivityEventLockProxy::GetEventIsLock("g7"));  // a lock that is not a flag is no lock
    EXPECT_FALSE(ActivityEventLockProxy::GetEventIsLock("unknown"));
    EXPECT_EQ(list[3].name, "");

    ActivityEventLockProxy::SetActivityEventLockDatas(platform::Json::array());
    EXPECT_FALSE(ActivityEventLockProxy::GetEventIsLock("bingo"));
    EXPECT_FALSE(ActivityEventLockProxy::GetEventStatus("bingo").has_value());
}

}  // namespace
