/*
 * Answers the store's update and review calls from scripted replies. Each asynchronous call
 * records itself, creates a shared operation, hands the next reply to Deliver with a callback that
 * fills the operation in, and returns the operation for the caller to poll. The callbacks set the
 * result first and then end the operation through one shared helper, so that success, error text
 * and completion follow the same rules everywhere.
 */
#include "platform/services/StoreUpdate.h"

#include "platform/services/Services.h"

namespace platform::services {

namespace {

// An answer with no availability text means no update, while a text that matches no known name
// gives Unknown.
UpdateAvailability StoreUpdateAvailabilityOf(const Json& value) {
    if (!value.is_object() || !value.contains("availability") || !value["availability"].is_string())
        return UpdateAvailability::UpdateNotAvailable;
    const std::string name = value["availability"].get<std::string>();
    if (name == "UpdateAvailable") return UpdateAvailability::UpdateAvailable;
    if (name == "UpdateNotAvailable") return UpdateAvailability::UpdateNotAvailable;
    if (name == "DeveloperTriggeredUpdateInProgress") return UpdateAvailability::DeveloperTriggeredUpdateInProgress;
    return UpdateAvailability::Unknown;
}

// Ends an operation. isDone is set last, after the outcome and error are in place, and callers
// must have stored the result before this runs.
template <class T>
void StoreUpdateEnd(StoreOperation<T>& op, const StandInReply& reply) {
    op.isSuccessful = reply.answered();
    // A reply without error text, such as a plain cancel, still leaves a reason: "cancelled".
    if (!op.isSuccessful) op.error = reply.error.empty() ? "cancelled" : reply.error;
    op.isDone = true;
}

}  // namespace

// ---- in-app update ----

AppUpdateService& AppUpdateService::Current() {
    return Services::Get<AppUpdateService>([] { return std::make_unique<AppUpdateStandIn>(); });
}

AppUpdateStandIn& AppUpdateStandIn::Current() {
    return dynamic_cast<AppUpdateStandIn&>(AppUpdateService::Current());
}

std::shared_ptr<StoreOperation<AppUpdateInfo>> AppUpdateStandIn::GetAppUpdateInfo() {
    Record("GetAppUpdateInfo");
    auto op = std::make_shared<StoreOperation<AppUpdateInfo>>();
    // The callback holds its own share of the operation, which therefore stays valid even if the
    // caller drops it early.
    Deliver(NextReply("GetAppUpdateInfo"), [op](const StandInReply& reply) {
        // On a failure the availability keeps its initial Unknown, unlike an answer that lacks the
        // field.
        if (reply.answered()) op->result.availability = StoreUpdateAvailabilityOf(reply.value);
        StoreUpdateEnd(*op, reply);
    });
    return op;
}

std::shared_ptr<StoreOperation<AppUpdateStatus>> AppUpdateStandIn::StartUpdate(const AppUpdateInfo& info,
                                                                               AppUpdateType type,
                                                                               bool allowAssetPackDeletion) {
    Record("StartUpdate", {{"type", type == AppUpdateType::Flexible ? "Flexible" : "Immediate"},
                           {"available", info.availability == UpdateAvailability::UpdateAvailable},
                           {"allowAssetPackDeletion", allowAssetPackDeletion}});
    auto op = std::make_shared<StoreOperation<AppUpdateStatus>>();
    // A caller that reads the status before the reply arrives sees Pending, not Unknown.
    op->result = AppUpdateStatus::Pending;
    Deliver(NextReply("StartUpdate"), [op, type](const StandInReply& reply) {
        // A flexible update stops at Downloaded, leaving CompleteUpdate to the caller, while an
        // immediate one goes straight to Installed. A cancel and a failure differ in status, but
        // both end unsuccessful.
        if (reply.answered())
            op->result = type == AppUpdateType::Flexible ? AppUpdateStatus::Downloaded : AppUpdateStatus::Installed;
        else
            op->result = reply.cancelled() ? AppUpdateStatus::Canceled : AppUpdateStatus::Failed;
        StoreUpdateEnd(*op, reply);
    });
    return op;
}

void AppUpdateStandIn::CompleteUpdate() {
    Record("CompleteUpdate");
}

// ---- in-app review ----

ReviewService& ReviewService::Current() {
    return Services::Get<ReviewService>([] { return std::make_unique<ReviewStandIn>(); });
}

ReviewStandIn& ReviewStandIn::Current() {
    return dynamic_cast<ReviewStandIn&>(ReviewService::Current());
}

std::shared_ptr<StoreOperation<bool>> ReviewStandIn::RequestReviewFlow() {
    Record("RequestReviewFlow");
    auto op = std::make_shared<StoreOperation<bool>>();
    Deliver(NextReply("RequestReviewFlow"), [op](const StandInReply& reply) {
        // The result repeats isSuccessful, so either may be checked once the operation is done.
        op->result = reply.answered();
        StoreUpdateEnd(*op, reply);
    });
    return op;
}

std::shared_ptr<StoreOperation<bool>> ReviewStandIn::LaunchReviewFlow() {
    Record("LaunchReviewFlow");
    auto op = std::make_shared<StoreOperation<bool>>();
    Deliver(NextReply("LaunchReviewFlow"), [op](const StandInReply& reply) {
        op->result = reply.answered();
        StoreUpdateEnd(*op, reply);
    });
    return op;
}

}  // namespace platform::services
