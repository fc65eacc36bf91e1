// The conversions shared by the typed JSON readers (JsonValueCheck, JsonValue), over decoded JSON
// (platform::Json) and decoded MessagePack (platform::MsgValue, whose maps may have keys of any kind).
//
// Numeric conversion, as the readers promise it:
//   - to a 32-bit or 64-bit integer: an integer keeps its value (OverflowException outside the range); a
//     fraction is rounded to the nearest, halves to even (OverflowException outside the range); a flag is
//     1 or 0; a text is a decimal integer with blanks around and a sign (FormatException otherwise);
//   - to a fraction: numbers to the nearest value; a flag 1 or 0; a text as a decimal number;
//   - to a flag: itself; a number is true unless zero; a text "true" or "false" in any case, blanks
//     around (FormatException otherwise);
//   - nothing (JSON null) gives 0 or false; a map, a list or a binary value gives InvalidCastException.
// The text form of a value: a text is itself, an integer its digits, a fraction its shortest decimal
// text with a point ("2.5", "1E+20"), a flag "True" or "False", nothing "", a map or list its JSON text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/core/JsonErrors.h"
#include "platform/data/Json.h"
#include "platform/data/MsgPack.h"

// Kinds of value that have no C++ type of their own, for the readers' templates.
struct JsonMap {};    // a map with text keys (a platform::Json object)
struct JsonList {};   // a list (a platform::Json array, or a platform::MsgValue array)
struct AnyKeyMap {};  // a map with keys of any kind (a platform::MsgValue map)

namespace json_detail {

// A scalar view of a decoded value; `text` points into the value.
struct Scalar {
    enum class Kind { Null, Flag, Integer, Unsigned, Fraction, Text, Other };
    Kind kind = Kind::Null;
    bool flag = false;
    int64_t integer = 0;
    uint64_t unsignedInteger = 0;
    double fraction = 0;
    std::string_view text;
};

Scalar ScalarOf(const platform::Json& value);
Scalar ScalarOf(const platform::MsgValue& value);

int32_t ToInt32(const Scalar& v);
int64_t ToInt64(const Scalar& v);
float ToFloat(const Scalar& v);
double ToDouble(const Scalar& v);
bool ToBool(const Scalar& v);

std::string TextOf(const platform::Json& value);
std::string TextOf(const platform::MsgValue& value);

// Nothing, or an empty text.
bool IsEmpty(const platform::Json& value);
bool IsEmpty(const platform::MsgValue& value);

// The value converted to a scalar kind T (int32_t, int64_t, float, double, bool, std::string).
template <class T, class V>
T ConvertScalar(const V& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        return TextOf(value);
    } else if constexpr (std::is_same_v<T, int32_t>) {
        return ToInt32(ScalarOf(value));
    } else if constexpr (std::is_same_v<T, int64_t>) {
        return ToInt64(ScalarOf(value));
    } else if constexpr (std::is_same_v<T, float>) {
        return ToFloat(ScalarOf(value));
    } else if constexpr (std::is_same_v<T, double>) {
        return ToDouble(ScalarOf(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return ToBool(ScalarOf(value));
    } else {
        static_assert(sizeof(T) == 0, "not a scalar kind");
    }
}

template <class T>
constexpr bool IsScalarKind = std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, float> ||
                              std::is_same_v<T, double> || std::is_same_v<T, bool> || std::is_same_v<T, std::string>;

}  // namespace json_detail
