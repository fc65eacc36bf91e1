// socket_io::Socket: one socket.io connection as the rest of the system sees it. It keeps the event
// handlers (one per name) and the life-cycle callbacks, writes event frames, and decodes and dispatches
// the texts that its transport (the WebSocketTrigger on its parent object) receives. The connection
// itself is made and remade by the SocketManager.
//
//   SocketData made = Socket::Create(url, managerTransform, true);
//   Socket* socket = made._socket;
//   socket->On("ms", [](const std::string& body) { ... });      // body: "\"ms\",\"<Base64>\"]"
//   socket->On(SystemEvents::connect, [] { ... });
//   socket->Connect(url);                                       // queued with the manager
//   socket->Emit("fire", base64Text);                           // 42["fire","<Base64>"]
//
// Odd frames never stop the frame: a frame that cannot be decoded, an event without data, an ACK whose id
// has no callback and a handler that fails are logged and dropped.
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <map>
#include <string>

#include "net/socket/Packet.h"
#include "net/socket/SystemEvents.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Transform;
}

namespace socket_io {

class Socket;
class SocketManager;
class WebSocketTrigger;

struct SocketData {
    Socket* _socket = nullptr;
    bool _inNew = false;  // made by Create
};

class Socket : public platform::Component {
  public:
    using Action = std::function<void()>;
    using IntAction = std::function<void(int32_t)>;
    using ErrorAction = std::function<void(std::exception_ptr)>;
    using Handler = std::function<void(const std::string&)>;

    // ---- creation ----
    // Makes "socket.io - <url>" under the SocketManager found on `transform` or below it, and sets the
    // manager's Reconnection. With no manager nothing is made (_socket null).
    static SocketData Create(const std::string& url, platform::Transform* transform, bool isReconnection);

    // ---- connection ----
    // Queues a first connection of `socket`, or of the first Socket under the manager's object. The
    // address is the one given to Create.
    void Connect(const std::string& url);
    void Connect(const std::string& url, Socket* socket);
    // Ends the socket together with its transport (see the source for a socket still connecting).
    static void Disconnect(Socket* socket);

    // ---- handlers and callbacks ----
    void On(const std::string& eventName, Handler callback);
    void On(const std::string& eventName, Action callback);
    void On(const std::string& eventName, IntAction callback);
    void On(const std::string& eventName, ErrorAction callback);
    void On(SystemEvents ev, Action callback);
    void On(SystemEvents ev, IntAction callback);
    void On(SystemEvents ev, ErrorAction callback);
    void Off(const std::string& eventName);
    void Off(SystemEvents ev);
    bool HasHandler(const std::string& eventName) const { return _handlers.count(eventName) > 0; }

    // ---- sending ----
    void Emit(const std::string& eventName) { Emit(eventName, std::string()); }
    void Emit(const std::string& eventName, const std::string& data, Handler ack = {});
    void EmitJson(const std::string& eventName, const std::string& jsonData, Handler ack = {});

    // ---- receiving ----
    void OnRecvWebSocketPacket(const std::string& text);
    void DispatchPacket(const Packet& packet);

    // ---- state ----
    SocketManager* GetSocketManager() const { return SocketManager_.get(); }
    void SetSocketManager(SocketManager* manager) { SocketManager_ = manager; }
    const std::string& Url() const { return Url_; }
    void SetUrl(std::string url) { Url_ = std::move(url); }
    // The absolute path of the address, "/" without one.
    std::string Namespace() const;
    bool HasNamespace() const { return Namespace() != "/"; }
    // Upgraded and connected on its transport.
    bool IsConnected();
    // The WebSocketTrigger on the parent object, looked up while there is a parent and kept from then on.
    WebSocketTrigger* Transport();

    // ---- the callbacks, read by the manager and the transport ----
    const Action& OnConnect() const { return OnConnect_; }
    const Action& OnConnectTimeOut() const { return OnConnectTimeOut_; }
    const Action& OnReconnectAttempt() const { return OnReconnectAttempt_; }
    const Action& OnReconnectFailed() const { return OnReconnectFailed_; }
    const Action& OnDisconnect() const { return OnDisconnect_; }
    const IntAction& OnReconnect() const { return OnReconnect_; }
    const IntAction& OnReconnecting() const { return OnReconnecting_; }
    const ErrorAction& OnConnectError() const { return OnConnectError_; }
    const ErrorAction& OnReconnectError() const { return OnReconnectError_; }

    int32_t _idGenerator = -1;  // the last acknowledgement id handed out

  private:
    void Send(const std::string& eventName, const std::string& body, Handler ack);
    void CallHandler(const std::string& name, const std::string& data);

    platform::Ref<SocketManager> SocketManager_;
    Action OnConnect_, OnConnectTimeOut_, OnReconnectAttempt_, OnReconnectFailed_, OnDisconnect_;
    IntAction OnReconnect_, OnReconnecting_;
    ErrorAction OnConnectError_, OnReconnectError_;
    std::map<int32_t, Handler> _acks;
    std::map<std::string, Handler> _handlers;
    std::string Url_;
    platform::Ref<WebSocketTrigger> _webSocketTrigger;
};

}  // namespace socket_io
