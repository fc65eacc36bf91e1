// The connection over TLS on TCP (wss://): its TLS settings and how it connects (its exchange is in
// WebSocketClientTlsExchange.cpp).
#include "platform/net/WebSocketClientOpening.h"

namespace platform::websocket_client {

// Only the opening members are instantiated here; Read, WriteNext and the other exchange members
// are left to the parallel file.
GLIX_WEBSOCKET_OPENING_MEMBERS(beast::ssl_stream<beast::tcp_stream>)

namespace {

// The TLS settings of a secure connection, or the reason they cannot be made.
std::unique_ptr<ssl::context> MakeTlsContext(const std::string& caFile, int32_t protocols, std::string* error) {
    bool tls12 = (protocols & WebSocketClient::kTls12) != 0;
    bool tls13 = (protocols & WebSocketClient::kTls13) != 0;
    // Without this check a mask with neither bit would fall through to a range from TLS 1.3 down
    // to TLS 1.2.
    if (!tls12 && !tls13) {
        *error = "no TLS version is allowed";
        return nullptr;
    }
    auto context = std::make_unique<ssl::context>(ssl::context::tls_client);
    // The two bits become a range: both give 1.2 to 1.3, and a single one makes minimum and
    // maximum equal.
    SSL_CTX_set_min_proto_version(context->native_handle(), tls12 ? TLS1_2_VERSION : TLS1_3_VERSION);
    SSL_CTX_set_max_proto_version(context->native_handle(), tls13 ? TLS1_3_VERSION : TLS1_2_VERSION);
    beast::error_code ec;
    context->set_default_verify_paths(ec);
    if (!caFile.empty()) {
        // The file's certificates add to the default authorities, they do not replace them.
        context->load_verify_file(caFile, ec);
        if (ec) {
            *error = "the CA file cannot be read: " + ec.message();
            return nullptr;
        }
    }
    // With verify_peer, the handshake fails when the server's certificate does not verify.
    context->set_verify_mode(ssl::verify_peer);
    return context;
}

}  // namespace

std::unique_ptr<Connection> MakeSecureConnection(boost::asio::io_context& ioc, std::shared_ptr<Shared> shared,
                                                 WebSocketUrl url, WebSocketClient::Headers headers,
                                                 size_t maxMessageBytes, const std::string& caFile,
                                                 int32_t protocols, std::string* error) {
    std::unique_ptr<ssl::context> context = MakeTlsContext(caFile, protocols, error);
    // Returns before any argument is moved from; `error` already holds the reason.
    if (!context) return nullptr;
    return std::make_unique<ConnectionOf<beast::ssl_stream<beast::tcp_stream>>>(
        ioc, std::move(shared), std::move(url), std::move(headers), maxMessageBytes, std::move(context));
}

}  // namespace platform::websocket_client
