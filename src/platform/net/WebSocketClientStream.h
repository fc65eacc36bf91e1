// Internal to the WebSocket client: the connection over a given layer under the WebSocket (TCP, or TLS
// on TCP). Included only by the two files that make each kind.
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

}  // namespace platform::websocket_client
