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
// over the value, nor make it hold more than a bounded amount of memory (every element costs at least
// one byte of input).
struct DecodeLimits {
    size_t maxBytes = size_t{64} << 20;
    size_t maxDepth = 256;
};

}  // namespace platform
