// Texts are UTF-8 here, but their lengths and cuts (the servers' limits, the input fields' caps) count
// UTF-16 code units: a letter outside the basic plane (an emoji) counts 2. These helpers count and cut
// UTF-8 text that way. Bytes that are not UTF-8 read as U+FFFD, one for each maximal ill-formed part
// (the replacement rule of the Unicode standard); a cut through a surrogate pair leaves U+FFFD for the lone half.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

// UTF-16 code units of the text.
size_t Utf16Length(std::string_view utf8);

// The part of `utf8` from UTF-16 unit `start` on, `length` units long (to the end when omitted). Throws
// ArgumentOutOfRangeException when the part reaches outside the text.
std::string Utf16Substring(std::string_view utf8, size_t start);
std::string Utf16Substring(std::string_view utf8, size_t start, size_t length);

std::u16string ToUtf16(std::string_view utf8);
std::string FromUtf16(std::u16string_view utf16);

// UTF-8 bytes of one UTF-16 unit encoded on its own: 1 up to U+007F, 2 up to U+07FF, 3 for every other
// unit, each half of a surrogate pair included (a lone half encodes as the replacement character).
inline size_t Utf8BytesOfUnit(char16_t unit) {
    return unit < 0x80 ? 1 : unit < 0x800 ? 2 : 3;
}

bool IsValidUtf8(std::string_view text);
// The text with every ill-formed part replaced by U+FFFD (unchanged when it is valid).
std::string SanitizeUtf8(std::string_view text);

}  // namespace platform
