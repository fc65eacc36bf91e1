// MessagePack values. MsgValue keeps what the bytes say, maps whose keys are of any kind included, in
// the order sent. Decoding into platform::Json (for maps whose keys are texts) goes straight from the
// bytes, without a MsgValue in between:
//   - nil, flags, texts, arrays and maps as JSON's own;
//   - integers as 64-bit signed integers (unsigned only above INT64_MAX), float32 and float64 as double;
//   - bin as a JSON binary value, ext as a JSON binary value whose subtype is the extension type (the
//     byte of its type code), which encode back to bin and ext;
//   - a key that is not a text fails with DecodeError (the answers' maps are keyed by texts).
// A map that holds one key twice is malformed in both decoders (DecodeError): a reader taking the first
// value and one taking the last would read two different answers from it. (Keys that are themselves
// arrays or maps are not compared with each other.)
// Texts that are not UTF-8 read with U+FFFD for the broken parts (the Unicode standard's replacement rule).
// Truncated or malformed bytes, bytes after the value, and input beyond the limits (size, depth, the
// memory the value takes, see DecodeLimits) fail with DecodeError.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/data/DecodeError.h"
#include "platform/data/Json.h"

namespace platform {

class MsgValue {
  public:
    enum class Type { Nil, Boolean, Integer, UnsignedInteger, Float, String, Binary, Array, Map, Extension };
    using Array = std::vector<MsgValue>;
    using Map = std::vector<std::pair<MsgValue, MsgValue>>;  // in the order sent
    struct Binary {
        std::vector<uint8_t> bytes;
        bool operator==(const Binary&) const = default;
    };
    struct Extension {
        int8_t type = 0;
        std::vector<uint8_t> bytes;
        bool operator==(const Extension&) const = default;
    };

    MsgValue() = default;
    MsgValue(std::nullptr_t) {}
    MsgValue(bool v) : value_(v) {}
    template <class T>
    requires(std::is_integral_v<T> && !std::is_same_v<T, bool>) MsgValue(T v) {
        if constexpr (std::is_signed_v<T>)
            value_ = static_cast<int64_t>(v);
        else if (static_cast<uint64_t>(v) <= static_cast<uint64_t>(INT64_MAX))
            value_ = static_cast<int64_t>(v);
        else
            value_ = static_cast<uint64_t>(v);
    }
    MsgValue(double v) : value_(v) {}
    MsgValue(const char* v) : value_(std::string(v)) {}
    MsgValue(std::string v) : value_(std::move(v)) {}
    MsgValue(std::string_view v) : value_(std::string(v)) {}
    MsgValue(Array v) : value_(std::move(v)) {}
    MsgValue(Map v) : value_(std::move(v)) {}
    MsgValue(Binary v) : value_(std::move(v)) {}
    MsgValue(Extension v) : value_(std::move(v)) {}

    Type type() const { return static_cast<Type>(value_.index()); }
    bool IsNil() const { return type() == Type::Nil; }

    // Typed reads; the wrong kind throws std::bad_variant_access.
    bool AsBool() const { return std::get<bool>(value_); }
    int64_t AsInt64() const;  // an unsigned value above INT64_MAX throws OverflowException
    uint64_t AsUInt64() const;
    double AsDouble() const;  // integers convert
    const std::string& AsString() const { return std::get<std::string>(value_); }
    const Array& AsArray() const { return std::get<Array>(value_); }
    Array& AsArray() { return std::get<Array>(value_); }
    const Map& AsMap() const { return std::get<Map>(value_); }
    Map& AsMap() { return std::get<Map>(value_); }
    const Binary& AsBinary() const { return std::get<Binary>(value_); }
    const Extension& AsExtension() const { return std::get<Extension>(value_); }

    // The first value under a text key of a map; null when absent or when this is no map.
    const MsgValue* Find(std::string_view key) const;
    const MsgValue* Find(const char* key) const { return Find(std::string_view(key)); }
    const MsgValue* Find(const MsgValue& key) const;

    // To JSON: DecodeError when a map has a key that is not a text or a text key twice.
    Json ToJson() const;
    static MsgValue FromJson(const Json& json);

    bool operator==(const MsgValue&) const = default;

  private:
    std::variant<std::monostate, bool, int64_t, uint64_t, double, std::string, Binary, Array, Map, Extension> value_;
};

MsgValue DecodeMsgPack(std::string_view bytes, const DecodeLimits& limits = {});
Json DecodeMsgPackToJson(std::string_view bytes, const DecodeLimits& limits = {});

// Integers take their smallest form, doubles float64, texts str, binary values bin (ext with a subtype).
std::string EncodeMsgPack(const MsgValue& value);
std::string EncodeMsgPack(const Json& value);

}  // namespace platform
