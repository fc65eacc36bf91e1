/*
 * Reads a frame from left to right with a single position and returns as soon as the text ends, so
 * the parts not reached keep the defaults of Packet.
 */
#include "net/socket/Decoder.h"

#include <charconv>
#include <stdexcept>

namespace socket_io {

std::string Decoder::ReadChunk(const std::string& data, size_t& readPos) {
    size_t start = readPos;
    while (readPos < data.size() && data[readPos] != ',' && data[readPos] != '[') ++readPos;
    return data.substr(start, readPos - start);
}

Packet Decoder::Decode(const std::string& data) {
    if (data.empty()) throw std::invalid_argument("socket.io => an empty frame cannot be decoded");
    Packet packet;
    packet.enginePktType = static_cast<EnginePacketTypes>(data[0] - '0');
    if (data.size() == 1) return packet;
    if (packet.enginePktType != EnginePacketTypes::MESSAGE) {
        packet.body = data.substr(1);
        return packet;
    }
    packet.socketPktType = static_cast<SocketPacketTypes>(data[1] - '0');
    if (data.size() == 2) return packet;

    size_t pos = 2;
    if (data[pos] == '/') packet.nsp = ReadChunk(data, pos);
    if (pos >= data.size()) return packet;
    // ReadChunk leaves the comma after a namespace in place; it is skipped here so that the id or
    // body starts cleanly.
    if (data[pos] == ',') ++pos;
    if (pos >= data.size()) return packet;
    if (data[pos] != '[') {
        // An id that does not parse counts as 0, as the servers' own readers take it.
        std::string chunk = ReadChunk(data, pos);
        int32_t id = 0;
        auto [end, error] = std::from_chars(chunk.data(), chunk.data() + chunk.size(), id);
        // The number must use up the whole chunk: "12" gives 12, but "12a" stops at the "a" and
        // gives 0.
        packet.id = (error == std::errc() && end == chunk.data() + chunk.size()) ? id : 0;
    }
    packet.body = data.substr(pos);
    return packet;
}

}  // namespace socket_io
