/*
 * Builds error reports and posts them through _RpcRequester. SendIAPErrorLog packs the purchase
 * details into one JSON text and hands it to SendClientErrorLog, which wraps it with type and
 * code. Failures log one fixed text, which keeps the report's content out of the log.
 */
#include "net/http/WebRequestErrorLog.h"

#include "boot/AppStartTime.h"
#include "foundation/core/Debug.h"
#include "net/http/RpcRequester.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/data/Json.h"

namespace {

constexpr const char* kClientErrorLogFailed = "發送 clientErrorLog 失敗!";

}  // namespace

void WebRequestErrorLog::SendClientErrorLog(const std::string& type, const std::string& code, const std::string& log) {
    if (!_RpcRequester) {
        Debug::LogError(kClientErrorLogFailed);
        return;
    }
    platform::Json body = platform::Json::object();
    body["type"] = type;
    body["code"] = code;
    body["log"] = log;
    bool sent = _RpcRequester->Request(
        kClientErrorLogPath, "POST", body, platform::Json(),
        [](const platform::Json&) { Debug::Log("clientErrorLog sent"); },
        [](const ErrorInfo&) { Debug::LogError(kClientErrorLogFailed); });
    // The error callback covers a request that fails later; this covers one that Request turns
    // down at once.
    if (!sent) Debug::LogError(kClientErrorLogFailed);
}

void WebRequestErrorLog::SendIAPErrorLog(const std::string& code, bool isReconsume, const std::string& receipt,
                                         const std::string& errorMessage) {
    platform::Scene* active = platform::SceneManager::GetActiveScene();
    platform::Json log = platform::Json::object();
    log["isReconsume"] = isReconsume;
    // Without an active scene the position is an empty string, so the member is still present.
    log["position"] = active ? active->name() : std::string();
    log["receipt"] = receipt;
    log["appStartTime"] = AppStartTime::StartTime();
    log["errorMessage"] = errorMessage;
    // The details travel as a string inside the body, not as a nested object.
    SendClientErrorLog("IAP", code, log.dump());
}
