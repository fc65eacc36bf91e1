#include "platform/net/WebSocketClient.h"

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <atomic>
#include <boost/asio/connect.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <cctype>
#include <chrono>
#include <deque>
#include <mutex>
#include <thread>
#include <type_traits>

#include "platform/net/HttpHeaders.h"
#include "platform/net/WebSocketUrl.h"

namespace platform {

namespace {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

constexpr auto kConnectTimeout = std::chrono::seconds(10);  // TCP connect, TLS handshake, upgrade each
constexpr auto kCloseTimeout = std::chrono::seconds(10);    // the peer's answer to a close frame
constexpr auto kShutdownGrace = std::chrono::seconds(1);    // the same for a client being destroyed

enum class State { Idle, Connecting, Open, Closing, Closed };

struct Handlers {
    std::function<void()> onOpen;
    std::function<void(std::string)> onMessage;
    std::function<void(std::string)> onError;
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

bool IsReservedHeader(std::string_view name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower == "host" || lower == "upgrade" || lower == "connection" || lower == "content-length" ||
           lower == "transfer-encoding" || lower.rfind("sec-websocket-", 0) == 0;
}

std::string Describe(const beast::error_code& ec) {
    if (ec == beast::error::timeout) return "timed out";
    return ec.message();
}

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

template <class NextLayer>
class ConnectionOf final : public Connection {
  public:
    static constexpr bool kSecure = !std::is_same_v<NextLayer, beast::tcp_stream>;

    ConnectionOf(net::io_context& ioc, std::shared_ptr<Shared> shared, WebSocketUrl url,
                 WebSocketClient::Headers headers, size_t maxMessageBytes, std::unique_ptr<ssl::context> tls)
        : shared_(std::move(shared)),
          url_(std::move(url)),
          headers_(std::move(headers)),
          maxMessageBytes_(maxMessageBytes),
          tls_(std::move(tls)),
          resolver_(ioc),
          deadline_(ioc),
          ws_(MakeStream(ioc, tls_.get())) {}

    void Start() override {
        resolver_.async_resolve(
            url_.host, std::to_string(url_.port), tcp::resolver::numeric_service,
            [this](beast::error_code ec, tcp::resolver::results_type results) { OnResolved(ec, std::move(results)); });
    }

    void Write(std::string text) override {
        if (finished_ || closeRequested_) return;
        outbox_.push_back(std::move(text));
        if (!writing_) WriteNext();
    }

    void RequestClose() override {
        if (finished_) return;
        if (!opened_) {
            Abort();
            Finish(WebSocketClient::kCloseAbnormal, "closed before the connection opened");
            return;
        }
        closeRequested_ = true;
        if (!writing_) StartClose();
    }

    void Shutdown() override {
        if (finished_) return;
        if (!opened_) {
            Abort();
            Finish(WebSocketClient::kCloseAbnormal, "");
            return;
        }
        // However far the close has come, the peer gets a second to answer it.
        shuttingDown_ = true;
        RequestClose();
        ArmDeadline(kShutdownGrace, [this] {
            Abort();
            Finish(WebSocketClient::kCloseAbnormal, "");
        });
    }

  private:
    static websocket::stream<NextLayer> MakeStream(net::io_context& ioc, ssl::context* tls) {
        if constexpr (kSecure) {
            return websocket::stream<NextLayer>(ioc, *tls);
        } else {
            (void)tls;
            return websocket::stream<NextLayer>(ioc);
        }
    }

    beast::tcp_stream& Tcp() { return beast::get_lowest_layer(ws_); }

    // ---- connecting ----

    void OnResolved(beast::error_code ec, tcp::resolver::results_type results) {
        if (Stopped()) return;
        if (ec) return FailConnect("name look-up", Describe(ec));
        Tcp().expires_after(kConnectTimeout);
        Tcp().async_connect(results, [this](beast::error_code ec, const tcp::endpoint&) { OnConnected(ec); });
    }

    void OnConnected(beast::error_code ec) {
        if (Stopped()) return;
        if (ec) return FailConnect("TCP connect", Describe(ec));
        if constexpr (kSecure) {
            SSL* ssl = ws_.next_layer().native_handle();
            X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
            X509_VERIFY_PARAM_set_hostflags(param, X509_CHECK_FLAG_NO_PARTIAL_WILDCARDS);
            bool named;
            if (url_.hostIsAddress()) {
                named = X509_VERIFY_PARAM_set1_ip_asc(param, url_.host.c_str()) == 1;
            } else {
                // Server name indication is for host names only, never for address literals.
                named = X509_VERIFY_PARAM_set1_host(param, url_.host.c_str(), 0) == 1 &&
                        SSL_set_tlsext_host_name(ssl, url_.host.c_str()) == 1;
            }
            if (!named) return FailConnect("TLS handshake", "the host cannot be checked against a certificate");
            Tcp().expires_after(kConnectTimeout);
            ws_.next_layer().async_handshake(ssl::stream_base::client, [this](beast::error_code ec) { OnTlsDone(ec); });
        } else {
            Upgrade();
        }
    }

    void OnTlsDone(beast::error_code ec) {
        if (Stopped()) return;
        if (ec) {
            std::string text = Describe(ec);
            if constexpr (kSecure) {
                long verify = SSL_get_verify_result(ws_.next_layer().native_handle());
                if (verify != X509_V_OK) text += " (" + std::string(X509_verify_cert_error_string(verify)) + ")";
            }
            return FailConnect("TLS handshake", text);
        }
        Upgrade();
    }

    void Upgrade() {
        // The stream's own timers would outlive a cancelled connection; the deadline here is cancelled
        // with everything else.
        Tcp().expires_never();
        websocket::stream_base::timeout timeout{};
        timeout.handshake_timeout = websocket::stream_base::none();
        timeout.idle_timeout = websocket::stream_base::none();
        timeout.keep_alive_pings = false;
        ws_.set_option(timeout);
        ArmDeadline(kConnectTimeout, [this] { FailConnect("upgrade", "timed out"); });
        ws_.set_option(websocket::stream_base::decorator([this](websocket::request_type& request) {
            request.set(http::field::user_agent, "glixslots");
            for (const auto& [name, value] : headers_) request.set(name, value);
        }));
        ws_.read_message_max(maxMessageBytes_);
        ws_.async_handshake(response_, url_.hostHeader(), url_.target,
                            [this](beast::error_code ec) { OnUpgraded(ec); });
    }

    void OnUpgraded(beast::error_code ec) {
        if (Stopped()) return;
        if (ec == websocket::error::upgrade_declined) {
            return FailConnect("upgrade", "the server declined it with HTTP " + std::to_string(response_.result_int()));
        }
        if (ec) return FailConnect("upgrade", Describe(ec));
        ++deadlineGeneration_;
        deadline_.cancel();
        opened_ = true;
        State connecting = State::Connecting;
        if (!shared_->state.compare_exchange_strong(connecting, State::Open)) {
            // Close() was called while the upgrade was on its way: close what has just opened, unannounced.
            closeRequested_ = true;
        } else {
            shared_->Open();
        }
        Read();
        if (closeRequested_) StartClose();
    }

    void FailConnect(std::string_view stage, const std::string& text) {
        shared_->Error("WebSocket connect failed: " + std::string(stage) + ": " + text);
        Abort();
        Finish(WebSocketClient::kCloseAbnormal, "");
    }

    // ---- open ----

    void Read() {
        ws_.async_read(buffer_, [this](beast::error_code ec, size_t) { OnRead(ec); });
    }

    void OnRead(beast::error_code ec) {
        if (finished_) return;
        if (ec == websocket::error::closed) return FinishClosed();
        // Once the close frame is out, the close operation reads the answer and reports the end.
        if (ec && closeStarted_ && !aborted_) return;
        if (ec) {
            if (!aborted_) {
                if (ec == websocket::error::message_too_big) {
                    shared_->Error("WebSocket message over the limit of " + std::to_string(maxMessageBytes_) +
                                   " bytes: connection closed");
                } else {
                    shared_->Error("WebSocket connection lost: " + Describe(ec));
                }
            }
            Abort();
            Finish(WebSocketClient::kCloseAbnormal, "");
            return;
        }
        if (ws_.got_text()) {
            shared_->Message(beast::buffers_to_string(buffer_.data()));
        } else {
            shared_->Error("WebSocket binary message of " + std::to_string(buffer_.size()) +
                           " bytes dropped: only text messages are accepted");
        }
        buffer_.consume(buffer_.size());
        Read();
    }

    void WriteNext() {
        writing_ = true;
        ws_.text(true);
        ws_.async_write(net::buffer(outbox_.front()), [this](beast::error_code ec, size_t) { OnWritten(ec); });
    }

    void OnWritten(beast::error_code ec) {
        writing_ = false;
        if (finished_) return;
        if (ec) {
            if (!aborted_) shared_->Error("WebSocket send failed: " + Describe(ec));
            Abort();
            Finish(WebSocketClient::kCloseAbnormal, "");
            return;
        }
        outbox_.pop_front();
        if (!outbox_.empty()) {
            WriteNext();
        } else if (closeRequested_) {
            StartClose();
        }
    }

    // The close frame goes out; the read that is always pending ends with the peer's answer.
    void StartClose() {
        if (closeStarted_ || finished_) return;
        closeStarted_ = true;
        if (!shuttingDown_) {
            ArmDeadline(kCloseTimeout, [this] {
                Abort();
                Finish(WebSocketClient::kCloseAbnormal, "");
            });
        }
        ws_.async_close(websocket::close_code::normal, [this](beast::error_code ec) {
            if (finished_) return;
            if (!ec || ec == websocket::error::closed) return FinishClosed();
            Abort();
            Finish(WebSocketClient::kCloseAbnormal, "");
        });
    }

    // The close handshake is complete: the peer's close frame gives the code.
    void FinishClosed() {
        const websocket::close_reason& reason = ws_.reason();
        int code = reason.code == websocket::close_code::none ? WebSocketClient::kCloseNoStatus
                                                              : static_cast<int>(reason.code);
        std::string text(reason.reason.c_str());
        Abort();
        Finish(code, std::move(text));
    }

    // ---- ending ----

    // Runs `expired` unless the connection has ended or the deadline was moved first.
    template <class F>
    void ArmDeadline(std::chrono::steady_clock::duration after, F expired) {
        uint64_t generation = ++deadlineGeneration_;
        deadline_.expires_after(after);
        deadline_.async_wait([this, expired, generation](beast::error_code ec) {
            if (ec || finished_ || generation != deadlineGeneration_) return;
            expired();
        });
    }

    bool Stopped() {
        if (finished_) return true;
        if (!aborted_) return false;
        Finish(WebSocketClient::kCloseAbnormal, "");
        return true;
    }

    // Cancels whatever is pending; each pending operation then ends with an error that is not reported.
    void Abort() {
        aborted_ = true;
        resolver_.cancel();
        deadline_.cancel();
        Tcp().close();
    }

    void Finish(int code, std::string reason) {
        if (finished_) return;
        finished_ = true;
        shared_->state = State::Closed;
        outbox_.clear();
        shared_->Closed(code, std::move(reason));
    }

    std::shared_ptr<Shared> shared_;
    WebSocketUrl url_;
    WebSocketClient::Headers headers_;
    size_t maxMessageBytes_;
    std::unique_ptr<ssl::context> tls_;  // before the stream, which refers to it
    tcp::resolver resolver_;
    net::steady_timer deadline_;
    uint64_t deadlineGeneration_ = 0;
    websocket::stream<NextLayer> ws_;
    websocket::response_type response_;
    beast::flat_buffer buffer_;
    std::deque<std::string> outbox_;
    bool writing_ = false;
    bool opened_ = false;
    bool closeRequested_ = false;
    bool closeStarted_ = false;
    bool shuttingDown_ = false;
    bool aborted_ = false;
    bool finished_ = false;
};

using PlainConnection = ConnectionOf<beast::tcp_stream>;
using SecureConnection = ConnectionOf<beast::ssl_stream<beast::tcp_stream>>;

// The TLS settings of a secure connection, or the reason they cannot be made.
std::unique_ptr<ssl::context> MakeTlsContext(const std::string& caFile, int32_t protocols, std::string* error) {
    bool tls12 = (protocols & WebSocketClient::kTls12) != 0;
    bool tls13 = (protocols & WebSocketClient::kTls13) != 0;
    if (!tls12 && !tls13) {
        *error = "no TLS version is allowed";
        return nullptr;
    }
    auto context = std::make_unique<ssl::context>(ssl::context::tls_client);
    SSL_CTX_set_min_proto_version(context->native_handle(), tls12 ? TLS1_2_VERSION : TLS1_3_VERSION);
    SSL_CTX_set_max_proto_version(context->native_handle(), tls13 ? TLS1_3_VERSION : TLS1_2_VERSION);
    beast::error_code ec;
    context->set_default_verify_paths(ec);
    if (!caFile.empty()) {
        context->load_verify_file(caFile, ec);
        if (ec) {
            *error = "the CA file cannot be read: " + ec.message();
            return nullptr;
        }
    }
    context->set_verify_mode(ssl::verify_peer);
    return context;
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
        Run();
        return false;
    }

    ~Impl() {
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
    impl_->maxMessageBytes = bytes == 0 ? 1 : bytes;
}

void WebSocketClient::OnOpen(std::function<void()> handler) {
    if (!impl_->used) impl_->shared->handlers.onOpen = std::move(handler);
}

void WebSocketClient::OnMessage(std::function<void(std::string)> handler) {
    if (!impl_->used) impl_->shared->handlers.onMessage = std::move(handler);
}

void WebSocketClient::OnError(std::function<void(std::string)> handler) {
    if (!impl_->used) impl_->shared->handlers.onError = std::move(handler);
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

    impl.shared->state = State::Connecting;
    if (address->secure) {
        std::unique_ptr<ssl::context> tls;
        try {
            tls = MakeTlsContext(impl.caFile, impl.tlsProtocols, &error);
        } catch (const std::exception& e) {
            error = std::string("TLS setup failed: ") + e.what();
        }
        if (!tls) return impl.Refuse(error);
        impl.connection = std::make_unique<SecureConnection>(impl.ioc, impl.shared, std::move(*address), headers,
                                                             impl.maxMessageBytes, std::move(tls));
    } else {
        impl.connection = std::make_unique<PlainConnection>(impl.ioc, impl.shared, std::move(*address), headers,
                                                            impl.maxMessageBytes, nullptr);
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
