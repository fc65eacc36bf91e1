// socket_io::SocketManager: makes and remakes the connections of the sockets. It keeps a queue of
// connection requests, runs one attempt at a time (SocketInitializer, on the same object) within TimeOut,
// raises the sockets' life-cycle callbacks from each attempt's outcome, and queues a reconnection
// ReconnectionDelay ahead after each failed reconnection, without limit. A failed first connection is not
// retried.
//
// Due times count on the real time since start-up, so a change of the device's clock neither holds
// requests back nor lets them through early.
#pragma once

#include <cstdint>
#include <exception>
#include <map>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/rx/Subscription.h"

namespace socket_io {

class Socket;
class SocketInitializer;
class WebSocketTrigger;

class SocketManager : public platform::Component {
  public:
    struct ConnectRequest {
        platform::Ref<Socket> socket;
        bool reconnection = false;
        int32_t attempt = 0;
        double due = 0;  // real time since start-up from which it may start
    };

    // ---- fields ----
    StringEvent _OnReceiveSocketError;  // each transport error text

    // ---- settings (assigned at creation) ----
    int32_t TimeOut() const { return TimeOut_; }
    void TimeOut(int32_t milliseconds) { TimeOut_ = milliseconds; }
    bool Reconnection() const { return Reconnection_; }
    void Reconnection(bool value) { Reconnection_ = value; }
    int32_t ReconnectionAttempts() const { return ReconnectionAttempts_; }
    void ReconnectionAttempts(int32_t value) { ReconnectionAttempts_ = value; }
    int32_t ReconnectionDelay() const { return ReconnectionDelay_; }
    void ReconnectionDelay(int32_t milliseconds) { ReconnectionDelay_ = milliseconds; }

    // ---- requests ----
    void Connect(Socket* socket);
    // Nothing when the socket already has a queued request; else a request due ReconnectionDelay from now,
    // and the socket's OnReconnectAttempt.
    void Reconnect(Socket* socket, int32_t attempt);
    const std::vector<ConnectRequest>& PendingRequests() const { return _connectRequests; }
    bool IsRunning() const { return running_; }

    // ---- transports ----
    // False (nothing changes) when a live transport is registered under the address already; a destroyed
    // one's entry is replaced.
    bool RegisterWebSocketTrigger(const std::string& baseUrl, WebSocketTrigger* trigger);
    WebSocketTrigger* GetWebSocketTrigger(const std::string& url) const;
    void CleanWebSocketTrigger() { _webSocketTriggers.clear(); }
    Socket* GetSocket(const std::string& url) const;

    // ---- the rest ----
    void ReceiveSocketError(const std::string& text) { _OnReceiveSocketError.Invoke(text); }
    void SetGlixToken(const std::string& token);
    SocketInitializer* Initializer();

  protected:
    void Awake() override;
    void Update() override;
    void OnDestroy() override;

  private:
    void StartAttempt(ConnectRequest request);
    void Completed(const ConnectRequest& request);
    void Failed(const ConnectRequest& request, std::exception_ptr error);
    void Idle();

    int32_t TimeOut_ = 20000;
    bool Reconnection_ = true;
    int32_t ReconnectionAttempts_ = 2147483647;  // not a bound
    int32_t ReconnectionDelay_ = 1000;
    platform::Ref<SocketInitializer> _socketInit;
    std::vector<ConnectRequest> _connectRequests;
    std::map<std::string, platform::Ref<WebSocketTrigger>> _webSocketTriggers;
    platform::Subscription _cancelConnectRequest;
    bool running_ = false;
    uint64_t attemptSerial_ = 0;  // tells the current attempt's outcome from a late one's
};

}  // namespace socket_io
