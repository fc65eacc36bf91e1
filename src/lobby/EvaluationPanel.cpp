/*
 * Runs the store's in-app review as a coroutine and records the player's answer in the guide's
 * rating state and in app events. The buttons and Open lead to the same flow, which _reviewRuns
 * limits to one at a time.
 */
#include "lobby/EvaluationPanel.h"

#include <memory>

#include "lobby/GuideFingerProxy.h"
#include "platform/services/StoreUpdate.h"
#include "platform/services/SocialAppEvents.h"

namespace {

void EvaluationRatingState(int32_t state) {
    // Without a guide the new state is dropped.
    if (GuideFingerProxy::IsExist()) GuideFingerProxy::Instance()->isFiveRattingPanel(state);
}

void EvaluationRatingEvent(bool success) {
    platform::services::SocialAppEvents::Current().LogAppEvent(
        "fb_rating", 0.0f, platform::Json{{"fb_rating_success", success}, {"CONTENT_TYPE", "Google"}});
}

}  // namespace

void EvaluationPanel::Open(int32_t OpenOrNot) {
    if (OpenOrNot == 1) OpenGoogleReview();
}

void EvaluationPanel::OpenGoogleReview() {
    if (_reviewRuns) return;
    _reviewRuns = true;
    StartCoroutine(ReviewFlow());
}

platform::Routine EvaluationPanel::ReviewFlow() {
    auto& store = platform::services::ReviewService::Current();
    std::shared_ptr<platform::services::StoreOperation<bool>> request = store.RequestReviewFlow();
    // The lambda holds its own shared pointer, so the operation lives as long as the wait polls
    // it.
    co_await platform::WaitUntil{[request] { return request->isDone; }};
    if (request->isSuccessful) {
        std::shared_ptr<platform::services::StoreOperation<bool>> launch = store.LaunchReviewFlow();
        co_await platform::WaitUntil{[launch] { return launch->isDone; }};
        // a failed request or launch keeps the state, so that the question may come again
        if (launch->isSuccessful) EvaluationRatingState(2);
    }
    // Reached after success and failure alike, so that a later call can start a new flow.
    _reviewRuns = false;
}

void EvaluationPanel::ClickRateNow() {
    EvaluationRatingEvent(true);
    _OnRateNow.Invoke();
    OpenGoogleReview();
    // Marks the rating done at once, without waiting for the flow just started.
    EvaluationRatingState(2);
}

void EvaluationPanel::ClickLater() {
    _OnLater.Invoke();
    EvaluationRatingState(0);
}

void EvaluationPanel::Close() {
    EvaluationRatingEvent(false);
    // The leading :: names the global enum; inside the class the plain name finds the member
    // function.
    PanelStatus(::PanelStatus::Close);
    _OnClosePanel.Invoke();
}

void ReportPanel::AddReportEvent() {
    platform::services::SocialAppEvents::Current().LogAppEvent("fb_report", 0.0f, std::nullopt);
}
