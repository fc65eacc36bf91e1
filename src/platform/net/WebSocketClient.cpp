/*
 * Drives one WebSocket connection from the caller's side, with the network work on a thread of its
 * own. Connect checks the address and headers, builds a plain or secure Connection, posts its
 * Start and launches the thread. Send and Close only post further work to the same io_context, so
 * a started connection is worked on by that thread alone. The two sides share the atomic state and
 * the handlers in Shared.
 */
#include "platform/net/WebSocketClient.h"

#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>
#include <cctype>
#include <optional>
#include <string_view>
#include <thread>

#include "platform/net/HttpHeaders.h"
#include "platform/net/WebSocketClientConnection.h"
#include "platform/net/WebSocketUrl.h"

namespace platform {

namespace {

using websocket_client::Connection;
using websocket_client::Shared;
using websocket_client::State;
namespace net = boost::asio;

// Upgrade sets the caller's headers with request.set, which replaces a field of the same name, so
// the fields of the handshake itself must be kept out of the list. The name is lowered first:
// "Sec-WebSocket-Key" becomes "sec-websocket-key" and matches the prefix.
bool IsReservedHeader(std::string_view name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "host" || lower == "upgrade" || lower == "connection" || lower == "content-length" ||
           lower == "transfer-encoding" || lower.rfind("sec-websocket-", 0) == 0;
}

}  // namespace

struct WebSocketClient::Impl {
    std::string caFile;
    int32_t tlsProtocols = kTls12;
    size_t maxMessageBytes = kDefaultMaxMessageBytes;
    std::shared_ptr<Shared> shared = std::make_shared<Shared>();
    bool used = false;

    net::io_context ioc{1};
    std::unique_ptr<Connection> connection;  // after the context, so that it goes first
    std::thread thread;

    // Runs the context on the client's thread until the connection has ended.
    void Run() {
        thread = std::thread([this] { ioc.run(); });
    }

    // A refused attempt still ends the way every attempt does, on the client's thread.
    bool Refuse(std::string reason) {
        shared->state = State::Closed;
        net::post(ioc, [shared = shared, reason = std::move(reason)] {
            shared->Error("WebSocket connect failed: " + reason);
            shared->Closed(kCloseAbnormal, "");
        });
        // run() returns as soon as the context has no work, so the notifications are posted before
        // the thread starts.
        Run();
        return false;
    }

    ~Impl() {
        // Silencing comes first: it waits for a running handler and keeps the shutdown from
        // raising more. The thread must be joined before the members go, since its posted calls
        // use the connection through a bare pointer and destroying a joinable std::thread
        // terminates the process.
        shared->Silence();
        if (thread.joinable()) {
            if (connection) net::post(ioc, [c = connection.get()] { c->Shutdown(); });
            thread.join();
        }
    }
};

WebSocketClient::WebSocketClient() : impl_(std::make_unique<Impl>()) {}

WebSocketClient::~WebSocketClient() = default;

void WebSocketClient::SetCaFile(std::string path) {
    impl_->caFile = std::move(path);
}

void WebSocketClient::SetTlsProtocols(int32_t protocols) {
    impl_->tlsProtocols = protocols;
}

void WebSocketClient::SetMaxMessageBytes(size_t bytes) {
    // Beast takes a message maximum of 0 as no limit, so 0 becomes 1 byte instead.
    impl_->maxMessageBytes = bytes == 0 ? 1 : bytes;
}

void WebSocketClient::OnOpen(std::function<void()> handler) {
    // The client's thread reads the handlers under a lock that the setters do not take, so they
    // are fixed from the first Connect on, even a refused one, and a later call is ignored.
    if (!impl_->used) impl_->shared->handlers.onOpen = std::move(handler);
}

void WebSocketClient::OnMessage(std::function<void(std::string)> handler) {
    if (!impl_->used) impl_->shared->handlers.onMessage = std::move(handler);
}

void WebSocketClient::OnError(std::function<void(std::string)> handler) {
    if (!impl_->used) impl_->shared->handlers.onError = std::move(handler);
}

void WebSocketClient::OnDropped(std::function<void(std::string)> handler) {
    if (!impl_->used) impl_->shared->handlers.onDropped = std::move(handler);
}

void WebSocketClient::OnClose(std::function<void(int code, std::string reason)> handler) {
    if (!impl_->used) impl_->shared->handlers.onClose = std::move(handler);
}

bool WebSocketClient::Connect(const std::string& url, const Headers& headers) {
    Impl& impl = *impl_;
    if (impl.used) return false;
    impl.used = true;

    std::string error;
    std::optional<WebSocketUrl> address = WebSocketUrl::Parse(url, &error);
    if (!address) return impl.Refuse(error);
    for (const auto& [name, value] : headers) {
        if (!IsValidHeaderName(name) || !IsValidHeaderValue(value)) return impl.Refuse("a header is malformed");
        if (IsReservedHeader(name)) return impl.Refuse("the header " + name + " is set by the client itself");
    }

    // Set before the thread runs, so that a Close right after Connect finds an attempt to end.
    impl.shared->state = State::Connecting;
    if (address->secure) {
        try {
            impl.connection =
                websocket_client::MakeSecureConnection(impl.ioc, impl.shared, std::move(*address), headers,
                                                       impl.maxMessageBytes, impl.caFile, impl.tlsProtocols, &error);
        } catch (const std::exception& e) {
            error = std::string("TLS setup failed: ") + e.what();
        }
        if (!impl.connection) return impl.Refuse(error);
    } else {
        impl.connection = websocket_client::MakePlainConnection(impl.ioc, impl.shared, std::move(*address), headers,
                                                                impl.maxMessageBytes);
    }
    net::post(impl.ioc, [c = impl.connection.get()] { c->Start(); });
    impl.Run();
    return true;
}

bool WebSocketClient::Send(std::string text) {
    if (impl_->shared->state != State::Open) return false;
    net::post(impl_->ioc,
              [c = impl_->connection.get(), text = std::move(text)]() mutable { c->Write(std::move(text)); });
    return true;
}

void WebSocketClient::Close() {
    Impl& impl = *impl_;
    if (!impl.connection) return;
    State state = impl.shared->state;
    // A failed exchange, also a spurious one, reloads state and the loop tests it again. On
    // success state keeps the old value, so after the loop Connecting or Open means that this call
    // made the change; a second Close finds Closing and posts nothing.
    while ((state == State::Connecting || state == State::Open) &&
           !impl.shared->state.compare_exchange_weak(state, State::Closing)) {
    }
    if (state != State::Connecting && state != State::Open) return;
    net::post(impl.ioc, [c = impl.connection.get()] { c->RequestClose(); });
}

bool WebSocketClient::IsConnected() const {
    return impl_->shared->state == State::Open;
}

}  // namespace platform
