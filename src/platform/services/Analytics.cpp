/*
 * Records analytics calls and keeps the events, each stamped with the user id in force when it was
 * logged, so a later SetUserId leaves earlier events as they were.
 */
#include "platform/services/Analytics.h"

#include "platform/services/Services.h"

namespace platform::services {

Analytics& Analytics::Current() {
    return Services::Get<Analytics>([] { return std::make_unique<AnalyticsStandIn>(); });
}

AnalyticsStandIn& AnalyticsStandIn::Current() {
    return Services::StandIn<AnalyticsStandIn, Analytics>();
}

void AnalyticsStandIn::LogEvent(const std::string& name, const AnalyticsParameters& parameters) {
    // The parameters are recorded as pairs, so that their order and repeated names show.
    Json pairs = Json::array();
    // One single-key object per pair: a name given twice yields two entries, where one shared
    // object would keep only one of them.
    for (const auto& [key, value] : parameters) pairs.push_back(Json::object({{key, value}}));
    Record("LogEvent", {{"name", name}, {"parameters", std::move(pairs)}});
    events_.push_back({name, parameters, userId_});
}

void AnalyticsStandIn::SetUserId(const std::string& id) {
    Record("SetUserId", {{"id", id}});
    userId_ = id;
}

}  // namespace platform::services
