// socket_io::WebSocketWrapper: one WebSocket connection of the socket channel. The client's own thread
// only appends what it reports (raw message bytes, error texts, notes of dropped messages) to queues under
// one lock; the main thread takes them out once per frame (Recv, GetLastError, TakeDropped) and decodes
// them there.
//
//   auto ws = std::make_unique<WebSocketWrapper>("wss://host/socket.io/?EIO=4&transport=websocket&sid=x");
//   ws->SetRequestHeaders({{"Authorization", "Bearer ..."}});   // optional, before Connect
//   ws->Connect();                        // later: ws->IsConnected()
//   ws->Send("2probe");
//   for (auto& text : ws->Recv()) ...;    // every message that arrived, oldest first
//   std::string error = ws->GetLastError();   // one error per call, "" when none
//   for (auto& note : ws->TakeDropped()) ...; // messages the client dropped (binary ones); not errors
//
// The connection trusts the authorities that the engine's HTTP client trusts (tests add their own) and
// uses TLS 1.2 only. Destroying the wrapper closes the connection and ends its thread.
#pragma once

#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace platform {
class WebSocketClient;
}

namespace socket_io {

class WebSocketWrapper {
  public:
    explicit WebSocketWrapper(std::string url);
    virtual ~WebSocketWrapper();
    WebSocketWrapper(const WebSocketWrapper&) = delete;
    WebSocketWrapper& operator=(const WebSocketWrapper&) = delete;

    using Headers = std::vector<std::pair<std::string, std::string>>;

    const std::string& Url() const { return Url_; }
    // Extra headers of the upgrade request (the account's bearer token), set before Connect.
    void SetRequestHeaders(Headers headers) { _requestHeaders = std::move(headers); }
    const Headers& RequestHeaders() const { return _requestHeaders; }

    // ---- connection (main thread) ----
    void Connect() { ConnectInternal(Url_); }
    void Send(const std::string& text) { SendInternal(text); }
    void Close() { CloseInternal(); }
    bool IsConnected() const { return IsConnectedInternal(); }

    // ---- what arrived (main thread) ----
    // Every queued message as text, oldest first; empty when none.
    std::vector<std::string> Recv() { return RecvInternal(); }
    // The oldest queued error text, or "".
    std::string GetLastError() { return ErrorInternal(); }
    // Every queued note of a dropped message, oldest first; the connection went on after each.
    std::vector<std::string> TakeDropped();

    // ---- the client thread's handlers: queue only ----
    void EnqueueMessage(std::string bytes);
    void EnqueueError(std::string text);
    void EnqueueDropped(std::string text);

  protected:
    // The client's side; a test double replaces these four.
    virtual void ConnectInternal(const std::string& url);
    virtual void SendInternal(const std::string& text);
    virtual void CloseInternal();
    virtual bool IsConnectedInternal() const;

    std::vector<std::string> RecvInternal();
    std::string ErrorInternal();

  private:
    std::string Url_;
    Headers _requestHeaders;
    std::deque<std::string> _messages;
    std::deque<std::string> _errors;
    std::deque<std::string> _dropped;
    std::mutex _recvLock;
    // Last, so that it goes first: its destruction ends the thread whose handlers use the queues.
    std::unique_ptr<platform::WebSocketClient> _webSocket;
};

}  // namespace socket_io
