/*
 * Converts a 16-byte hash to and from hexadecimal text and takes one from the leading bytes of a
 * SHA-256 digest. Parse reports bad text with an empty optional, while Of has no such channel and
 * gives the all-zero hash on failure, which isValid() reports as false.
 */
#include "platform/assets/Hash128.h"

#include <openssl/evp.h>

namespace platform {

namespace {
int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

std::optional<Hash128> Hash128::Parse(std::string_view hex) {
    if (hex.size() != 32) return std::nullopt;
    Hash128 h;
    for (size_t i = 0; i < 16; ++i) {
        int hi = HexValue(hex[2 * i]);
        int lo = HexValue(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // The first digit of a pair is the high half: "a7" gives 10 * 16 + 7 = 167. ToString
        // splits bytes in the same order, so the two round-trip.
        h.bytes_[i] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return h;
}

Hash128 Hash128::Of(std::string_view bytes) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    Hash128 h;
    // The length check keeps the copy below from reading digest bytes that were never written.
    if (EVP_Digest(bytes.data(), bytes.size(), digest, &length, EVP_sha256(), nullptr) != 1 || length < 16) return h;
    for (size_t i = 0; i < 16; ++i) h.bytes_[i] = digest[i];
    return h;
}

std::string Hash128::ToString() const {
    static const char* digits = "0123456789abcdef";
    std::string text(32, '0');
    for (size_t i = 0; i < 16; ++i) {
        text[2 * i] = digits[bytes_[i] >> 4];
        text[2 * i + 1] = digits[bytes_[i] & 0xF];
    }
    return text;
}

bool Hash128::isValid() const {
    for (uint8_t b : bytes_)
        if (b) return true;
    return false;
}

}  // namespace platform
