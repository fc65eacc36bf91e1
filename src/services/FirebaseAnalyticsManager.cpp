#include "services/FirebaseAnalyticsManager.h"

namespace {

constexpr size_t kKept = 200;

std::vector<FirebaseAnalyticsManager::LoggedEvent>& Sent() {
    static std::vector<FirebaseAnalyticsManager::LoggedEvent> sent;
    return sent;
}

}  // namespace

void FirebaseAnalyticsManager::SendLogEvent(const std::string& logName,
                                            const std::map<std::string, std::string>& paramList) {
    auto& sent = Sent();
    if (sent.size() >= kKept) sent.erase(sent.begin());
    sent.push_back({logName, {paramList.begin(), paramList.end()}});
}

const std::vector<FirebaseAnalyticsManager::LoggedEvent>& FirebaseAnalyticsManager::SentEvents() {
    return Sent();
}

void FirebaseAnalyticsManager::ClearSentEvents() {
    Sent().clear();
}
