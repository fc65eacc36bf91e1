// socket_io::Packet: one packet of the fish tables' socket channel, an Engine.IO packet that may carry a
// socket.io packet. Frames are text only; there are no packets with binary attachments.
#pragma once

#include <cstdint>
#include <string>

namespace socket_io {

// The first character of a frame, as a decimal digit.
enum class EnginePacketTypes : int32_t {
    UNKNOWN = -1,
    OPEN = 0,     // handshake answer
    CLOSE = 1,    // close
    PING = 2,     // ping
    PONG = 3,     // pong
    MESSAGE = 4,  // carries a socket.io packet
    UPGRADE = 5,  // transport upgrade
    NOOP = 6,     // no operation
};

// The second character of a MESSAGE frame.
enum class SocketPacketTypes : int32_t {
    UNKNOWN = -1,
    CONNECT = 0,
    DISCONNECT = 1,
    EVENT = 2,
    ACK = 3,
    ERROR = 4,
    BINARY_EVENT = 5,
    BINARY_ACK = 6,
    CONTROL = 7,
};

// The member name of a value ("MESSAGE"); the number for values outside the enumeration.
std::string ToString(EnginePacketTypes type);
std::string ToString(SocketPacketTypes type);

class Packet {
  public:
    EnginePacketTypes enginePktType = EnginePacketTypes::UNKNOWN;
    SocketPacketTypes socketPktType = SocketPacketTypes::UNKNOWN;  // meaningful for MESSAGE only
    int32_t id = -1;                                               // acknowledgement id; negative: none
    std::string nsp = "/";                                         // namespace, with its leading slash
    std::string body;                                              // the JSON text after the header

    Packet() = default;
    explicit Packet(EnginePacketTypes engine) : enginePktType(engine) {}
    Packet(EnginePacketTypes engine, SocketPacketTypes socket) : enginePktType(engine), socketPktType(socket) {}
    Packet(EnginePacketTypes engine, SocketPacketTypes socket, std::string json)
        : enginePktType(engine), socketPktType(socket), body(std::move(json)) {}
    Packet(EnginePacketTypes engine, SocketPacketTypes socket, std::string nspName, std::string json)
        : enginePktType(engine), socketPktType(socket), nsp(std::move(nspName)), body(std::move(json)) {}
    Packet(EnginePacketTypes engine, SocketPacketTypes socket, int32_t ackId, std::string nspName, std::string json)
        : enginePktType(engine), socketPktType(socket), id(ackId), nsp(std::move(nspName)), body(std::move(json)) {}

    // ---- the fixed frames of the handshake and the heartbeat ----
    static std::string Ping() { return "2"; }
    static std::string Pong() { return "3"; }
    static std::string Probe() { return "2probe"; }
    static std::string ProbeAnswer() { return "3probe"; }

    // ---- queries ----
    bool IsMessage() const { return enginePktType == EnginePacketTypes::MESSAGE; }
    bool IsBinary() const {
        return socketPktType == SocketPacketTypes::BINARY_EVENT || socketPktType == SocketPacketTypes::BINARY_ACK;
    }
    bool HasNamespace() const { return !nsp.empty() && nsp != "/"; }
    bool HasId() const { return id >= 0; }
    bool HasBody() const { return !body.empty(); }

    // "[socket.io Packet => (MESSAGE | EVENT | -1:id | /:nsp | [...]:json)]"
    std::string ToString() const;
};

}  // namespace socket_io
