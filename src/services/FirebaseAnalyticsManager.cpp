/*
 * Forwards each event to the platform's analytics service and then appends a copy to one
 * process-wide list. Both send methods end in SendOrderedLogEvent, so the list holds whatever was
 * forwarded, whichever was called.
 */
#include "services/FirebaseAnalyticsManager.h"

#include "platform/services/Analytics.h"

namespace {

constexpr size_t kAnalyticsEventsKept = 200;

std::vector<FirebaseAnalyticsManager::LoggedEvent>& Sent() {
    static std::vector<FirebaseAnalyticsManager::LoggedEvent> sent;
    return sent;
}

}  // namespace

void FirebaseAnalyticsManager::SendLogEvent(const std::string& logName,
                                            const std::map<std::string, std::string>& paramList) {
    // A map iterates by key, so parameters given as b, a go out as a, b.
    SendOrderedLogEvent(logName, std::vector<std::pair<std::string, std::string>>(paramList.begin(), paramList.end()));
}

void FirebaseAnalyticsManager::SendOrderedLogEvent(const std::string& logName,
                                                   const std::vector<std::pair<std::string, std::string>>& paramList) {
    platform::services::Analytics::Current().LogEvent(logName, paramList);
    auto& sent = Sent();
    // Dropping the oldest before appending keeps the list at 200: event 201 pushes out event 1.
    if (sent.size() >= kAnalyticsEventsKept) sent.erase(sent.begin());
    sent.push_back({logName, paramList});
}

const std::vector<FirebaseAnalyticsManager::LoggedEvent>& FirebaseAnalyticsManager::SentEvents() {
    return Sent();
}

void FirebaseAnalyticsManager::ClearSentEvents() {
    Sent().clear();
}
