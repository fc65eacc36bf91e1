#include "services/GoogleMobileAdsManagerSingleton.h"

#include "platform/services/MobileAds.h"

GoogleMobileAdsManagerSingleton& GoogleMobileAdsManagerSingleton::Instance() {
    static GoogleMobileAdsManagerSingleton instance;
    return instance;
}

void GoogleMobileAdsManagerSingleton::Initialize() {
    if (_isStarted) return;
    _isStarted = true;
    platform::services::MobileAds::Current().Initialize(
        [](const std::vector<platform::services::AdapterStatus>&) { Instance()._isInit = true; });
}
