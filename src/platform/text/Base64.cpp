/*
 * Turns bytes into padded Base64 text and back. Both directions work on groups of 24 bits: three
 * bytes on one side, four characters of six bits on the other. The decoder is one pass that
 * carries the current group, its character count and the padding seen, and the throwing form is a
 * wrapper around the one that returns false.
 */
#include "platform/text/Base64.h"

#include "platform/text/Errors.h"

namespace platform {
namespace {

constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Gives the six-bit value of a character, the inverse of kAlphabet, or -1 for a character outside
// it. "=" also gives -1, so the decoder handles it before calling this.
int Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

}  // namespace

std::string ToBase64(std::string_view bytes) {
    std::string out;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    size_t i = 0;
    // Goes through unsigned char because a plain char may be signed, and a byte such as 0xFF would
    // then spread ones over the higher bits of the group.
    auto byte = [&](size_t k) { return static_cast<unsigned char>(bytes[k]); };
    for (; i + 3 <= bytes.size(); i += 3) {
        uint32_t v = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += kAlphabet[(v >> 6) & 63];
        out += kAlphabet[v & 63];
    }
    if (size_t rest = bytes.size() - i) {
        // One or two bytes are left, and the missing ones count as zero. "f" is 0x66, so v is
        // 0x660000, whose first two sextets are 25 and 32: "Zg==".
        uint32_t v = byte(i) << 16;
        if (rest == 2) v |= byte(i + 1) << 8;
        out += kAlphabet[v >> 18];
        out += kAlphabet[(v >> 12) & 63];
        out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
        out += '=';
    }
    return out;
}

bool TryFromBase64(std::string_view text, std::string& bytes) {
    std::string out;
    out.reserve(text.size() / 4 * 3);
    uint32_t group = 0;
    int count = 0;    // characters in the current group of four
    int padding = 0;  // "=" seen at the end
    for (char c : text) {
        if (IsBlank(c)) continue;
        if (c == '=') {
            // Padding only fills the last one or two places of the final group.
            if (count < 2) return false;
            ++padding;
            ++count;
            if (padding > 2) return false;
        } else {
            int v = Value(c);
            // Data after padding fails here, both inside a group ("Zm=v") and after a padded one.
            if (v < 0 || padding > 0) return false;
            group = (group << 6) | static_cast<uint32_t>(v);
            ++count;
        }
        if (count == 4) {
            // Moves the bits up to where a full group would have them: "Zg==" collects 0x660, and
            // a shift by 12 makes 0x660000, whose top byte is "f".
            group <<= 6 * padding;
            out += static_cast<char>(group >> 16);
            if (padding < 2) out += static_cast<char>((group >> 8) & 0xFF);
            if (padding < 1) out += static_cast<char>(group & 0xFF);
            group = 0;
            count = 0;
            if (padding > 0) padding = 3;  // nothing may follow the padded group
        }
    }
    // A text that stops inside a group, such as "Zg", is refused; padding is not optional.
    if (count != 0) return false;
    // The caller's string is touched only here, so a failed decode leaves it as it was.
    bytes = std::move(out);
    return true;
}

std::string FromBase64(std::string_view text) {
    std::string bytes;
    if (!TryFromBase64(text, bytes))
        throw FormatException(
            "The input is not a valid Base-64 string as it contains a non-base 64 character, more than two padding "
            "characters, or an illegal character among the padding characters.");
    return bytes;
}

}  // namespace platform
