/*
 * Joins a packet's parts in the order Decoder reads them; frames other than MESSAGE consist of the
 * engine digit alone.
 */
#include "net/socket/Encoder.h"

namespace socket_io {

std::string Encoder::Encode(const Packet& packet) {
    std::string frame = std::to_string(static_cast<int32_t>(packet.enginePktType));
    if (packet.enginePktType != EnginePacketTypes::MESSAGE) return frame;
    frame += std::to_string(static_cast<int32_t>(packet.socketPktType));
    if (packet.HasNamespace()) {
        frame += packet.nsp;
        // The comma keeps an id from being read as part of the namespace.
        if (packet.HasId() || packet.HasBody()) frame += ',';
    }
    if (packet.HasId()) frame += std::to_string(packet.id);
    if (packet.HasBody()) frame += packet.body;
    return frame;
}

}  // namespace socket_io
