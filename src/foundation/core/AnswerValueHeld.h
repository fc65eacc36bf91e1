// AnswerValueHeld: a number already read from an answer (by AnswerValue, or worked out of such numbers)
// held inside an integer type's range, for a count that shows or bounds something and has no failure path
// of its own. A fraction is cut to its whole part, a value beyond T gives T's nearest end (3e9 and 2^31
// give INT32_MAX for int32_t, 1e300 gives INT64_MAX for int64_t, -1e300 the lowest), and one that is not a
// number gives `other`. This, with AnswerValue's Of, Whole and Float, is the way an outside number becomes
// a narrower one: never a cast, which is undefined for a value its type cannot hold.
//
//   const int32_t days = AnswerValueHeld<int32_t>(*premiumDays);   // 1e300 shows INT32_MAX days
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>

#include "foundation/core/AnswerValue.h"
#include "platform/data/Json.h"

template <class T, class V>
T AnswerValueHeld(V value, T other = T(0)) {
    static_assert(std::is_integral_v<T> && !std::is_same_v<T, bool>, "AnswerValueHeld holds integers");
    constexpr T low = std::numeric_limits<T>::min();
    constexpr T high = std::numeric_limits<T>::max();
    if constexpr (std::is_floating_point_v<V>) {
        const double v = static_cast<double>(value);
        if (std::isnan(v)) return other;
        // low is exact as a double; high may round up to the next power of two, which T cannot hold either
        if (v <= static_cast<double>(low)) return low;
        if (v >= static_cast<double>(high)) return high;
        return static_cast<T>(v);
    } else {
        static_assert(std::is_integral_v<V>, "AnswerValueHeld holds numbers");
        if (std::cmp_less(value, low)) return low;
        if (std::cmp_greater(value, high)) return high;
        return static_cast<T>(value);
    }
}

// A number of an answer as text: a whole one in its digits (2^62 + 1 exactly, 12.0 as "12"), any other as
// the answer wrote it ("12.5", "1e+300"); "" for a value that is no number.
inline std::string AnswerValueNumberText(const platform::Json& value) {
    if (!value.is_number()) return {};
    const std::optional<double> number = AnswerValue::Of<double>(value);
    if (number && *number == std::trunc(*number))
        if (std::optional<int64_t> whole = AnswerValue::Of<int64_t>(value)) return std::to_string(*whole);
    return value.dump();
}
