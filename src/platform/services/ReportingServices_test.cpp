// The crash reporter, the analytics service and the social network's app events: what reaches each
// stand-in, in order, with the harness's fresh set per test.
#include <gtest/gtest.h>

#include "platform/services/Analytics.h"
#include "platform/services/CrashReporter.h"
#include "platform/services/SocialAppEvents.h"
#include "platform/testing/EngineFixture.h"

namespace platform::services {
namespace {

class ReportingServicesTest : public platform::testing::EngineFixture {};

TEST_F(ReportingServicesTest, CrashReportsKeepTheLatestKeyValuesTheUserIdAndTheLines) {
    CrashReporter& crash = CrashReporter::Current();
    crash.SetCustomKey("ActionAllDataBaseProxy_InitActionAllTopic", "action/all");
    // The same key again: the second value replaces the first, though both calls are counted
    // below.
    crash.SetCustomKey("ActionAllDataBaseProxy_InitActionAllTopic", "Unsubscribe");
    crash.SetUserId("1001");
    crash.Log("first");
    crash.Log("second");
    auto& s = CrashReporterStandIn::Current();
    EXPECT_EQ(&s, &crash);
    EXPECT_EQ(s.CustomKey("ActionAllDataBaseProxy_InitActionAllTopic"), "Unsubscribe");
    // A key that was never set reads as an empty text.
    EXPECT_EQ(s.CustomKey("missing"), "");
    EXPECT_EQ(s.userId(), "1001");
    EXPECT_EQ(s.lines(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(s.CountOf("SetCustomKey"), 2);
}

TEST_F(ReportingServicesTest, AnalyticsEventsKeepTheirParameterOrderAndTheUserIdOfTheirTime) {
    Analytics& a = Analytics::Current();
    // Logged before the user id is set, so it must keep the empty id and not take "77" later.
    a.LogEvent("before", {});
    a.SetUserId("77");
    // A repeated name out of alphabetical order: a map would sort the names or drop one "zeta".
    a.LogEvent("spin", {{"zeta", "1"}, {"alpha", "2"}, {"zeta", "3"}});
    auto& s = AnalyticsStandIn::Current();
    ASSERT_EQ(s.events().size(), 2u);
    EXPECT_EQ(s.events()[0].userId, "");
    EXPECT_EQ(s.events()[1].userId, "77");
    EXPECT_EQ(s.events()[1].parameters, (AnalyticsParameters{{"zeta", "1"}, {"alpha", "2"}, {"zeta", "3"}}));
    // Recorded as a list of one-member objects, which keeps both the order and the repeated name.
    EXPECT_EQ(s.LastArgs("LogEvent")["parameters"].dump(), R"([{"zeta":"1"},{"alpha":"2"},{"zeta":"3"}])");
}

TEST_F(ReportingServicesTest, SocialAppEventsKeepTypedParametersOrNone) {
    SocialAppEvents& e = SocialAppEvents::Current();
    // No parameters at all is kept apart from an empty set: the optional itself stays empty.
    e.LogAppEvent("fb_report", 0.0f, std::nullopt);
    e.LogAppEvent("fb_level_up", 10.0f, Json{{"LEVEL", 10}, {"ok", true}, {"rate", 0.5}});
    e.LogPurchase(4.99f, "TWD", Json{{"purchase_currency", "TWD"}});
    auto& s = SocialAppEventsStandIn::Current();
    ASSERT_EQ(s.appEvents().size(), 2u);
    EXPECT_FALSE(s.appEvents()[0].parameters.has_value());
    EXPECT_EQ(s.appEvents()[1].valueToSum, 10.0f);
    EXPECT_EQ((*s.appEvents()[1].parameters)["LEVEL"], 10);
    // 0.5 has an exact binary form, so plain equality works; 4.99 has none and is compared with a
    // tolerance.
    EXPECT_EQ((*s.appEvents()[1].parameters)["rate"], 0.5);
    ASSERT_EQ(s.purchases().size(), 1u);
    EXPECT_EQ(s.purchases()[0].currency, "TWD");
    EXPECT_FLOAT_EQ(s.purchases()[0].amount, 4.99f);
}

TEST_F(ReportingServicesTest, ATestCanInstallItsOwnStandInBeforeTheSystemUsesTheService) {
    // Fetched before the service is first used in the test; the line logged through the interface
    // must still reach this same object.
    auto& mine = CrashReporterStandIn::Current();
    CrashReporter::Current().Log("x");
    EXPECT_EQ(mine.lines().size(), 1u);
}

}  // namespace
}  // namespace platform::services
