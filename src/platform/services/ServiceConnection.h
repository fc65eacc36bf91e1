// The one connection from the client to the stand-in server that carries what the phone's services push
// to the app: push messages and realtime-database changes. A WebSocket (the platform's WebSocket client) to
// the server's path "/__services/connection"; each message is one JSON object, read with the decoders'
// limits (a message they refuse is logged and dropped; the connection goes on). Messages are handled on
// the main thread, in the frame loop: {"kind": "push", "message": {...}} goes to the push-messaging
// stand-in, {"kind": "database", ...} to the realtime-database stand-in.
//
//   ServiceConnection& connection = ServiceConnection::Current();
//   connection.Connect("http://127.0.0.1:41234");   // or a ws:// address of the path
//   connection.Subscribe("listen 3", {{"op", "listen"}, {"id", 3}, ...});   // sent now and at every reopening
//   int gap = connection.AddGapListener([] { ... events may have been missed ... });
//   connection.Unsubscribe("listen 3", {{"op", "unlisten"}, {"id", 3}});
//
// One per engine. A connection that closes (or never opens) is made again after a delay that starts at
// kFirstRetrySeconds and doubles with each attempt that fails, up to kMaxRetrySeconds; an opened connection
// starts the delays over. What the server knew of the client is gone with the old connection, so each new
// one sends every standing subscription again; the warning log says why a connection closed.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Json.h"

namespace platform {
class WebSocketClient;
}

namespace platform::services {

class MainThreadQueue;

class ServiceConnection {
  public:
    static constexpr double kFirstRetrySeconds = 1.0;
    static constexpr double kMaxRetrySeconds = 30.0;

    ServiceConnection();
    ~ServiceConnection();
    ServiceConnection(const ServiceConnection&) = delete;
    ServiceConnection& operator=(const ServiceConnection&) = delete;

    static ServiceConnection& Current();

    // The connection address of a server base ("http://host:port" or "https://...") or of a ws:// or wss://
    // address (taken as it is when it has a path, else the path is added); "" when it is neither.
    static std::string AddressOf(const std::string& serverOrAddress);

    // ---- the connection ----
    // Starts connecting, and keeps the connection from then on; false when this connection was asked to
    // connect before or the address is unusable.
    bool Connect(const std::string& serverOrAddress);
    // The connection was asked for: open, being made, or waiting to be made again.
    bool active() const { return started_; }
    bool open() const { return open_; }
    // A connection closed (or failed) and none has opened since: what the server sent meanwhile is lost.
    bool lost() const { return lost_; }
    const std::string& address() const { return address_; }
    // How many connections were made after the first one.
    int reconnects() const { return reconnects_; }
    // The delay before the next attempt once the current one ends without opening.
    double retrySeconds() const { return retrySeconds_; }

    // ---- what the client sends ----
    // A standing message under `key` (a listener's subscription): sent now when open, else once open, and
    // again on every later connection. A key given again replaces its message.
    void Subscribe(const std::string& key, const Json& message);
    // Forgets the standing message of `key` and sends `message` (the unsubscription) when open; a closed
    // connection took the subscription with it, so nothing is sent then.
    void Unsubscribe(const std::string& key, const Json& message);

    // ---- gaps ----
    // Called on the main thread when a connection closes or an attempt fails while none was lost before:
    // from then until a connection opens again, nothing the server sends arrives. Ids are positive.
    int AddGapListener(std::function<void()> listener);
    void RemoveGapListener(int id);

    // How many server messages were handled so far.
    int handled() const { return handled_; }

  private:
    struct Alive {};
    void Open();
    void OnOpen();
    void OnText(const std::string& text);
    void OnClosed(int code, const std::string& reason);
    void SendNow(const Json& message);

    std::string address_;
    bool started_ = false;
    bool open_ = false;
    bool lost_ = false;
    int reconnects_ = 0;
    double retrySeconds_ = kFirstRetrySeconds;
    int handled_ = 0;
    std::vector<std::pair<std::string, Json>> subscriptions_;  // in the order they were first made
    std::vector<std::pair<int, std::function<void()>>> gapListeners_;
    int nextGapListener_ = 1;
    std::shared_ptr<Alive> alive_ = std::make_shared<Alive>();
    std::unique_ptr<WebSocketClient> client_;  // last: its thread ends before the rest goes
};

}  // namespace platform::services
