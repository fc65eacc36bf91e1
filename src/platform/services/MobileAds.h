// The mobile-ads service: start-up (with the state of each mediation adapter), rewarded ads loaded per ad
// unit, and showing one (a reward callback and the full-screen events).
//
//   MobileAds::Current().Initialize([](const std::vector<AdapterStatus>& adapters) { ... });
//   MobileAds::Current().LoadRewardedAd(unitId, [](std::unique_ptr<RewardedAd> ad, const std::string& error) {
//       if (!ad) { ... error ... return; }
//       ad->OnAdFullScreenContentClosed = [] { ... };
//       if (ad->CanShowAd()) ad->Show([](const AdReward& reward) { ... });
//   });
//
// Callbacks and events come on the main thread, in the frame loop. The stand-in's replies: "Initialize"
// answers an object of adapter names to their readiness (default {"standin": true}; a failure or cancel
// leaves no adapter); "LoadRewardedAd" answers an ad, or fails with its error text; "Show" answers the
// reward {"type", "amount"} (opened, impression, reward, closed, in that order), fails (the full screen
// failed with the text) or is cancelled (opened and closed without a reward).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/services/ServiceStandIn.h"

namespace platform::services {

struct AdapterStatus {
    std::string name;
    bool ready = false;
    std::string description;
};

struct AdReward {
    std::string type;
    double amount = 0;
};

class RewardedAd {
  public:
    virtual ~RewardedAd() = default;

    virtual bool CanShowAd() const = 0;
    virtual void Show(std::function<void(const AdReward& reward)> onReward) = 0;
    // No event follows.
    virtual void Destroy() = 0;

    // ---- full-screen events (set them before Show) ----
    std::function<void()> OnAdFullScreenContentOpened;
    std::function<void()> OnAdImpressionRecorded;
    std::function<void()> OnAdFullScreenContentClosed;
    std::function<void(const std::string& error)> OnAdFullScreenContentFailed;
    std::function<void(int64_t valueMicros, const std::string& currency)> OnAdPaid;
};

class MobileAds {
  public:
    virtual ~MobileAds() = default;

    virtual void Initialize(std::function<void(const std::vector<AdapterStatus>& adapters)> done) = 0;
    // Calls `done` with the ad, or with none and the error's text.
    virtual void LoadRewardedAd(const std::string& unitId,
                                std::function<void(std::unique_ptr<RewardedAd> ad, const std::string& error)> done) = 0;

    static MobileAds& Current();
};

class MobileAdsStandIn : public MobileAds, public ServiceStandIn {
  public:
    MobileAdsStandIn() : ServiceStandIn("MobileAds") {}
    static MobileAdsStandIn& Current();

    void Initialize(std::function<void(const std::vector<AdapterStatus>& adapters)> done) override;
    void LoadRewardedAd(const std::string& unitId,
                        std::function<void(std::unique_ptr<RewardedAd> ad, const std::string& error)> done) override;

    // Called by the stand-in's ads.
    void ShowAd(const std::string& unitId, std::weak_ptr<bool> adAlive, RewardedAd& ad,
                std::function<void(const AdReward&)> onReward);
    std::weak_ptr<bool> aliveToken() const { return alive_; }

  private:
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace platform::services
