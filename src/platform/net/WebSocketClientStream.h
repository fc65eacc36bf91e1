// Internal to the WebSocket client: the connection over a given layer under the WebSocket (TCP, or TLS
// on TCP). The members that start asynchronous operations are defined in two parts:
//   WebSocketClientOpening.h   connecting: look-up, TCP connect, TLS handshake, upgrade
//   WebSocketClientExchange.h  the open connection: reads, writes, the close handshake
// so that the TLS connection, the longest to compile, is instantiated in two files that compile in
// parallel (WebSocketClientTls.cpp, WebSocketClientTlsExchange.cpp); the plain one is all in
// WebSocketClientPlain.cpp.
#pragma once

#include <openssl/ssl.h>
#include <openssl/x509v3.h>

#include <boost/asio/connect.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/ssl.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/ssl.hpp>
#include <boost/beast/websocket.hpp>
#include <boost/beast/websocket/ssl.hpp>
#include <deque>
#include <type_traits>

#include "platform/net/HttpHeaders.h"
#include "platform/net/WebSocketClientConnection.h"

namespace platform::websocket_client {

namespace beast = boost::beast;
namespace http = beast::http;
namespace websocket = beast::websocket;
namespace net = boost::asio;
namespace ssl = net::ssl;
using tcp = net::ip::tcp;

inline std::string Describe(const beast::error_code& ec) {
    if (ec == beast::error::timeout) return "timed out";
    return ec.message();
}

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

    void Start() override;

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

    void OnResolved(beast::error_code ec, tcp::resolver::results_type results);

    void OnConnected(beast::error_code ec);

    void OnTlsDone(beast::error_code ec);

    void Upgrade();

    void OnUpgraded(beast::error_code ec);

    void FailConnect(std::string_view stage, const std::string& text) {
        shared_->Error("WebSocket connect failed: " + std::string(stage) + ": " + text);
        Abort();
        Finish(WebSocketClient::kCloseAbnormal, "");
    }

    // ---- open ----

    void Read();

    void OnRead(beast::error_code ec);

    void WriteNext();

    void OnWritten(beast::error_code ec);

    // The close frame goes out; the read that is always pending ends with the peer's answer.
    void StartClose();

    // The close handshake is complete: the peer's close frame gives the code.
    void FinishClosed();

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

}  // namespace platform::websocket_client
