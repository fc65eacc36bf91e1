/*
 * Gets the server's script document over HTTP, hands its text to Services::LoadScriptText and
 * reports to the caller whether it was applied.
 */
#include "platform/services/ServiceScriptFetch.h"

#include <memory>

#include "platform/core/Log.h"
#include "platform/net/HttpRequest.h"
#include "platform/services/Services.h"

namespace platform::services {

void FetchServiceScript(const std::string& serverBase, std::function<void(bool applied)> done) {
    // Trailing slashes go, since the path appended below begins with one.
    std::string base = serverBase;
    while (!base.empty() && base.back() == '/') base.pop_back();
    std::shared_ptr<HttpRequest> request = HttpRequest::Get(base + "/__services/script");
    HttpRequest* raw = request.get();
    // The request keeps itself until it ends.
    raw->SetOnDone([request, done = std::move(done)]() mutable {
        bool applied = false;
        if (request->responseCode() == 200) {
            std::string error;
            applied = Services::LoadScriptText(request->downloadedText(), error);
            if (!applied) Log::Warning("service script not applied: " + error);
        } else {
            Log::Warning("service script not fetched: status " + std::to_string(request->responseCode()) + " " +
                         request->error());
        }
        auto finish = std::move(done);
        // This lambda belongs to the request it holds. Dropping the last reference here could
        // destroy the lambda while it runs, so an empty task carries the reference into a later
        // frame.
        Services::After(0, [request = std::move(request)] {});  // released outside its own callback
        if (finish) finish(applied);
    });
    if (!raw->Send()) {
        Log::Warning("service script not fetched: the request could not be sent");
        // Clearing the callback breaks the cycle in which the request holds the lambda and the
        // lambda holds the request.
        raw->SetOnDone({});
    }
}

}  // namespace platform::services
