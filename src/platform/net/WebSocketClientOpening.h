// Internal to the WebSocket client: the members of a connection that connect it (see
// WebSocketClientStream.h).
#pragma once

#include "platform/net/WebSocketClientStream.h"

namespace platform::websocket_client {

// First link of a chain in which each step starts the next from its completion: look-up, TCP
// connect, TLS handshake for a secure layer, upgrade. The completions hold a bare this, which is
// enough because the client joins its thread before it destroys the connection.
template <class NextLayer>
void ConnectionOf<NextLayer>::Start() {
    resolver_.async_resolve(
        url_.host, std::to_string(url_.port), tcp::resolver::numeric_service,
        [this](beast::error_code ec, tcp::resolver::results_type results) { OnResolved(ec, std::move(results)); });
}

template <class NextLayer>
void ConnectionOf<NextLayer>::OnResolved(beast::error_code ec, tcp::resolver::results_type results) {
    if (Stopped()) return;
    if (ec) return FailConnect("name look-up", Describe(ec));
    // One limit of 10 seconds for all the resolved addresses together; the look-up before it does
    // not count towards it.
    Tcp().expires_after(kConnectTimeout);
    Tcp().async_connect(results, [this](beast::error_code ec, const tcp::endpoint&) { OnConnected(ec); });
}

template <class NextLayer>
void ConnectionOf<NextLayer>::OnConnected(beast::error_code ec) {
    if (Stopped()) return;
    if (ec) return FailConnect("TCP connect", Describe(ec));
    // The plain layer has no TLS handle, so this branch must not be compiled for it.
    if constexpr (kSecure) {
        SSL* ssl = ws_.next_layer().native_handle();
        X509_VERIFY_PARAM* param = SSL_get0_param(ssl);
        // A wildcard must stand for a whole label: *.example can match, w*.example cannot. These
        // settings have to be in place before the handshake, which is when the certificate is
        // checked.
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
        // Starts the 10 seconds afresh; a connect that took 9 would otherwise leave the handshake
        // 1.
        Tcp().expires_after(kConnectTimeout);
        ws_.next_layer().async_handshake(ssl::stream_base::client, [this](beast::error_code ec) { OnTlsDone(ec); });
    } else {
        Upgrade();
    }
}

template <class NextLayer>
void ConnectionOf<NextLayer>::OnTlsDone(beast::error_code ec) {
    if (Stopped()) return;
    if (ec) {
        std::string text = Describe(ec);
        if constexpr (kSecure) {
            // The verify result names the reason behind a certificate failure; for other failures,
            // such as a time-out, it can be X509_V_OK and then adds nothing.
            long verify = SSL_get_verify_result(ws_.next_layer().native_handle());
            if (verify != X509_V_OK) text += " (" + std::string(X509_verify_cert_error_string(verify)) + ")";
        }
        return FailConnect("TLS handshake", text);
    }
    Upgrade();
}

template <class NextLayer>
void ConnectionOf<NextLayer>::Upgrade() {
    // The stream's own timers would outlive a cancelled connection; the deadline here is cancelled
    // with everything else.
    Tcp().expires_never();
    websocket::stream_base::timeout timeout{};
    timeout.handshake_timeout = websocket::stream_base::none();
    timeout.idle_timeout = websocket::stream_base::none();
    timeout.keep_alive_pings = false;
    ws_.set_option(timeout);
    ArmDeadline(kConnectTimeout, [this] { FailConnect("upgrade", "timed out"); });
    // set() replaces, so a caller's own User-Agent takes the place of this one, and of two headers
    // with the same name the last one stays.
    ws_.set_option(websocket::stream_base::decorator([this](websocket::request_type& request) {
        request.set(http::field::user_agent, "glixslots");
        for (const auto& [name, value] : headers_) request.set(name, value);
    }));
    ws_.read_message_max(maxMessageBytes_);
    ws_.async_handshake(response_, url_.hostHeader(), url_.target,
                        [this](beast::error_code ec) { OnUpgraded(ec); });
}

template <class NextLayer>
void ConnectionOf<NextLayer>::OnUpgraded(beast::error_code ec) {
    if (Stopped()) return;
    if (ec == websocket::error::upgrade_declined) {
        return FailConnect("upgrade", "the server declined it with HTTP " + std::to_string(response_.result_int()));
    }
    if (ec) return FailConnect("upgrade", Describe(ec));
    // cancel() cannot recall a wait that has already run out and has its handler queued, so the
    // generation moves on as well.
    ++deadlineGeneration_;
    deadline_.cancel();
    opened_ = true;
    // Close may turn Connecting into Closing from the caller's thread at any moment, and a plain
    // store of Open would wipe that out. Open is set before the handler runs, so a Send from
    // OnOpen is accepted.
    State connecting = State::Connecting;
    if (!shared_->state.compare_exchange_strong(connecting, State::Open)) {
        // Close() was called while the upgrade was on its way: close what has just opened, unannounced.
        closeRequested_ = true;
    } else {
        shared_->Open();
    }
    // Started before the close, because the pending read is what takes in the peer's answer to the
    // close frame.
    Read();
    if (closeRequested_) StartClose();
}

}  // namespace platform::websocket_client

// Instantiates these members for one layer (in the file that makes that kind).
#define GLIX_WEBSOCKET_OPENING_MEMBERS(Layer) \
    template void ConnectionOf<Layer>::Start(); \
    template void ConnectionOf<Layer>::OnResolved(beast::error_code, tcp::resolver::results_type); \
    template void ConnectionOf<Layer>::OnConnected(beast::error_code); \
    template void ConnectionOf<Layer>::OnTlsDone(beast::error_code); \
    template void ConnectionOf<Layer>::Upgrade(); \
    template void ConnectionOf<Layer>::OnUpgraded(beast::error_code);
