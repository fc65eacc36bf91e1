#include "platform/services/StandInServer.h"

#include "platform/app/Application.h"
#include "platform/net/HttpRequest.h"

namespace platform::services {

std::string StandInServerPath(std::string base, std::string_view path) {
    while (!base.empty() && base.back() == '/') base.pop_back();
    return base + std::string(path);
}

std::string StandInServerBase(const std::string& chosen) {
    return chosen.empty() ? Application::gateUrl() : chosen;
}

std::unique_ptr<HttpRequest> PostToStandInServer(const std::string& base, std::string_view path, const Json& body,
                                                 std::function<void(const Json* data)> done) {
    auto request = HttpRequest::Post(StandInServerPath(base, path), Json::to_msgpack(Json(body.dump())));
    HttpRequest* sent = request.get();
    sent->SetOnDone([sent, done] {
        // Exceptions are off, so malformed bytes give a discarded value, which fails is_object and
        // ends as null.
        const Json answer = Json::from_msgpack(sent->downloadedData(), true, false);
        const bool ok = sent->responseCode() == 200 && answer.is_object() && answer.contains("code") &&
                        answer["code"] == "200" && answer.contains("data") && answer["data"].is_object();
        // The pointer leads into the local answer, so `done` must copy what it keeps.
        if (done) done(ok ? &answer["data"] : nullptr);
    });
    // Here `done` runs before the function returns, so before the caller holds any request.
    if (!sent->Send()) {
        if (done) done(nullptr);
        return nullptr;
    }
    return request;
}

}  // namespace platform::services
