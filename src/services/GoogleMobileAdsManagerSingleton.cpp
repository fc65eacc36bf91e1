/*
 * Runs the life of rewarded ads from service start-up to reward. Once an adapter is ready, every
 * unit loads an ad; a watch shows it, and closing it loads the next. The platform answers through
 * callbacks at a later time, so each one first checks that its owner still exists. A failed load
 * or show only marks the unit, and the next watch that finds no ad to show starts the new load.
 */
#include "services/GoogleMobileAdsManagerSingleton.h"

#include "content/MultilanguageManager.h"
#include "foundation/dialogs/WindowManager.h"
#include "platform/core/Log.h"
#include "platform/services/MobileAds.h"
#include "services/GoogleMobileAdsObject.h"

namespace {

void GoogleMobileAdsPromptPreparing() {
    if (WindowManager::IsExist())
        WindowManager::Instance()->Prompt(MultilanguageManager::GetMultiLanguageData("adPreparing"));
}

}  // namespace

void GoogleMobileAdsManagerSingleton::Awake() {
    MonoSingletonDontDestroy::Awake();
}

void GoogleMobileAdsManagerSingleton::Start() {
    // The Instance() test keeps a second copy of the manager from starting the service.
    if (_initializeAtStart && Instance() == this) Initialize();
}

void GoogleMobileAdsManagerSingleton::Initialize() {
    // Returns while a start-up runs or after one that found a ready adapter. A finished start-up
    // without one passes, so it can be tried again.
    if ((_IsInit && _IsAdapterStatusReady) || _eAdapterConnect == eAdapterConnect::eConnect) return;
    _eAdapterConnect = eAdapterConnect::eConnect;
    platform::Ref<GoogleMobileAdsManagerSingleton> self(this);
    platform::services::MobileAds::Current().Initialize(
        [self](const std::vector<platform::services::AdapterStatus>& adapters) {
            if (!self) return;
            for (const auto& adapter : adapters) {
                // One ready adapter is enough to load ads; the others are just logged.
                if (adapter.ready)
                    self->_IsAdapterStatusReady = true;
                else
                    platform::Log::Error("[Log] GoogleMobileAdsManager adapter not ready: " + adapter.name);
            }
            if (self->_IsAdapterStatusReady) self->CreateAndLoadRewardedAd();
            // Also without a ready adapter: a later Initialize then starts the service again.
            self->_IsInit = true;
            self->_eAdapterConnect = eAdapterConnect::eEnd;
        });
}

void GoogleMobileAdsManagerSingleton::CreateAndLoadRewardedAd() {
    for (auto& unit : _googleAdRewardData)
        if (unit) unit->CreateAndLoadRewardedAd();
}

void GoogleMobileAdsManagerSingleton::WatchAd(GoogleMobileWatchAdData request) {
    request.adKey = kWatchAdKey;
    for (auto& unit : _googleAdRewardData) {
        if (unit && unit->adKey == request.adKey) {
            unit->UserChoseToWatchAd(request.googleMobileAdsObject.get());
            return;
        }
    }
}

// ---- one unit ----

void GoogleAdRewardData::CreateAndLoadRewardedAd() {
    adLoadFail = false;
    if (rewardedAd) {
        // Kept until the next load: this may run inside one of the ad's own handlers.
        rewardedAd->Destroy();
        // Moving the ad here frees the one retired before it, so at most one replaced ad is held
        // per unit.
        retired_ = std::move(rewardedAd);
    }
    // If load 2 begins before load 1 answers, loadSerial_ is 2 and the answer carrying 1 is
    // dropped, so it cannot replace the newer ad.
    const uint64_t serial = ++loadSerial_;
    std::weak_ptr<bool> alive = alive_;
    platform::services::MobileAds::Current().LoadRewardedAd(
        androidAdsUnitId,
        [this, alive, serial](std::unique_ptr<platform::services::RewardedAd> ad, const std::string& error) {
            // The expiry test must come first: loadSerial_ is a member and may not be read once
            // the unit is destroyed.
            if (alive.expired() || serial != loadSerial_) return;
            if (!ad) {
                platform::Log::Error("[Log] Rewarded ad failed to load an ad with error : " + error);
                // The next watch loads again, so that one failed load does not leave the unit without
                // ads for the rest of the run.
                adLoadFail = true;
                return;
            }
            rewardedAd = std::shared_ptr<platform::services::RewardedAd>(std::move(ad));
            // A show that fails earns nothing, so the waiting button is let go.
            rewardedAd->OnAdFullScreenContentFailed = [this, alive](const std::string&) {
                if (alive.expired()) return;
                adLoadFail = true;
                _googleMobileAdsObject = nullptr;
            };
            rewardedAd->OnAdFullScreenContentClosed = [this, alive] {
                // The ad just closed is used up; loading now lets the next watch find one ready.
                if (!alive.expired()) CreateAndLoadRewardedAd();
            };
        });
}

void GoogleAdRewardData::UserChoseToWatchAd(GoogleMobileAdsObject* button) {
    if (rewardedAd && rewardedAd->CanShowAd()) {
        _googleMobileAdsObject = button;
        std::weak_ptr<bool> alive = alive_;
        // Keeps the ad alive while it shows, even when its close replaces it.
        std::shared_ptr<platform::services::RewardedAd> shown = rewardedAd;
        // The button is read when the reward arrives, not captured. A reload on close leaves it in
        // place, so a reward reported after the close still reaches it, and clearing it afterwards
        // pays one watch once.
        shown->Show([this, alive, shown](const platform::services::AdReward&) {
            if (alive.expired()) return;
            if (_googleMobileAdsObject) _googleMobileAdsObject->AdFinished();
            _googleMobileAdsObject = nullptr;
        });
        return;
    }
    // Without the flag a load is still under way or its ad cannot be shown yet, and no second load
    // is started. The reload clears the flag, so pressing again meanwhile does not restart it.
    if (adLoadFail) CreateAndLoadRewardedAd();
    platform::Log::Error("[Log] GoogleMobileAdsManager => UserChoseToWatchAd Not Ready");
    GoogleMobileAdsPromptPreparing();
}
