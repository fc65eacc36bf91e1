// socket_io::SocketInitializer: one connection attempt of a socket: the Engine.IO version 4 handshake over
// HTTP long-polling with the account token as bearer, which yields the session id, then the WebSocket
// with that id, the probe ("2probe" answered "3probe") and the upgrade ("5"), a "40/nsp" for a named
// namespace, and the socket's subscription to its transport's receive stream. While the transport's
// connection is live the handshake is skipped; the WebSocket, which carries the bearer too, then opens a
// session of its own.
//
// The bearer token travels in the clear only to a loopback address: a plain http game end point
// elsewhere fails the attempt. An attempt that is cancelled (the manager's time limit) disposes its
// polling request or closes its WebSocket at its next check.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/rx/Observable.h"

namespace socket_io {

class Socket;
class SocketManager;
class WebSocketWrapper;

class SocketInitializer : public platform::Component {
  public:
    using Queries = std::vector<std::pair<std::string, std::string>>;  // in insertion order

    // The handshake answer; only the session id is used.
    struct PollingUrlAnswer {
        std::string sid;
        int32_t pingInterval = 0;
        int32_t pingTimeout = 0;
    };

    // ---- fields ----
    platform::Ref<Socket> SocketRef;  // the socket of the running attempt
    bool Reconnection = false;
    int32_t ReconnectionAttempts = 0;
    std::string GlixToken;  // stored by SocketManager::SetGlixToken; the handshake reads the account token

    // ---- addresses of the running attempt ----
    std::string BaseUrl() const;
    std::string PollingUrl() const;
    std::string WebSocketUrl() const;

    // ---- the attempt ----
    // Prepares one attempt: delivers the socket once, then completes; or fails.
    platform::Observable<Socket*> InitAsObservable(Socket* socket, bool reconnection, int32_t attempt);
    void CleanUp();

    // Makes the WebSocket connection of an attempt; empty (the default) makes the platform client's.
    // Tests put a stand-in here, as they install an HTTP backend.
    static inline std::function<std::unique_ptr<WebSocketWrapper>(const std::string& url)> WebSocketFactory;

    // ---- helpers, shared with the tests ----
    // "scheme://authority" of an address; "" when it is none.
    static std::string BaseUrlOf(const std::string& url);
    // The query items of an address: each run between "?" and "&" split at its first "=" (an item
    // without one is a key with an empty value; a repeated key keeps its first place and takes the
    // later value).
    static Queries QueriesOf(const std::string& url);
    static void SetQuery(Queries& queries, const std::string& key, const std::string& value);
    static std::string Compose(const std::string& base, const Queries& queries);
    // The http(s) base turned into ws(s); "" for other schemes.
    static std::string WebSocketBase(const std::string& base);
    // Reads the session id from a handshake answer ("0{...}"); "" without "{" or a usable object.
    static PollingUrlAnswer ParsePollingAnswer(const std::string& text);

  private:
    SocketManager* Manager();

    platform::Ref<SocketManager> _socketManager;
    Queries _urlQueries;
};

}  // namespace socket_io
