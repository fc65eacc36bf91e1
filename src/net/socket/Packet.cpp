/*
 * Turns packets and their two type enumerations into readable text, which Socket puts into its
 * warnings about dropped packets. The frames that go over the wire are built by Encoder instead.
 */
#include "net/socket/Packet.h"

#include "platform/text/Format.h"

namespace socket_io {

std::string ToString(EnginePacketTypes type) {
    // Without a default label, a value that has no member leaves the switch and is printed as its
    // number: the 43 that Decoder makes of a leading "[" becomes "43".
    switch (type) {
        case EnginePacketTypes::UNKNOWN:
            return "UNKNOWN";
        case EnginePacketTypes::OPEN:
            return "OPEN";
        case EnginePacketTypes::CLOSE:
            return "CLOSE";
        case EnginePacketTypes::PING:
            return "PING";
        case EnginePacketTypes::PONG:
            return "PONG";
        case EnginePacketTypes::MESSAGE:
            return "MESSAGE";
        case EnginePacketTypes::UPGRADE:
            return "UPGRADE";
        case EnginePacketTypes::NOOP:
            return "NOOP";
    }
    return std::to_string(static_cast<int32_t>(type));
}

std::string ToString(SocketPacketTypes type) {
    switch (type) {
        case SocketPacketTypes::UNKNOWN:
            return "UNKNOWN";
        case SocketPacketTypes::CONNECT:
            return "CONNECT";
        case SocketPacketTypes::DISCONNECT:
            return "DISCONNECT";
        case SocketPacketTypes::EVENT:
            return "EVENT";
        case SocketPacketTypes::ACK:
            return "ACK";
        case SocketPacketTypes::ERROR:
            return "ERROR";
        case SocketPacketTypes::BINARY_EVENT:
            return "BINARY_EVENT";
        case SocketPacketTypes::BINARY_ACK:
            return "BINARY_ACK";
        case SocketPacketTypes::CONTROL:
            return "CONTROL";
    }
    return std::to_string(static_cast<int32_t>(type));
}

std::string Packet::ToString() const {
    // The namespace qualifier is required: inside this member the plain name finds
    // Packet::ToString, which takes no argument and hides the two functions above.
    return platform::Format("[socket.io Packet => ({0} | {1} | {2}:id | {3}:nsp | {4}:json)]",
                            socket_io::ToString(enginePktType), socket_io::ToString(socketPktType), id, nsp, body);
}

}  // namespace socket_io
