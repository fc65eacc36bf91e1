// socket_io::WebSocketTrigger: the transport of one game server (one per base address): it owns the
// current WebSocketWrapper, drains it every frame, hands the received texts to the receive stream that
// the sockets under it subscribe to, answers the upgrade probe's "3probe" and the pong "3" itself, sends
// the keep-alive "2" every 10 s, and turns transport errors into OnDisconnect calls and reconnection
// requests.
//
// Its scene object "WebSocket - <base address>" sits under the connection manager's object; the
// objects of the sockets that use this server sit under it.
//
// Every frame: the notes of messages the client dropped (binary ones) go to the warning log and change
// nothing else; one error text is taken; when there is one it is logged, the disconnect check runs,
// reconnections are queued (when the manager allows them) and the manager's error event is raised; then,
// while connected, every received text is handed on.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "net/socket/WebSocketWrapper.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/rx/Subject.h"
#include "platform/rx/Subscription.h"

namespace socket_io {

class Socket;
class SocketManager;

class WebSocketTrigger : public platform::Component {
  public:
    static constexpr double kPingIntervalSeconds = 10.0;

    // ---- fields ----
    float _PingPongWaitTime = 2.0f;  // not enforced: a missing pong is not detected here
    float _SendPingTime = 0.0f;      // real time since start-up of the last ping
    bool _PingPongCheck = false;     // a ping is waiting for its "3"
    std::string LastWebSocketError;  // the error text taken in this frame
    bool IsProbed = false;           // the server answered the upgrade probe
    bool IsUpgraded = false;         // the upgrade packet was sent

    // ---- the connection ----
    WebSocketWrapper* WebSocket() const { return webSocket_.get(); }
    // Makes `wrapper` the current connection; one held before is closed (and its thread ended).
    void SetWebSocket(std::unique_ptr<WebSocketWrapper> wrapper);
    bool IsConnected() const { return webSocket_ && webSocket_->IsConnected(); }

    // The connection manager among the parents, looked up once.
    SocketManager* GetSocketManager();

    // The sockets under this transport.
    std::vector<Socket*> Sockets() const;

    // ---- the receive stream ----
    // Starts the ping when it is not running and makes the stream on first use.
    platform::Observable<std::string> OnRecvAsObservable();
    bool HasRecvStream() const { return static_cast<bool>(_onRecv); }

    // ---- the per-frame steps, and the ways the connection ends ----
    void ReceiveWebSocketData();
    // Replaces every "42[" of a received text with "[", left to right.
    static void RewriteEventFrames(std::string& text);
    void CheckAndHandleWebSocketDisconnect();
    // With a receive stream: cancels it and tells every socket OnDisconnect.
    void Disconnect();
    // Stops the ping, drops the stream's subscribers without a completion and clears the flags.
    void CancelOnRecv();
    // Queues a reconnection (attempt 1) of every socket under this transport, when the manager allows it.
    void CheckReconnect();
    // Cancels the stream, closes the connection and tells every socket OnDisconnect.
    void ForceToCloseWebSocket();
    // A lost connection, for testing: ForceToCloseWebSocket, then CheckReconnect.
    void TestDisconet();

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void StartPing();
    void NotifyDisconnect();

    platform::Ref<SocketManager> _socketManager;
    bool managerLookedUp_ = false;
    platform::Subscription _cancelPingPong;
    std::unique_ptr<platform::Subject<std::string>> _onRecv;
    std::unique_ptr<WebSocketWrapper> webSocket_;
};

}  // namespace socket_io
