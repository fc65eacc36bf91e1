// Rewarded ads and dynamic links through their stand-ins.
#include <gtest/gtest.h>

#include "platform/services/DynamicLinks.h"
#include "platform/services/MobileAds.h"
#include "platform/testing/EngineFixture.h"

namespace platform::services {
namespace {

class AdsAndLinksTest : public platform::testing::EngineFixture {};

// Scripted replies are used up in the order they were queued, so the first Initialize gets the
// adapter list and the second the failure. The callback has no error parameter: a failed start
// shows only as an empty list.
TEST_F(AdsAndLinksTest, StartUpReportsTheScriptedAdapters) {
    auto& ads = MobileAdsStandIn::Current();
    ads.Script("Initialize", StandInReply::Answer({{"mediation", false}, {"admob", true}}));
    ads.Script("Initialize", StandInReply::Fail("offline"));
    std::vector<std::vector<AdapterStatus>> got;
    ads.Initialize([&](const std::vector<AdapterStatus>& a) { got.push_back(a); });
    ads.Initialize([&](const std::vector<AdapterStatus>& a) { got.push_back(a); });
    Step();
    ASSERT_EQ(got.size(), 2u);
    ASSERT_EQ(got[0].size(), 2u);
    EXPECT_EQ(got[0][0].name, "mediation");
    EXPECT_FALSE(got[0][0].ready);
    EXPECT_TRUE(got[0][1].ready);
    EXPECT_TRUE(got[1].empty());
}

// Each case loads a fresh ad without a script, which succeeds by default, and scripts only how the
// show ends. The whole event list is compared, so a missing, extra or misplaced event fails the
// case.
TEST_F(AdsAndLinksTest, ShowingAnAdRaisesItsEventsInOrderByTheScriptedOutcome) {
    struct Case {
        const char* name;
        StandInReply show;
        std::vector<std::string> events;
    };
    // An earned reward comes after the impression and before the close. A cancelled show still
    // opens and closes but records no impression, and a failed one raises nothing except the
    // failure.
    const Case cases[] = {
        {"earned",
         StandInReply::Answer({{"type", "coins"}, {"amount", 5}}),
         {"opened", "impression", "reward coins 5", "closed"}},
        {"closed early", StandInReply::Cancel(), {"opened", "closed"}},
        {"failed", StandInReply::Fail("internal"), {"failed internal"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto& ads = MobileAdsStandIn::Current();
        std::unique_ptr<RewardedAd> ad;
        ads.LoadRewardedAd("unit-1", [&](std::unique_ptr<RewardedAd> a, const std::string&) { ad = std::move(a); });
        Step();
        ASSERT_TRUE(ad);
        std::vector<std::string> events;
        ad->OnAdFullScreenContentOpened = [&] { events.push_back("opened"); };
        ad->OnAdImpressionRecorded = [&] { events.push_back("impression"); };
        ad->OnAdFullScreenContentClosed = [&] { events.push_back("closed"); };
        ad->OnAdFullScreenContentFailed = [&](const std::string& e) { events.push_back("failed " + e); };
        ads.Script("Show", c.show);
        ASSERT_TRUE(ad->CanShowAd());
        ad->Show([&](const AdReward& r) {
            // The cast makes the amount whole-number text, "5"; std::to_string of a floating-point
            // value would give "5.000000" and miss the expected entry.
            events.push_back("reward " + r.type + " " + std::to_string(static_cast<int>(r.amount)));
        });
        EXPECT_FALSE(ad->CanShowAd());  // an ad shows once
        Step();
        EXPECT_EQ(events, c.events);
    }
}

TEST_F(AdsAndLinksTest, AFailedLoadGivesNoAdAndTheErrorAndADestroyedAdRaisesNothing) {
    auto& ads = MobileAdsStandIn::Current();
    ads.Script("LoadRewardedAd", StandInReply::Fail("No fill"));
    std::string error;
    // Tells a callback that came with an empty error apart from one that never came.
    bool called = false;
    ads.LoadRewardedAd("unit-1", [&](std::unique_ptr<RewardedAd> a, const std::string& e) {
        called = true;
        EXPECT_FALSE(a);
        error = e;
    });
    Step();
    EXPECT_TRUE(called);
    EXPECT_EQ(error, "No fill");

    std::unique_ptr<RewardedAd> ad;
    ads.LoadRewardedAd("unit-1", [&](std::unique_ptr<RewardedAd> a, const std::string&) { ad = std::move(a); });
    Step();
    ASSERT_TRUE(ad);
    int events = 0;
    ad->OnAdFullScreenContentClosed = [&] { ++events; };
    ad->Show([&](const AdReward&) { ++events; });
    // The show's outcome is still pending here. Destroying the ad must silence both the close
    // handler and the reward callback, yet the Show call stays in the record, as the count below
    // checks.
    ad.reset();  // gone before its show ends
    Step();
    EXPECT_EQ(events, 0);
    EXPECT_EQ(ads.CountOf("Show"), 1);
}

// Three requests take the three replies in order: an answer, a failure that is 3.0 late, and a
// cancel. The two without a delay are therefore reported first and the failure last.
TEST_F(AdsAndLinksTest, AShortLinkEndsOffTheMainThreadAndIsAppliedOnIt) {
    auto& links = DynamicLinksStandIn::Current();
    links.Script("GetShortLink",
                 StandInReply::Answer({{"shortLink", "https://ex.page.link/abc"}, {"warnings", {"w"}}}));
    links.Script("GetShortLink", StandInReply::Fail("quota").Late(3.0));
    links.Script("GetShortLink", StandInReply::Cancel());
    ShortLinkRequest request;
    request.link = "https://social.example/page?invitedby=123";
    request.domainUriPrefix = "https://ex.page.link/";
    std::vector<ShortLinkResult> results;
    std::vector<std::thread::id> threads;
    auto done = [&](const ShortLinkResult& r) {
        results.push_back(r);
        threads.push_back(std::this_thread::get_id());
    };
    links.GetShortLink(request, done);
    links.GetShortLink(request, done);
    links.GetShortLink(request, done);
    // Joins the task threads, so the empty result list below shows that no task called the
    // callback itself.
    links.FinishBackgroundTasks();
    EXPECT_TRUE(results.empty());  // the tasks ended; their endings wait for the main thread
    // Two hops lie between a task's end and the callback: the function posted to the main thread's
    // queue and the Services::After it then calls. Two steps leave room for both.
    Step();
    Step();
    ASSERT_EQ(results.size(), 2u);
    // The two tasks end on threads of their own, so either may be handed over first.
    if (results[0].status != ShortLinkResult::Status::Done) std::swap(results[0], results[1]);
    EXPECT_EQ(results[0].status, ShortLinkResult::Status::Done);
    EXPECT_EQ(results[0].shortLink, "https://ex.page.link/abc");
    EXPECT_EQ(results[0].warnings, std::vector<std::string>{"w"});
    EXPECT_EQ(results[1].status, ShortLinkResult::Status::Cancelled);
    // The delay runs from the moment the main thread took the result over, so the failure becomes
    // due only with this advance.
    AdvanceRealtime(3.0);
    ASSERT_EQ(results.size(), 3u);
    EXPECT_EQ(results[2].status, ShortLinkResult::Status::Failed);
    EXPECT_EQ(results[2].error, "quota");
    // The ids were taken inside the callback, so this checks where each callback ran, not where
    // its task did.
    for (auto id : threads) EXPECT_EQ(id, std::this_thread::get_id());
    EXPECT_EQ(links.LastArgs("GetShortLink")["link"], request.link);
}

TEST_F(AdsAndLinksTest, TheDefaultShortLinkLiesUnderTheDomainPrefix) {
    auto& links = DynamicLinksStandIn::Current();
    ShortLinkRequest request;
    request.domainUriPrefix = "https://ex.page.link";
    std::string got;
    links.GetShortLink(request, [&](const ShortLinkResult& r) { got = r.shortLink; });
    links.FinishBackgroundTasks();
    Step(2);
    ASSERT_EQ(got.rfind("https://ex.page.link/", 0), 0u) << got;
    // The request leaves unguessable at its default of true, which gives a path of 17 characters;
    // a short path would have 4.
    EXPECT_EQ(got.size(), std::string("https://ex.page.link/").size() + 17);
}

TEST_F(AdsAndLinksTest, AReceivedLinkWaitsForTheFirstListener) {
    auto& links = DynamicLinksStandIn::Current();
    links.ReceiveLink("https://ex.page.link/x?invitedby=5");
    // No listener exists yet, so the hand-out due in this step leaves the link waiting. Adding the
    // first listener below schedules another, and the link arrives exactly once.
    Step();
    std::vector<std::string> got;
    int id = links.AddLinkListener([&](const std::string& url) { got.push_back(url); });
    Step();
    EXPECT_EQ(got, std::vector<std::string>{"https://ex.page.link/x?invitedby=5"});
    links.RemoveLinkListener(id);
    links.ReceiveLink("later");
    Step();
    EXPECT_EQ(got.size(), 1u);
}

}  // namespace
}  // namespace platform::services
