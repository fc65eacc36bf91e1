// The open connection over TLS on TCP (wss://): reads, writes and the close handshake.
#include "platform/net/WebSocketClientExchange.h"

namespace platform::websocket_client {

GLIX_WEBSOCKET_EXCHANGE_MEMBERS(beast::ssl_stream<beast::tcp_stream>)

}  // namespace platform::websocket_client
