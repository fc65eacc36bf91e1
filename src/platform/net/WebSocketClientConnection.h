// Internal to the WebSocket client: what the caller's thread and the client's thread share, and one
// connection as the client drives it. The connection's two kinds (plain TCP, TLS on TCP) are made in
// separate files (see WebSocketClientStream.h), so that they compile in parallel.
#pragma once

#include <atomic>
#include <boost/asio/io_context.hpp>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

#include "platform/net/WebSocketClient.h"
#include "platform/net/WebSocketUrl.h"

namespace platform::websocket_client {

constexpr auto kConnectTimeout = std::chrono::seconds(10);  // TCP connect, TLS handshake, upgrade each
constexpr auto kCloseTimeout = std::chrono::seconds(10);    // the peer's answer to a close frame
constexpr auto kShutdownGrace = std::chrono::seconds(1);    // the same for a client being destroyed

enum class State { Idle, Connecting, Open, Closing, Closed };

struct Handlers {
    std::function<void()> onOpen;
    std::function<void(std::string)> onMessage;
    std::function<void(std::string)> onError;
    std::function<void(std::string)> onDropped;
    std::function<void(int, std::string)> onClose;
};

// What the caller's thread and the client's thread share: the state that IsConnected reads, and the
// handlers, which the destructor silences before it waits for the thread.
struct Shared {
    std::atomic<State> state{State::Idle};
    Handlers handlers;
    std::mutex notifyMutex;  // held while a handler runs, so that silencing waits for it
    bool silenced = false;

    template <class F>
    void Notify(F&& call) {
        std::lock_guard<std::mutex> lock(notifyMutex);
        if (silenced) return;
        try {
            call(handlers);
        } catch (...) {
            // A handler's failure must not end the client's thread; the handler reports its own faults.
        }
    }
    void Open() {
        Notify([](Handlers& h) {
            if (h.onOpen) h.onOpen();
        });
    }
    void Message(std::string bytes) {
        Notify([&](Handlers& h) {
            if (h.onMessage) h.onMessage(std::move(bytes));
        });
    }
    void Error(std::string text) {
        Notify([&](Handlers& h) {
            if (h.onError) h.onError(std::move(text));
        });
    }
    void Dropped(std::string text) {
        Notify([&](Handlers& h) {
            if (h.onDropped) h.onDropped(std::move(text));
        });
    }
    void Closed(int code, std::string reason) {
        Notify([&](Handlers& h) {
            if (h.onClose) h.onClose(code, std::move(reason));
        });
    }
    void Silence() {
        std::lock_guard<std::mutex> lock(notifyMutex);
        silenced = true;
    }
};

// One connection, run entirely on the client's thread. The two kinds differ only in the layer under the
// WebSocket: TCP, or TLS on TCP.
class Connection {
  public:
    virtual ~Connection() = default;
    virtual void Start() = 0;
    virtual void Write(std::string text) = 0;
    virtual void RequestClose() = 0;
    // The client is being destroyed: an open connection gets a short close handshake, anything else ends.
    virtual void Shutdown() = 0;
};

// A connection over TCP to a ws:// address.
std::unique_ptr<Connection> MakePlainConnection(boost::asio::io_context& ioc, std::shared_ptr<Shared> shared,
                                                WebSocketUrl url, WebSocketClient::Headers headers,
                                                size_t maxMessageBytes);
// A connection over TLS to a wss:// address, verified against the system's authorities and `caFile`
// (when not empty), with the allowed TLS versions of `protocols`; null with `*error` set when the TLS
// settings cannot be made.
std::unique_ptr<Connection> MakeSecureConnection(boost::asio::io_context& ioc, std::shared_ptr<Shared> shared,
                                                 WebSocketUrl url, WebSocketClient::Headers headers,
                                                 size_t maxMessageBytes, const std::string& caFile, int32_t protocols,
                                                 std::string* error);

}  // namespace platform::websocket_client
