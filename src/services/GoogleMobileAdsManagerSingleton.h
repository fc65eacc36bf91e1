// GoogleMobileAdsManagerSingleton: starts the rewarded-ads service once per run and keeps one rewarded ad
// loaded per configured ad unit; a watch button (GoogleMobileAdsObject) asks it to show the ad of the
// "nomalAD" unit and hears the earned reward. It survives scene loads; the buttons live in their scenes,
// so a unit holds its waiting button through a Ref that turns empty with the button's scene.
//
//   boot:    GoogleMobileAdsManagerSingleton::Instance()->Initialize();
//   button:  manager->WatchAd({adKey, this});   // the unit's ad shows; AdFinished() follows the reward
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/EventFields.h"
#include "foundation/core/MonoSingletonDontDestroy.h"
#include "platform/core/Object.h"

namespace platform::services {
class RewardedAd;
}

class GoogleMobileAdsObject;

// One ad unit: its key, its unit id (settings, not code) and the ad it holds.
struct GoogleAdRewardData {
    std::string adKey;
    std::string androidAdsUnitId = "YOUR_ANDROID_ADS_UNIT_ID";
    std::string iOSAdsUnitId = "YOUR_IOS_ADS_UNIT_ID";  // the Android build never reads it
    std::shared_ptr<platform::services::RewardedAd> rewardedAd;
    platform::Ref<GoogleMobileAdsObject> _googleMobileAdsObject;  // the button waiting for the reward
    bool adLoadFail = false;  // the last ad failed to load or to show: the next watch loads anew

    void CreateAndLoadRewardedAd();
    void UserChoseToWatchAd(GoogleMobileAdsObject* button);

  private:
    // A load's answer that arrives after a newer load began is dropped.
    uint64_t loadSerial_ = 0;
    std::shared_ptr<platform::services::RewardedAd> retired_;  // the ad replaced last
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// A watch request: the key the button names and the asking button.
struct GoogleMobileWatchAdData {
    std::string adKey;
    platform::Ref<GoogleMobileAdsObject> googleMobileAdsObject;
};

class GoogleMobileAdsManagerSingleton : public MonoSingletonDontDestroy<GoogleMobileAdsManagerSingleton> {
  public:
    enum class eAdapterConnect { eConnect = 0, eEnd = 1, eNone = 2 };
    // The key of the unit every watch plays.
    static constexpr const char* kWatchAdKey = "nomalAD";

    // ---- fields ----
    std::vector<std::shared_ptr<GoogleAdRewardData>> _googleAdRewardData;  // one per ad unit, from the settings
    bool _IsInit = false;
    bool _IsAdapterStatusReady = false;
    eAdapterConnect _eAdapterConnect = eAdapterConnect::eNone;
    // Starts the service when the manager starts: for a scene that runs without the boot, which
    // otherwise starts it.
    bool _initializeAtStart = false;

    static std::vector<EventField<GoogleMobileAdsManagerSingleton>> EventFields() { return {}; }

    // ---- values ----
    const std::vector<std::shared_ptr<GoogleAdRewardData>>& GoogleAdRewardDatas() const { return _googleAdRewardData; }
    bool AdMobIsInit() const { return _IsInit; }
    void AdMobIsInit(bool value) { _IsInit = value; }
    bool IsAdapterStatusReady() const { return _IsAdapterStatusReady; }

    // ---- operations ----
    // Starts the ads service unless it started with a ready adapter or a start-up runs.
    void Initialize();
    void CreateAndLoadRewardedAd();
    // Plays the "nomalAD" unit's ad for the request's button, whatever key the button gave.
    void WatchAd(GoogleMobileWatchAdData request);

  protected:
    void Awake() override;
    void Start() override;

  private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
