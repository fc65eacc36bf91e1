// JSON text decoding of hostile text: no crash or undefined behaviour; what parses writes back to a text
// that parses to the same value.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/data/JsonText.h"
#include "platform/data/MsgPack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    platform::Json json;
    if (!platform::TryParseJson(text, json)) return 0;
    std::string once = platform::DumpJson(json);
    std::string twice = platform::DumpJson(platform::ParseJson(once));
    if (once != twice) std::abort();
    // Every parsed value also goes through MessagePack.
    std::string packed = platform::EncodeMsgPack(json);
    if (platform::DumpJson(platform::DecodeMsgPackToJson(packed)) != once) std::abort();
    return 0;
}
