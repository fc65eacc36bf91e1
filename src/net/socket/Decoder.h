// socket_io::Decoder: the packet of a frame text. The engine type is the first character's digit (so a
// text that starts with "[" gives the value 43, outside the enumeration); for MESSAGE frames the second
// character is the socket type, followed by an optional namespace ("/name"), an optional "," and an
// optional acknowledgement id before the body.
//
// An empty text fails with std::invalid_argument; every other text decodes (the callers decide what an
// odd packet means).
#pragma once

#include <string>

#include "net/socket/Packet.h"

namespace socket_io {

class Decoder {
  public:
    static Packet Decode(const std::string& data);
    // Reads from readPos up to the next "," or "[" (or the end) and leaves readPos there.
    static std::string ReadChunk(const std::string& data, size_t& readPos);
};

}  // namespace socket_io
