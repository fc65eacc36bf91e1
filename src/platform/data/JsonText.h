// JSON text in and out. ParseJson reads one JSON value (objects keep their key order); broken text, bytes
// after the value (a NUL included), an object with a key twice, text beyond the limits (size, depth, the
// memory the value takes, see DecodeLimits) fail with DecodeError. Bytes that are not
// UTF-8 read as U+FFFD (the Unicode standard's replacement rule) before the JSON reader sees the text.
// DumpJson writes compact text (or indented with `indent` >= 0) and never fails.
#pragma once

#include <string>
#include <string_view>

#include "platform/data/DecodeError.h"
#include "platform/data/Json.h"

namespace platform {

Json ParseJson(std::string_view text, const DecodeLimits& limits = {});
bool TryParseJson(std::string_view text, Json& result, const DecodeLimits& limits = {});
std::string DumpJson(const Json& value, int indent = -1);

}  // namespace platform
