/*
 * The public checks lead to Check, which lets one store query run at a time and hands it to the
 * CheckForUpdate coroutine. That coroutine waits for the answer, then reports why no flow begins
 * or starts the coroutine of the chosen flow. Two flags gate this: _checking covers the wait for
 * the answer, _runInAppUpdate the flow after it. Check also sets _appUpdateManager, which the
 * coroutines use without a test, so they must be started through it.
 */
#include "services/InAppUpdateProxy.h"

#include <string_view>

#include "content/MultilanguageManager.h"
#include "foundation/dialogs/WindowManager.h"
#include "platform/core/Time.h"

namespace {

// A store that never answers the check ends it as a failed one, so that later checks can run.
constexpr double kInAppUpdateCheckSeconds = 30.0;

// Without a window manager the message is dropped and the caller goes on as usual.
void InAppUpdateAlert(std::string_view key) {
    if (WindowManager::IsExist()) WindowManager::Instance()->Alert(MultilanguageManager::GetMultiLanguageData(key));
}

}  // namespace

void InAppUpdateProxy::CheckFlexibleAppUpdate() {
    if (_runInAppUpdate) {
        InAppUpdateAlert("appIsUpdating");
        return;
    }
    Check(eUpdateOptions::eFlexibleAppUpdate);
}

void InAppUpdateProxy::CheckImmediateUpdate() {
    if (_runInAppUpdate) {
        InAppUpdateAlert("appIsUpdating");
        return;
    }
    Check(eUpdateOptions::eImmediateUpdate);
}

void InAppUpdateProxy::CheckUpdate() {
    Check(eUpdateOptions::eFlexibleAppUpdate);
}

void InAppUpdateProxy::FlexibleUpdateInstall() {
    platform::services::AppUpdateService::Current().CompleteUpdate();
}

void InAppUpdateProxy::Check(eUpdateOptions option) {
    // one check at a time: a second tap before the store has answered starts nothing
    if (_checking) return;
    _appUpdateManager = &platform::services::AppUpdateService::Current();
    _checking = true;
    // A coroutine that did not start, or that ended within the call, leaves nothing to wait for; a
    // flag left set would turn away later checks.
    if (!StartCoroutine(CheckForUpdate(option)).isRunning()) _checking = false;
}

platform::Routine InAppUpdateProxy::CheckForUpdate(eUpdateOptions option) {
    auto info = _appUpdateManager->GetAppUpdateInfo();
    const double until = platform::Time::realtimeSinceStartup() + kInAppUpdateCheckSeconds;
    co_await platform::WaitUntil{
        [info, until] { return info->isDone || platform::Time::realtimeSinceStartup() >= until; }};
    // Cleared before the alert and the event, so a listener of _OnErrorEvent can ask for a new
    // check at once.
    _checking = false;
    // After a time-out isDone is still false; testing it first keeps the unfinished operation's
    // result from being read.
    if (!info->isDone || !info->isSuccessful) {
        InAppUpdateAlert("updateFail");
        _OnErrorEvent.Invoke();
        co_return;
    }
    if (info->result.availability != platform::services::UpdateAvailability::UpdateAvailable) {
        InAppUpdateAlert("noUpdateAvailable");
        co_return;
    }
    if (option == eUpdateOptions::eImmediateUpdate)
        StartCoroutine(StartImmediateUpdate(info->result));
    else
        StartCoroutine(StartFlexibleUpdate(info->result));
}

platform::Routine InAppUpdateProxy::StartImmediateUpdate(platform::services::AppUpdateInfo info) {
    _runInAppUpdate = true;
    auto request = _appUpdateManager->StartUpdate(info, platform::services::AppUpdateType::Immediate, true);
    co_await platform::WaitUntil{[request] { return request->isDone; }};
    UpdateEnded(*request);
}

platform::Routine InAppUpdateProxy::StartFlexibleUpdate(platform::services::AppUpdateInfo info) {
    _runInAppUpdate = true;
    auto request = _appUpdateManager->StartUpdate(info, platform::services::AppUpdateType::Flexible, true);
    _OnStartFlexibleUpdateEvent.Invoke();
    co_await platform::WaitUntil{[request] { return request->isDone; }};
    UpdateEnded(*request);
    _OnCompleteFlexibleUpdateEvent.Invoke();
}

void InAppUpdateProxy::UpdateEnded(
    const platform::services::StoreOperation<platform::services::AppUpdateStatus>& request) {
    using platform::services::AppUpdateStatus;
    // A successful request with another status keeps the flag set, so the two guarded checks go on
    // answering "appIsUpdating".
    if (!request.isSuccessful || request.result == AppUpdateStatus::Failed ||
        request.result == AppUpdateStatus::Canceled)
        _runInAppUpdate = false;
}
