#include "platform/data/JsonText.h"

#include "platform/text/Utf16.h"

namespace platform {
namespace {

// The deepest nesting of arrays and objects in the text, strings skipped.
size_t NestingDepth(std::string_view text) {
    size_t depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return deepest;
}

}  // namespace

Json ParseJson(std::string_view text, const DecodeLimits& limits) {
    if (text.size() > limits.maxBytes) throw DecodeError("JSON text larger than the limit");
    if (NestingDepth(text) > limits.maxDepth)
        throw DecodeError("JSON nesting deeper than " + std::to_string(limits.maxDepth));
    try {
        if (IsValidUtf8(text)) return Json::parse(text.begin(), text.end());
        std::string repaired = SanitizeUtf8(text);
        return Json::parse(repaired.begin(), repaired.end());
    } catch (const Json::exception& e) {
        throw DecodeError(e.what());
    }
}

bool TryParseJson(std::string_view text, Json& result, const DecodeLimits& limits) {
    try {
        result = ParseJson(text, limits);
        return true;
    } catch (const DecodeError&) {
        return false;
    }
}

std::string DumpJson(const Json& value, int indent) {
    return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
