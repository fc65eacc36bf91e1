// The connection over plain TCP (ws://).
#include "platform/net/WebSocketClientExchange.h"
#include "platform/net/WebSocketClientOpening.h"

namespace platform::websocket_client {

// Opening and exchange members are both instantiated in this one translation unit, so
// MakePlainConnection can build the complete connection.
GLIX_WEBSOCKET_OPENING_MEMBERS(beast::tcp_stream)
GLIX_WEBSOCKET_EXCHANGE_MEMBERS(beast::tcp_stream)

std::unique_ptr<Connection> MakePlainConnection(boost::asio::io_context& ioc, std::shared_ptr<Shared> shared,
                                                WebSocketUrl url, WebSocketClient::Headers headers,
                                                size_t maxMessageBytes) {
    // The TLS context is null because kSecure is false for beast::tcp_stream, and MakeStream then
    // ignores that pointer.
    return std::make_unique<ConnectionOf<beast::tcp_stream>>(ioc, std::move(shared), std::move(url),
                                                             std::move(headers), maxMessageBytes, nullptr);
}

}  // namespace platform::websocket_client
