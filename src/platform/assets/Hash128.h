// Hash128: the 128-bit version hash of a bundle or catalog, written as 32 lower-case hexadecimal digits.
// Content hashes are the first 128 bits of the SHA-256 digest of the bytes, so a file can be checked
// against the hash its catalog gives (the content tool in devserver/tools/ computes the same).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

class Hash128 {
  public:
    // The all-zero hash, which stands for "no hash".
    Hash128() = default;

    // From 32 hexadecimal digits (either case); none for anything else.
    static std::optional<Hash128> Parse(std::string_view hex);
    // The content hash of some bytes.
    static Hash128 Of(std::string_view bytes);

    // 32 lower-case hexadecimal digits.
    std::string ToString() const;
    bool isValid() const;  // not all zero
    const std::array<uint8_t, 16>& bytes() const { return bytes_; }

    friend bool operator==(const Hash128&, const Hash128&) = default;

  private:
    std::array<uint8_t, 16> bytes_{};
};

}  // namespace platform
