#include "services/FirebaseAnalyticsManager.h"

#include <gtest/gtest.h>

#include "platform/services/Analytics.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::services::AnalyticsParameters;
using platform::services::AnalyticsStandIn;

class FirebaseAnalyticsManagerTest : public platform::testing::EngineFixture {
  protected:
    // The sent list is static and outlives a test, so it is emptied first for the counts below to
    // hold.
    void SetUp() override { FirebaseAnalyticsManager::ClearSentEvents(); }
};

TEST_F(FirebaseAnalyticsManagerTest, EventsReachTheAnalyticsServiceWithTextParametersInOrder) {
    // The keys are deliberately not alphabetical: a path that sorted them would put alpha first
    // and fail the check on events[0].
    FirebaseAnalyticsManager::SendOrderedLogEvent("spin", {{"zeta", "1"}, {"alpha", "2"}});
    FirebaseAnalyticsManager::SendLogEvent("RpcResponseError",
                                           std::map<std::string, std::string>{{"apiName", "/api/x"}});
    const auto& events = AnalyticsStandIn::Current().events();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].name, "spin");
    EXPECT_EQ(events[0].parameters, (AnalyticsParameters{{"zeta", "1"}, {"alpha", "2"}}));
    EXPECT_EQ(events[1].parameters, (AnalyticsParameters{{"apiName", "/api/x"}}));
    ASSERT_EQ(FirebaseAnalyticsManager::SentEvents().size(), 2u);
    EXPECT_EQ(FirebaseAnalyticsManager::SentEvents()[0].parameters, events[0].parameters);
}

}  // namespace
