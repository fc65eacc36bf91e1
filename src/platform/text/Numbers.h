// Reading and rounding numbers in the invariant culture.
//   - Integers: blanks around (space, tab, CR, LF, VT, FF), an optional sign, decimal digits; nothing else.
//     Parse throws FormatException for junk and OverflowException for a value outside the type.
//   - Fractions: blanks around, an optional sign, digits with "," groups after the first digit, an
//     optional "." part, an optional exponent; "Infinity", "-Infinity" and "NaN" in any letter case. A
//     value beyond the type's range reads as an infinity, never an error.
//   - Rounding half to even, and the checked conversions to 32 and 64 bits, which round half to even
//     and throw OverflowException outside the range (also for NaN).
#pragma once

#include <cstdint>
#include <string_view>

namespace platform {

bool TryParseInt32(std::string_view text, int32_t& result);
bool TryParseInt64(std::string_view text, int64_t& result);
bool TryParseDouble(std::string_view text, double& result);
bool TryParseFloat(std::string_view text, float& result);

int32_t ParseInt32(std::string_view text);
int64_t ParseInt64(std::string_view text);
double ParseDouble(std::string_view text);
float ParseFloat(std::string_view text);

// Math.Round(value): to the nearest whole number, halves to the even one.
double RoundHalfEven(double value);
// Math.Round(value, digits) for 0..15 digits: scaled by 10^digits, rounded half to even, scaled back.
double RoundHalfEven(double value, int digits);
// Math.Round(value, MidpointRounding.AwayFromZero).
double RoundHalfAwayFromZero(double value);

int32_t ConvertToInt32(double value);
int64_t ConvertToInt64(double value);
int32_t ConvertToInt32(int64_t value);

}  // namespace platform
