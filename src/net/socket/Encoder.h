// socket_io::Encoder: the frame text of a packet.
//   Encode(Packet(UPGRADE))                                  -> "5"
//   Encode(Packet(MESSAGE, EVENT, R"(["ms",{}])"))           -> "42[\"ms\",{}]"
//   Encode(Packet(MESSAGE, EVENT, 7, "/", "[...]"))          -> "427[...]"
//   Encode(Packet(MESSAGE, CONNECT, "/room", ""))            -> "40/room"
#pragma once

#include <string>

#include "net/socket/Packet.h"

namespace socket_io {

class Encoder {
  public:
    static std::string Encode(const Packet& packet);
};

}  // namespace socket_io
