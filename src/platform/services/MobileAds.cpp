/*
 * Plays rewarded ads from scripted replies. LoadRewardedAd delivers an ad object; its Show goes
 * back to the service's ShowAd, which turns the next "Show" reply into events and a reward.
 * Because replies are delivered through callbacks, two tokens held weakly guard them: the ad's
 * expires on Destroy or with the ad, the service's expires with the service. Whatever a callback
 * touches must be preceded by a check of the matching token.
 */
#include "platform/services/MobileAds.h"

#include "platform/services/Services.h"

namespace platform::services {

namespace {

// Holds a plain reference to its service, which may be used only while serviceAlive_ has not
// expired. shown_ is never set back, so one ad can be shown once; another show needs another load.
class StandInRewardedAd : public RewardedAd {
  public:
    StandInRewardedAd(MobileAdsStandIn& service, std::string unitId)
        : service_(service), serviceAlive_(service.aliveToken()), unitId_(std::move(unitId)) {}

    bool CanShowAd() const override { return !shown_ && !destroyed_ && !serviceAlive_.expired(); }
    void Show(std::function<void(const AdReward& reward)> onReward) override {
        if (!CanShowAd() || serviceAlive_.expired()) return;
        // Set before the request goes out, so a second Show does nothing, even while the first
        // reply is still pending.
        shown_ = true;
        service_.ShowAd(unitId_, alive_, *this, std::move(onReward));
    }
    void Destroy() override {
        destroyed_ = true;
        // Pending events test this token, so dropping it silences them although the ad object may
        // live on.
        alive_.reset();
    }

  private:
    MobileAdsStandIn& service_;
    std::weak_ptr<bool> serviceAlive_;  // a service put out of place takes no more shows
    std::string unitId_;
    bool shown_ = false;
    bool destroyed_ = false;
    // The ad is the sole owner; ShowAd receives it as a weak pointer, so destroying the object has
    // the same effect as Destroy.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Used before each event in turn because an earlier handler may have destroyed the ad. The token
// is tested first, as `event` refers to a member of that ad.
void RaiseAdEvent(const std::weak_ptr<bool>& alive, const std::function<void()>& event) {
    if (!alive.expired() && event) event();
}

}  // namespace

MobileAds& MobileAds::Current() {
    return Services::Get<MobileAds>([] { return std::make_unique<MobileAdsStandIn>(); });
}

MobileAdsStandIn& MobileAdsStandIn::Current() {
    return Services::StandIn<MobileAdsStandIn, MobileAds>();
}

void MobileAdsStandIn::Initialize(std::function<void(const std::vector<AdapterStatus>& adapters)> done) {
    Record("Initialize");
    Deliver(NextReply("Initialize", StandInReply::Answer({{"standin", true}})),
            [done = std::move(done)](const StandInReply& reply) {
                std::vector<AdapterStatus> adapters;
                if (reply.answered() && reply.value.is_object()) {
                    for (auto it = reply.value.begin(); it != reply.value.end(); ++it) {
                        // Only a JSON true counts as ready: {"x": true, "y": 1} gives x "Ready"
                        // and y "Not ready".
                        bool ready = it->is_boolean() && it->get<bool>();
                        adapters.push_back({it.key(), ready, ready ? "Ready" : "Not ready"});
                    }
                }
                if (done) done(adapters);
            });
}

void MobileAdsStandIn::LoadRewardedAd(
    const std::string& unitId, std::function<void(std::unique_ptr<RewardedAd> ad, const std::string& error)> done) {
    Record("LoadRewardedAd", {{"unitId", unitId}});
    // The ad refers to its service, which outlives it within one engine; the callback checks the service.
    Deliver(NextReply("LoadRewardedAd"),
            [this, alive = aliveToken(), unitId, done = std::move(done)](const StandInReply& reply) {
                // Must stay ahead of the use of `this` below, since the service may be gone when
                // the reply arrives.
                if (!done || alive.expired()) return;
                if (reply.answered()) {
                    done(std::make_unique<StandInRewardedAd>(*this, unitId), "");
                } else {
                    // Only a failure brings its own text, so a cancel gets a fixed one; the caller
                    // sees an error in both cases.
                    done(nullptr, reply.failed() ? reply.error : "the load was cancelled");
                }
            });
}

void MobileAdsStandIn::ShowAd(const std::string& unitId, std::weak_ptr<bool> adAlive, RewardedAd& ad,
                              std::function<void(const AdReward&)> onReward) {
    Record("Show", {{"unitId", unitId}});
    RewardedAd* target = &ad;
    Deliver(NextReply("Show", StandInReply::Answer({{"type", "reward"}, {"amount", 1}})),
            [adAlive, target, onReward = std::move(onReward)](const StandInReply& reply) {
                if (adAlive.expired()) return;
                if (reply.failed()) {
                    if (target->OnAdFullScreenContentFailed) target->OnAdFullScreenContentFailed(reply.error);
                    return;
                }
                RaiseAdEvent(adAlive, target->OnAdFullScreenContentOpened);
                if (reply.answered()) {
                    RaiseAdEvent(adAlive, target->OnAdImpressionRecorded);
                    // Missing or mistyped parts keep the defaults: {"amount": 5} gives an empty
                    // type and 5, a non-object gives an empty type and 0.
                    AdReward reward;
                    const Json& v = reply.value;
                    if (v.is_object() && v.contains("type") && v["type"].is_string()) reward.type = v["type"];
                    if (v.is_object() && v.contains("amount") && v["amount"].is_number()) reward.amount = v["amount"];
                    // The opened or impression handler may have destroyed the ad, in which case no
                    // reward is paid.
                    if (!adAlive.expired() && onReward) onReward(reward);
                }
                RaiseAdEvent(adAlive, target->OnAdFullScreenContentClosed);
            });
}

}  // namespace platform::services
