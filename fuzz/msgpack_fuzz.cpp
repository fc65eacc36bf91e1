// MessagePack decoding of hostile bytes: no crash, no undefined behaviour, no unbounded memory; what
// decodes must encode and decode again to the same bytes, and both decoders must agree.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/data/JsonText.h"
#include "platform/data/MsgPack.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view bytes(reinterpret_cast<const char*>(data), size);
    platform::MsgValue value;
    bool decoded = false;
    try {
        value = platform::DecodeMsgPack(bytes);
        decoded = true;
    } catch (const platform::DecodeError&) {
    }
    std::string viaValue, direct;
    bool valueToJson = false, directJson = false;
    if (decoded) {
        std::string once = platform::EncodeMsgPack(value);
        std::string twice = platform::EncodeMsgPack(platform::DecodeMsgPack(once));
        if (once != twice) std::abort();
        try {
            viaValue = platform::DumpJson(value.ToJson());
            valueToJson = true;
        } catch (const platform::DecodeError&) {
        }
    }
    try {
        platform::Json json = platform::DecodeMsgPackToJson(bytes);
        direct = platform::DumpJson(json);
        directJson = true;
        platform::DecodeMsgPackToJson(platform::EncodeMsgPack(json));
    } catch (const platform::DecodeError&) {
    }
    // The direct decoder succeeds exactly when the value decodes and converts, with the same result. (The
    // two count memory differently, but inputs of a fuzzer's sizes stay far inside their allowance.)
    if (directJson != valueToJson || (directJson && direct != viaValue)) std::abort();
    return 0;
}
