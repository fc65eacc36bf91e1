// The stand-in server as the local stand-ins of server-checked services reach it: the store issues purchase
// tokens there and the social network its access tokens, so that the server's own paths can check them
// later. Requests use the server's API frame (a MessagePack string of JSON text; an answer map whose
// "data" is read) through the engine's HTTP client, on the main thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/data/Json.h"

namespace platform {
class HttpRequest;
}

namespace platform::services {

// `base` ("http://127.0.0.1:PORT", with or without a trailing "/") followed by `path`.
std::string StandInServerPath(std::string base, std::string_view path);

// The stand-in server to use: `chosen` when set, else the gate address ("" when neither is set: the
// stand-in then works alone).
std::string StandInServerBase(const std::string& chosen);

// POSTs `body` to `path`; `done` gets the answer's "data" object, or null when the exchange failed or the
// answer's code is not "200". The caller keeps the request alive until it is done.
std::unique_ptr<HttpRequest> PostToStandInServer(const std::string& base, std::string_view path, const Json& body,
                                                 std::function<void(const Json* data)> done);

}  // namespace platform::services
