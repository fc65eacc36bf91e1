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
// element of one byte of input, such as a nil, takes 16 bytes or more once decoded). The memory is
// counted element by element while decoding; past the limit the decoder fails with DecodeError.
struct DecodeLimits {
    size_t maxBytes = size_t{64} << 20;
    size_t maxDepth = 256;
    // The decoded value may take minMemory plus this many times the input's bytes (the allowance lets
    // small inputs of many small elements decode whatever their ratio).
    size_t memoryPerInputByte = 16;
    size_t minMemory = size_t{16} << 20;
};

}  // namespace platform
