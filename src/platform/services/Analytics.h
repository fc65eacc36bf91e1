// The analytics service: named events with text parameters in the caller's order, and the user id they
// are reported under. The stand-in keeps the events in order and records every call.
//
//   Analytics::Current().SetUserId(playerId);
//   Analytics::Current().LogEvent("jsonParseError", {{"apiName", path}, {"player_uid", playerId}});
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/services/ServiceStandIn.h"

namespace platform::services {

using AnalyticsParameters = std::vector<std::pair<std::string, std::string>>;

class Analytics {
  public:
    virtual ~Analytics() = default;

    virtual void LogEvent(const std::string& name, const AnalyticsParameters& parameters) = 0;
    virtual void SetUserId(const std::string& id) = 0;

    static Analytics& Current();
};

class AnalyticsStandIn : public Analytics, public ServiceStandIn {
  public:
    struct Event {
        std::string name;
        AnalyticsParameters parameters;
        std::string userId;  // the user id at the time of the event
    };

    AnalyticsStandIn() : ServiceStandIn("Analytics") {}
    static AnalyticsStandIn& Current();

    void LogEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SetUserId(const std::string& id) override;

    const std::vector<Event>& events() const { return events_; }
    const std::string& userId() const { return userId_; }

  private:
    std::vector<Event> events_;
    std::string userId_;
};

}  // namespace platform::services
