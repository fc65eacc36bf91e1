// The Android store's in-app update and in-app review. Both answer through store operations that the
// caller's routine polls once per frame (`co_await WaitUntil{[op] { return op->isDone; }}`).
//
// Local stand-ins (script documents: "AppUpdate", "Review"):
// - AppUpdate: "GetAppUpdateInfo" (an answer {"availability": "UpdateAvailable" | "UpdateNotAvailable" |
//   "DeveloperTriggeredUpdateInProgress" | "Unknown"}; the default: no update; a failure: the store could not
//   answer), "StartUpdate" (an answer: downloaded, or installed for an immediate update; a cancel: the
//   player declined; a failure: failed), "CompleteUpdate" (recorded).
// - Review: "RequestReviewFlow" and "LaunchReviewFlow" (an answer succeeds, the default; a failure or a
//   cancel fails).
#pragma once

#include <memory>
#include <string>

#include "platform/services/ServiceStandIn.h"

namespace platform::services {

// An asynchronous store operation: done once the store answered.
template <class T>
struct StoreOperation {
    bool isDone = false;
    bool isSuccessful = false;
    std::string error;  // why it failed
    T result{};
};

// ---- in-app update ----

enum class UpdateAvailability {
    Unknown = 0,
    UpdateNotAvailable = 1,
    UpdateAvailable = 2,
    DeveloperTriggeredUpdateInProgress = 3
};
enum class AppUpdateType { Flexible = 0, Immediate = 1 };
enum class AppUpdateStatus { Unknown = 0, Pending, Downloading, Downloaded, Installing, Installed, Failed, Canceled };

struct AppUpdateInfo {
    UpdateAvailability availability = UpdateAvailability::Unknown;
};

class AppUpdateService {
  public:
    virtual ~AppUpdateService() = default;
    static AppUpdateService& Current();

    virtual std::shared_ptr<StoreOperation<AppUpdateInfo>> GetAppUpdateInfo() = 0;
    // Starts the store's update flow of that kind; the operation ends when the store's request does.
    virtual std::shared_ptr<StoreOperation<AppUpdateStatus>> StartUpdate(const AppUpdateInfo& info, AppUpdateType type,
                                                                         bool allowAssetPackDeletion) = 0;
    // Installs a downloaded flexible update (the store restarts the app).
    virtual void CompleteUpdate() = 0;
};

class AppUpdateStandIn : public AppUpdateService, public ServiceStandIn {
  public:
    AppUpdateStandIn() : ServiceStandIn("AppUpdate") {}
    static AppUpdateStandIn& Current();

    std::shared_ptr<StoreOperation<AppUpdateInfo>> GetAppUpdateInfo() override;
    std::shared_ptr<StoreOperation<AppUpdateStatus>> StartUpdate(const AppUpdateInfo& info, AppUpdateType type,
                                                                 bool allowAssetPackDeletion) override;
    void CompleteUpdate() override;
};

// ---- in-app review ----

class ReviewService {
  public:
    virtual ~ReviewService() = default;
    static ReviewService& Current();

    // Asks the store for a review flow; then LaunchReviewFlow shows it.
    virtual std::shared_ptr<StoreOperation<bool>> RequestReviewFlow() = 0;
    virtual std::shared_ptr<StoreOperation<bool>> LaunchReviewFlow() = 0;
};

class ReviewStandIn : public ReviewService, public ServiceStandIn {
  public:
    ReviewStandIn() : ServiceStandIn("Review") {}
    static ReviewStandIn& Current();

    std::shared_ptr<StoreOperation<bool>> RequestReviewFlow() override;
    std::shared_ptr<StoreOperation<bool>> LaunchReviewFlow() override;
};

}  // namespace platform::services
