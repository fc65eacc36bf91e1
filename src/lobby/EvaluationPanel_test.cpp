// The rating panel: which openings start the store's review flow (one at a time), what each button does to
// the guide's rating state, and the app events it sends.
#include "lobby/EvaluationPanel.h"

#include <gtest/gtest.h>

#include "lobby/GuideFingerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/services/SocialAppEvents.h"
#include "platform/services/SocialLogin.h"
#include "platform/services/StoreUpdate.h"
#include "platform/testing/EngineFixture.h"

namespace {

using platform::services::ReviewStandIn;
using platform::services::StandInReply;

class EvaluationPanelTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene(
            [this](platform::Scene&) {
                guide_ = platform::SceneObject::Create("GuideFingerProxy")->AddComponent<GuideFingerProxy>();
                panel_ = platform::SceneObject::Create("EvaluationPanel")->AddComponent<EvaluationPanel>();
                platform::SceneObject::Create("ReportPanel")->AddComponent<ReportPanel>();
            },
            "Lobby");
        Step();
    }
    platform::Ref<GuideFingerProxy> guide_;
    platform::Ref<EvaluationPanel> panel_;
};

TEST_F(EvaluationPanelTest, OnlyADueRatingStartsOneReviewFlowThatMarksItDone) {
    panel_->Open(0);
    panel_->Open(2);
    Step();
    EXPECT_EQ(ReviewStandIn::Current().CountOf("RequestReviewFlow"), 0);
    panel_->Open(1);
    panel_->OpenGoogleReview();  // one flow at a time
    Step(4);
    EXPECT_EQ(ReviewStandIn::Current().CountOf("RequestReviewFlow"), 1);
    EXPECT_EQ(ReviewStandIn::Current().CountOf("LaunchReviewFlow"), 1);
    EXPECT_EQ(guide_->isFiveRattingPanel(), 2);
    EXPECT_FALSE(panel_->ReviewRuns());

    // a failed launch keeps the state, so that the question may come again; a later call starts anew
    guide_->isFiveRattingPanel(1);
    ReviewStandIn::Current().Script("LaunchReviewFlow", StandInReply::Fail("quota"));
    panel_->Open(1);
    Step(4);
    EXPECT_EQ(guide_->isFiveRattingPanel(), 1);
    EXPECT_EQ(ReviewStandIn::Current().CountOf("RequestReviewFlow"), 2);
}

TEST_F(EvaluationPanelTest, TheButtonsSetTheRatingStateAndSendTheirEvents) {
    guide_->isFiveRattingPanel(2);
    panel_->ClickLater();  // even a done rating is put off
    EXPECT_EQ(guide_->isFiveRattingPanel(), 0);

    int closed = 0;
    panel_->_OnClosePanel.AddListener([&] { ++closed; });
    panel_->ClickRateNow();
    EXPECT_EQ(guide_->isFiveRattingPanel(), 2);
    panel_->Close();
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(panel_->PanelStatus(), PanelStatus::Close);
    platform::SceneObject::Find("ReportPanel")->GetComponent<ReportPanel>()->AddReportEvent();

    const auto& events = platform::services::SocialAppEventsStandIn::Current().appEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_EQ(events[0].name, "fb_rating");
    EXPECT_EQ((*events[0].parameters)["fb_rating_success"], true);
    EXPECT_EQ((*events[0].parameters)["CONTENT_TYPE"], "Google");
    EXPECT_EQ((*events[1].parameters)["fb_rating_success"], false);
    EXPECT_EQ(events[2].name, "fb_report");
    EXPECT_EQ(events[2].valueToSum, 0);
    EXPECT_FALSE(events[2].parameters.has_value());
}

}  // namespace
