// Numbers as text, by a format and a culture:
//   - standard formats: a letter and an optional precision of at most two digits: C, D, E, F, G, N, P, R, X
//     (D and X for integers only, R for fractions only); any other letter throws FormatException;
//   - custom formats: anything else, with 0 # . , % \u2030 E+0 'literal' "literal" \c and up to three
//     ";" sections (positive; negative; zero); a "," right before the point (or the end) divides by 1000;
//   - without a format: integers in plain digits, fractions in the shortest text that reads back to the
//     same value ("0.1", "1E+16", "-0"), flags "True"/"False".
// Rounding: the standard formats of fractions round the exact binary value half away from zero at the
// asked digit (2.675 is 2.67499999... and gives "2.67" with F2; 2.5 gives "3" with F0). Custom formats
// first take 15 significant digits of a double (7 of a float) and round those half away from zero, so
// 2.675 gives "2.68" with "0.00". A negative value that rounds to zero keeps its
// sign ("-0.00") for fractions.
#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/text/Culture.h"

namespace platform {

std::string FormatInt32(int32_t value, std::string_view format, const CultureInfo& culture);
std::string FormatInt64(int64_t value, std::string_view format, const CultureInfo& culture);
std::string FormatUInt64(uint64_t value, std::string_view format, const CultureInfo& culture);
std::string FormatDouble(double value, std::string_view format, const CultureInfo& culture);
std::string FormatFloat(float value, std::string_view format, const CultureInfo& culture);

template <std::integral T>
std::string ToString(T value, std::string_view format = {},
                     const CultureInfo& culture = CultureInfo::CurrentCulture()) {
    if constexpr (std::is_same_v<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_signed_v<T> && sizeof(T) <= 4) {
        return FormatInt32(static_cast<int32_t>(value), format, culture);
    } else if constexpr (std::is_signed_v<T>) {
        return FormatInt64(static_cast<int64_t>(value), format, culture);
    } else {
        return FormatUInt64(static_cast<uint64_t>(value), format, culture);
    }
}
inline std::string ToString(double value, std::string_view format = {},
                            const CultureInfo& culture = CultureInfo::CurrentCulture()) {
    return FormatDouble(value, format, culture);
}
inline std::string ToString(float value, std::string_view format = {},
                            const CultureInfo& culture = CultureInfo::CurrentCulture()) {
    return FormatFloat(value, format, culture);
}

}  // namespace platform
