// The error of the decoders (MessagePack, JSON text): broken, truncated, too deep or too large input, or
// a map that cannot become JSON. Callers catch it at their boundary and take their failure path.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace platform {

class DecodeError : public std::runtime_error {
  public:
    explicit DecodeError(const std::string& what) : std::runtime_error(what) {}
};

// What a decoder accepts: hostile input can neither nest deeper than the stack allows the later walks
// over the value, nor make the decoded value take more memory than a bounded multiple of the input (an
// element of one byte of input, such as a nil, takes 16 bytes or more once decoded), nor more than
// maxMemory whatever the input's size. The memory is counted element by element while decoding, and a
// container's places are charged before they are made; past the limit the decoder fails with
// DecodeError, so an amplifying input is refused before it is built.
struct DecodeLimits {
    size_t maxBytes = size_t{64} << 20;
    size_t maxDepth = 256;
    // The decoded value may take minMemory plus this many times the input's bytes (the allowance lets
    // small inputs of many small elements decode whatever their ratio), and never more than maxMemory.
    size_t memoryPerInputByte = 16;
    size_t minMemory = size_t{16} << 20;
    // The client stays under 1 GiB resident while it decodes the largest input: this much for the value,
    // up to two thirds of it again for the old places of a list while it grows, and the input's bytes.
    // 50 MB of nils (16 bytes each once decoded) or of empty JSON lists are refused.
    size_t maxMemory = size_t{512} << 20;
};

}  // namespace platform
