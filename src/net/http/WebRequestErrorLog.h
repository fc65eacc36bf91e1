// WebRequestErrorLog: the app-wide sender of client error reports. A report is a POST of
// {"type", "code", "log"} to "/api/log/clientErrorLog" through the scene's request front; the store's
// purchase pipeline reports each failed purchase with the type "IAP" and a "log" that holds the store
// receipt. Nothing else happens on either answer, and no report body is written to the client's log:
// the receipt is for the operator's server only.
#pragma once

#include <string>

#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"

class RpcRequester;

class WebRequestErrorLog : public MonoSingleton<WebRequestErrorLog> {
  public:
    platform::Ref<RpcRequester> _RpcRequester;  // the request front it sends through (scene data)

    static constexpr const char* kClientErrorLogPath = "/api/log/clientErrorLog";

    void SendClientErrorLog(const std::string& type, const std::string& code, const std::string& log);
    // The purchase report: "log" is the JSON text of {"isReconsume", "position" (the active scene),
    // "receipt", "appStartTime", "errorMessage"}.
    void SendIAPErrorLog(const std::string& code, bool isReconsume, const std::string& receipt,
                         const std::string& errorMessage);
};
