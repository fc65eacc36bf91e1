// The WebSocket client of the socket channel: one connection (ws or wss) run on the client's own thread.
//
//   platform::WebSocketClient client;
//   client.OnMessage([&](std::string bytes) { std::lock_guard lock(mutex); queue.push_back(std::move(bytes)); });
//   client.OnError([&](std::string text) { std::lock_guard lock(mutex); errors.push_back(std::move(text)); });
//   client.Connect("wss://host/socket.io/?EIO=4&transport=websocket&sid=...");
//   ... once client.IsConnected(): client.Send("2probe"); ... client.Close();
//
// Notifications are raised on the client's thread, never on the caller's: OnOpen when the connection is
// open, OnMessage with the raw bytes of each text message, OnError with a description of each failure,
// OnDropped with a description of each received message that is not passed on (a binary one; the
// connection goes on), and OnClose once at the end of every connection (also one that never opened, or
// failed). Handlers must
// be set before Connect and must not destroy the client; they should only hand their data over (a queue
// under a lock) and return. An owner destroys the client before what its handlers use (declare it after
// those members), and not while holding a lock that a handler takes: destruction waits for a running
// handler.
//
// TLS: certificates and host names are verified (with SNI for host names), TLS 1.2 only unless
// SetTlsProtocols allows 1.3 too; SetCaFile trusts one more authority besides the system's (tests).
//
// Failures are reported, never thrown: an address or header that cannot be used, a failed connect, TLS
// handshake or upgrade, a lost connection, and a message over the size limit (the connection ends). A
// binary message is no failure: it is dropped with OnDropped. Destroying the client closes the connection
// (a close frame, given at most a second), ends its thread and raises no more notifications.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace platform {

class WebSocketClient {
  public:
    using Headers = std::vector<std::pair<std::string, std::string>>;

    // The TLS versions a connection may use, as a set of these values (the values of the common
    // protocol-set enumerations, so a caller's set can be passed on as it is).
    static constexpr int32_t kTls12 = 3072;
    static constexpr int32_t kTls13 = 12288;

    // Close codes that OnClose reports when the peer gave none.
    static constexpr int kCloseNoStatus = 1005;  // a close frame without a code
    static constexpr int kCloseAbnormal = 1006;  // no close frame: failed, cut or refused

    static constexpr size_t kDefaultMaxMessageBytes = size_t{16} << 20;

    WebSocketClient();
    ~WebSocketClient();
    WebSocketClient(const WebSocketClient&) = delete;
    WebSocketClient& operator=(const WebSocketClient&) = delete;

    // settings (before Connect)
    // Trusts the authorities of this PEM file besides the system's; "" trusts only the system's.
    void SetCaFile(std::string path);
    // The allowed TLS versions: kTls12, kTls13 or both; other bits are ignored. Default: kTls12.
    void SetTlsProtocols(int32_t protocols);
    // A received message longer than this ends the connection with an error.
    void SetMaxMessageBytes(size_t bytes);

    // notifications (before Connect; raised on the client's thread)
    void OnOpen(std::function<void()> handler);
    void OnMessage(std::function<void(std::string)> handler);
    void OnError(std::function<void(std::string)> handler);
    void OnDropped(std::function<void(std::string)> handler);
    void OnClose(std::function<void(int code, std::string reason)> handler);

    // connection
    // Starts connecting to a ws:// or wss:// address with these extra request headers. A client connects
    // once: false when it was used before (nothing else happens), and false when the address or a header
    // cannot be used (then OnError and OnClose follow). True when the attempt started.
    bool Connect(const std::string& url, const Headers& headers = {});
    // Queues one text frame; false when the connection is not open.
    bool Send(std::string text);
    // Closes the connection after the frames already queued are sent (a close frame, then the peer's
    // answer); ends a connection that is still being made at once. OnClose follows.
    void Close();
    // The connection is open: upgraded, and neither closing nor closed.
    bool IsConnected() const;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace platform
