#include "platform/services/StoreUpdate.h"

#include <gtest/gtest.h>

#include "platform/services/Clipboard.h"
#include "platform/services/Handheld.h"
#include "platform/testing/EngineFixture.h"

namespace {

using namespace platform::services;

class StoreUpdateTest : public platform::testing::EngineFixture {};

TEST_F(StoreUpdateTest, TheUpdateCheckAnswersAsScriptedAndFlowsEndByKind) {
    auto& store = AppUpdateStandIn::Current();
    auto none = AppUpdateService::Current().GetAppUpdateInfo();
    EXPECT_FALSE(none->isDone);
    Step();
    ASSERT_TRUE(none->isDone);
    EXPECT_TRUE(none->isSuccessful);
    EXPECT_EQ(none->result.availability, UpdateAvailability::UpdateNotAvailable);

    store.Script("GetAppUpdateInfo", StandInReply::Fail("no store"));
    auto failed = AppUpdateService::Current().GetAppUpdateInfo();
    store.Script("GetAppUpdateInfo", StandInReply::Answer({{"availability", "UpdateAvailable"}}).Late(1.0));
    auto available = AppUpdateService::Current().GetAppUpdateInfo();
    Step();
    EXPECT_TRUE(failed->isDone);
    EXPECT_FALSE(failed->isSuccessful);
    EXPECT_FALSE(available->isDone);
    Advance(1.0);
    ASSERT_TRUE(available->isDone);
    EXPECT_EQ(available->result.availability, UpdateAvailability::UpdateAvailable);

    struct Case {
        const char* name;
        StandInReply reply;
        AppUpdateType type;
        AppUpdateStatus status;
    };
    const std::vector<Case> cases = {
        {"flexible", StandInReply::Answer(), AppUpdateType::Flexible, AppUpdateStatus::Downloaded},
        {"immediate", StandInReply::Answer(), AppUpdateType::Immediate, AppUpdateStatus::Installed},
        {"declined", StandInReply::Cancel(), AppUpdateType::Flexible, AppUpdateStatus::Canceled},
        {"failed", StandInReply::Fail("download"), AppUpdateType::Flexible, AppUpdateStatus::Failed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        store.Script("StartUpdate", c.reply);
        auto flow = AppUpdateService::Current().StartUpdate(available->result, c.type, true);
        EXPECT_EQ(flow->result, AppUpdateStatus::Pending);
        Step();
        ASSERT_TRUE(flow->isDone);
        EXPECT_EQ(flow->result, c.status);
    }
    EXPECT_EQ(store.LastArgs("StartUpdate")["allowAssetPackDeletion"], true);
    AppUpdateService::Current().CompleteUpdate();
    EXPECT_EQ(store.CountOf("CompleteUpdate"), 1);
}

TEST_F(StoreUpdateTest, TheReviewFlowIsRequestedThenLaunched) {
    auto request = ReviewService::Current().RequestReviewFlow();
    Step();
    ASSERT_TRUE(request->isDone);
    EXPECT_TRUE(request->isSuccessful);
    ReviewStandIn::Current().Script("LaunchReviewFlow", StandInReply::Fail("quota"));
    auto launch = ReviewService::Current().LaunchReviewFlow();
    Step();
    ASSERT_TRUE(launch->isDone);
    EXPECT_FALSE(launch->isSuccessful);
    EXPECT_EQ(launch->error, "quota");
    EXPECT_EQ(ReviewStandIn::Current().CountOf("LaunchReviewFlow"), 1);
}

TEST_F(StoreUpdateTest, ClipboardAndVibrationBelongToTheEngine) {
    EXPECT_EQ(platform::Clipboard::text(), "");
    platform::Clipboard::setText("INVITE-42");
    EXPECT_EQ(platform::Clipboard::text(), "INVITE-42");
    EXPECT_EQ(platform::Handheld::vibrationCount(), 0);
    platform::Handheld::Vibrate();
    platform::Handheld::Vibrate();
    EXPECT_EQ(platform::Handheld::vibrationCount(), 2);
}

}  // namespace
