/*
 * Records crash-report calls and keeps what a report would carry: setting a key or the user id
 * again replaces the old value, while log lines accumulate in call order.
 */
#include "platform/services/CrashReporter.h"

#include "platform/services/Services.h"

namespace platform::services {

CrashReporter& CrashReporter::Current() {
    return Services::Get<CrashReporter>([] { return std::make_unique<CrashReporterStandIn>(); });
}

CrashReporterStandIn& CrashReporterStandIn::Current() {
    return Services::StandIn<CrashReporterStandIn, CrashReporter>();
}

void CrashReporterStandIn::SetCustomKey(const std::string& key, const std::string& value) {
    Record("SetCustomKey", {{"key", key}, {"value", value}});
    keys_[key] = value;
}

void CrashReporterStandIn::SetUserId(const std::string& id) {
    Record("SetUserId", {{"id", id}});
    userId_ = id;
}

void CrashReporterStandIn::Log(const std::string& line) {
    Record("Log", {{"line", line}});
    lines_.push_back(line);
}

// An empty result does not tell a key that was never set from one set to ""; customKeys() does.
std::string CrashReporterStandIn::CustomKey(const std::string& key) const {
    auto it = keys_.find(key);
    return it == keys_.end() ? std::string() : it->second;
}

}  // namespace platform::services
