// The gateway of analytics events: any feature sends a named event with text parameters, which go to the
// analytics service in the order given. The events are also kept in memory (the latest ones), so that
// tests and the developer tools can see what was sent.
#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

class FirebaseAnalyticsManager {
  public:
    struct LoggedEvent {
        std::string name;
        std::vector<std::pair<std::string, std::string>> parameters;
    };

    // Sends one event; every parameter's value is its text.
    static void SendLogEvent(const std::string& logName, const std::map<std::string, std::string>& paramList);
    // The same with the parameters in the order given.
    static void SendOrderedLogEvent(const std::string& logName,
                                    const std::vector<std::pair<std::string, std::string>>& paramList);

    // The events sent so far in this run (at most the last 200), oldest first.
    static const std::vector<LoggedEvent>& SentEvents();
    static void ClearSentEvents();
};
