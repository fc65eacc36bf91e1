// The crash-report service: custom keys, the user id and log lines that a crash report carries. The
// stand-in keeps the latest value of each key, the user id and the lines, and records every call.
//
//   CrashReporter::Current().SetCustomKey("ActionAllDataBaseProxy_InitActionAllTopic", path);
//   CrashReporter::Current().Log("[Log] OnLowMemory ...");
//
// Callers hand over no secrets: values that may hold tokens are redacted by the caller (RedactSecrets).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/services/ServiceStandIn.h"

namespace platform::services {

class CrashReporter {
  public:
    virtual ~CrashReporter() = default;

    virtual void SetCustomKey(const std::string& key, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void Log(const std::string& line) = 0;

    // The current engine's crash reporter (the stand-in unless another was installed).
    static CrashReporter& Current();
};

class CrashReporterStandIn : public CrashReporter, public ServiceStandIn {
  public:
    CrashReporterStandIn() : ServiceStandIn("CrashReporter") {}
    static CrashReporterStandIn& Current();

    void SetCustomKey(const std::string& key, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void Log(const std::string& line) override;

    // what a report would carry now
    const std::map<std::string, std::string>& customKeys() const { return keys_; }
    // The value of a key; "" when it was never set.
    std::string CustomKey(const std::string& key) const;
    const std::string& userId() const { return userId_; }
    const std::vector<std::string>& lines() const { return lines_; }

  private:
    std::map<std::string, std::string> keys_;
    std::string userId_;
    std::vector<std::string> lines_;
};

}  // namespace platform::services
