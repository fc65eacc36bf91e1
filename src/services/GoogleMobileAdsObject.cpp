/*
 * Routes a press by the manager's state: with a ready adapter the button is handed over to wait
 * for its reward, otherwise start-up is requested and the player sees the "adPreparing" text.
 */
#include "services/GoogleMobileAdsObject.h"

#include "content/MultilanguageManager.h"
#include "foundation/dialogs/WindowManager.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "services/GoogleMobileAdsManagerSingleton.h"

void GoogleMobileAdsObject::WatchRewardVideo() {
    GoogleMobileAdsManagerSingleton* manager =
        GoogleMobileAdsManagerSingleton::IsExist() ? GoogleMobileAdsManagerSingleton::Instance() : nullptr;
    if (manager && manager->IsAdapterStatusReady()) {
        manager->WatchAd({adKey, platform::Ref<GoogleMobileAdsObject>(this)});
        _OnStartEvent.Invoke();
        return;
    }
    // Repeated presses are fine: Initialize returns at once while a start-up runs.
    if (manager) manager->Initialize();
    if (WindowManager::IsExist())
        WindowManager::Instance()->Prompt(MultilanguageManager::GetMultiLanguageData("adPreparing"));
}

void GoogleMobileAdsObject::SendADWatch(const std::string& position) {
    if (!_RpcRequester) return;
    // Both handlers are empty, so a failed report goes unnoticed here.
    _RpcRequester->Request(
        kAdWatchPath, platform::Json{{"position", position}}, [](const platform::Json&) {}, [](const ErrorInfo&) {});
}
