#include "platform/services/SocialAppEvents.h"

#include "platform/services/Services.h"

namespace platform::services {

SocialAppEvents& SocialAppEvents::Current() {
    return Services::Get<SocialAppEvents>([] { return std::make_unique<SocialAppEventsStandIn>(); });
}

SocialAppEventsStandIn& SocialAppEventsStandIn::Current() {
    return Services::StandIn<SocialAppEventsStandIn, SocialAppEvents>();
}

void SocialAppEventsStandIn::LogAppEvent(const std::string& name, float valueToSum,
                                         const std::optional<Json>& parameters) {
    Record("LogAppEvent", {{"name", name}, {"valueToSum", valueToSum}, {"parameters", parameters.value_or(nullptr)}});
    appEvents_.push_back({name, valueToSum, parameters});
}

void SocialAppEventsStandIn::LogPurchase(float amount, const std::string& currency, const Json& parameters) {
    Record("LogPurchase", {{"amount", amount}, {"currency", currency}, {"parameters", parameters}});
    purchases_.push_back({amount, currency, parameters});
}

}  // namespace platform::services
