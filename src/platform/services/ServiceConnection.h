// The one connection from the client to the stand-in server that carries what the phone's services push
// to the app: push messages and realtime-database changes. A WebSocket (the platform's WebSocket client) to
// the server's path "/__services/connection"; each message is one JSON object. Messages are handled on the
// main thread, in the frame loop: {"kind": "push", "message": {...}} goes to the push-messaging stand-in,
// {"kind": "database", ...} to the realtime-database stand-in. What the client sends (listens, topic
// subscriptions) is queued until the connection is open.
//
//   ServiceConnection::Current().Connect("http://127.0.0.1:41234");   // or a ws:// address of the path
//
// One per engine. A connection that closes is not made again; the warning log says why it closed.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/data/Json.h"

namespace platform {
class WebSocketClient;
}

namespace platform::services {

class MainThreadQueue;

class ServiceConnection {
  public:
    ServiceConnection();
    ~ServiceConnection();
    ServiceConnection(const ServiceConnection&) = delete;
    ServiceConnection& operator=(const ServiceConnection&) = delete;

    static ServiceConnection& Current();

    // The connection address of a server base ("http://host:port" or "https://...") or of a ws:// or wss://
    // address (taken as it is when it has a path, else the path is added); "" when it is neither.
    static std::string AddressOf(const std::string& serverOrAddress);

    // Starts connecting; false when this connection was asked to connect before or the address is unusable.
    bool Connect(const std::string& serverOrAddress);
    // The connection was asked for and has not closed.
    bool active() const { return started_ && !closed_; }
    bool open() const { return open_; }
    const std::string& address() const { return address_; }
    // Sends at once when open, else when it opens; dropped once the connection has closed.
    void Send(const Json& message);
    // How many server messages were handled so far.
    int handled() const { return handled_; }

  private:
    struct Alive {};
    void OnOpen();
    void OnText(const std::string& text);
    void OnClosed(int code, const std::string& reason);

    std::string address_;
    bool started_ = false;
    bool open_ = false;
    bool closed_ = false;
    int handled_ = 0;
    std::vector<std::string> outbox_;
    std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();
    std::unique_ptr<WebSocketClient> client_;  // last: its thread ends before the rest goes
};

}  // namespace platform::services
