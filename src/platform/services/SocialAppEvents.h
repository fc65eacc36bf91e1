// The social network SDK's app-event channel: app events (a name, a value to sum and an optional set of
// typed parameters: texts, integers, booleans or doubles) and purchase events (an amount, a currency code
// and parameters). The stand-in keeps the events in order and records every call.
//
//   SocialAppEvents::Current().LogAppEvent("fb_level_up", 10.0f, Json{{"LEVEL", 10}});
//   SocialAppEvents::Current().LogPurchase(4.99f, "TWD", Json{{"fb_platform", "android"}});
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services/ServiceStandIn.h"

namespace platform::services {

class SocialAppEvents {
  public:
    virtual ~SocialAppEvents() = default;

    // `parameters` is a JSON object, or nothing for an event without a parameter set.
    virtual void LogAppEvent(const std::string& name, float valueToSum, const std::optional<Json>& parameters) = 0;
    virtual void LogPurchase(float amount, const std::string& currency, const Json& parameters) = 0;

    static SocialAppEvents& Current();
};

class SocialAppEventsStandIn : public SocialAppEvents, public ServiceStandIn {
  public:
    struct AppEvent {
        std::string name;
        float valueToSum = 0;
        std::optional<Json> parameters;
    };
    struct Purchase {
        float amount = 0;
        std::string currency;
        Json parameters;
    };

    SocialAppEventsStandIn() : ServiceStandIn("SocialAppEvents") {}
    static SocialAppEventsStandIn& Current();

    void LogAppEvent(const std::string& name, float valueToSum, const std::optional<Json>& parameters) override;
    void LogPurchase(float amount, const std::string& currency, const Json& parameters) override;

    const std::vector<AppEvent>& appEvents() const { return appEvents_; }
    const std::vector<Purchase>& purchases() const { return purchases_; }

  private:
    std::vector<AppEvent> appEvents_;
    std::vector<Purchase> purchases_;
};

}  // namespace platform::services
