// KeyedHash: a 64-bit hash of a text under a key drawn at random once per process (SipHash-1-3), for the
// hash indexes of texts that come from outside, such as the keys of a decoded answer. Without the key no
// sender can choose texts that share a hash, which would make every lookup in the index walk all of them.
//
//   uint64_t h = KeyedHash("code");   // the same within the process, another in the next one
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

uint64_t KeyedHash(std::string_view text);

}  // namespace platform
