// The connection over plain TCP (ws://).
#include "platform/net/WebSocketClientStream.h"

namespace platform::websocket_client {

std::unique_ptr<Connection> MakePlainConnection(boost::asio::io_context& ioc, std::shared_ptr<Shared> shared,
                                                WebSocketUrl url, WebSocketClient::Headers headers,
                                                size_t maxMessageBytes) {
    return std::make_unique<ConnectionOf<beast::tcp_stream>>(ioc, std::move(shared), std::move(url),
                                                             std::move(headers), maxMessageBytes, nullptr);
}

}  // namespace platform::websocket_client
