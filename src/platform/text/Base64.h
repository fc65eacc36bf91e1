// Base64 (RFC 4648): the standard alphabet with
// "=" padding. Decoding skips blanks (space, tab, CR, LF) and fails on anything else that is not part of
// a well-formed text: FromBase64 throws FormatException, TryFromBase64 returns false.
#pragma once

#include <string>
#include <string_view>

namespace platform {

std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);
bool TryFromBase64(std::string_view text, std::string& bytes);

}  // namespace platform
