#include "platform/text/Numbers.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "platform/text/Errors.h"

namespace platform {
namespace {

bool IsWhite(char c) {
    return c == ' ' || (c >= '\t' && c <= '\r');
}

std::string_view Trim(std::string_view s) {
    while (!s.empty() && IsWhite(s.front())) s.remove_prefix(1);
    while (!s.empty() && (IsWhite(s.back()) || s.back() == '\0')) s.remove_suffix(1);
    return s;
}

enum class Status { Ok, Format, Overflow };

// Reads a signed decimal integer whose magnitude is at most `limit` (negative values up to limit + 1).
Status ParseInteger(std::string_view text, uint64_t limit, bool& negative, uint64_t& magnitude) {
    std::string_view s = Trim(text);
    negative = false;
    magnitude = 0;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    if (s.empty()) return Status::Format;
    bool overflow = false;
    const uint64_t max = negative ? limit + 1 : limit;
    for (char c : s) {
        if (c < '0' || c > '9') return Status::Format;
        uint64_t d = static_cast<uint64_t>(c - '0');
        if (magnitude > (max - d) / 10)
            overflow = true;
        else if (!overflow)
            magnitude = magnitude * 10 + d;
    }
    return overflow ? Status::Overflow : Status::Ok;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// Checks the form of a fraction and gives its digits without group separators, in the form that
// from_chars reads, with the sign apart. `magnitude` estimates the power of ten of the value, which
// tells an overflow from an underflow.
bool NormalizeFraction(std::string_view text, std::string& out, bool& negative, int64_t& magnitude) {
    std::string_view s = Trim(text);
    negative = false;
    if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
        negative = s.front() == '-';
        s.remove_prefix(1);
    }
    out.clear();
    size_t i = 0;
    int64_t integerDigits = 0, leadingFractionZeros = 0;
    bool anyDigit = false, nonZero = false;
    while (i < s.size()) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            anyDigit = true;
            if (c != '0') nonZero = true;
            if (nonZero) ++integerDigits;
            out += c;
            ++i;
        } else if (c == ',' && anyDigit) {
            ++i;
        } else {
            break;
        }
    }
    if (i < s.size() && s[i] == '.') {
        out += '.';
        ++i;
        while (i < s.size() && s[i] >= '0' && s[i] <= '9') {
            anyDigit = true;
            if (s[i] != '0') nonZero = true;
            if (!nonZero) ++leadingFractionZeros;
            out += s[i++];
        }
    }
    if (!anyDigit) return false;
    int64_t exponent = 0;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        size_t j = i + 1;
        bool expNegative = false;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) expNegative = s[j++] == '-';
        if (j < s.size() && s[j] >= '0' && s[j] <= '9') {
            out += 'e';
            if (expNegative) out += '-';
            while (j < s.size() && s[j] >= '0' && s[j] <= '9') {
                out += s[j];
                if (exponent < 100000) exponent = exponent * 10 + (s[j] - '0');
                ++j;
            }
            if (expNegative) exponent = -exponent;
            i = j;
        }
    }
    if (i != s.size()) return false;
    magnitude = (integerDigits > 0 ? integerDigits : -leadingFractionZeros) + exponent;
    return true;
}

template <class T>
bool ParseFraction(std::string_view text, T& result) {
    std::string digits;
    bool negative = false;
    int64_t magnitude = 0;
    if (!NormalizeFraction(text, digits, negative, magnitude)) {
        std::string_view s = Trim(text);
        bool minus = false;
        if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
            minus = s.front() == '-';
            s.remove_prefix(1);
        }
        if (EqualsIgnoreCase(s, "Infinity") || s == "\u221E") {
            result = minus ? -std::numeric_limits<T>::infinity() : std::numeric_limits<T>::infinity();
            return true;
        }
        if (EqualsIgnoreCase(s, "NaN")) {
            result = std::numeric_limits<T>::quiet_NaN();
            return true;
        }
        return false;
    }
    T value{};
    auto r = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        value = magnitude > 0 ? std::numeric_limits<T>::infinity() : T(0);
    } else if (r.ec != std::errc() || r.ptr != digits.data() + digits.size()) {
        return false;
    }
    result = negative ? -value : value;
    return true;
}

[[noreturn]] void BadNumber(std::string_view) {
    throw FormatException("Input string was not in a correct format.");
}

}  // namespace

bool TryParseInt32(std::string_view text, int32_t& result) {
    bool negative = false;
    uint64_t magnitude = 0;
    if (ParseInteger(text, INT32_MAX, negative, magnitude) != Status::Ok) return false;
    result = negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
    return true;
}

bool TryParseInt64(std::string_view text, int64_t& result) {
    bool negative = false;
    uint64_t magnitude = 0;
    if (ParseInteger(text, INT64_MAX, negative, magnitude) != Status::Ok) return false;
    result = negative ? static_cast<int64_t>(uint64_t(0) - magnitude) : static_cast<int64_t>(magnitude);
    return true;
}

int32_t ParseInt32(std::string_view text) {
    bool negative = false;
    uint64_t magnitude = 0;
    switch (ParseInteger(text, INT32_MAX, negative, magnitude)) {
        case Status::Format:
            BadNumber(text);
        case Status::Overflow:
            throw OverflowException("Value was either too large or too small for an Int32.");
        case Status::Ok:
            break;
    }
    return negative ? static_cast<int32_t>(-static_cast<int64_t>(magnitude)) : static_cast<int32_t>(magnitude);
}

int64_t ParseInt64(std::string_view text) {
    bool negative = false;
    uint64_t magnitude = 0;
    switch (ParseInteger(text, INT64_MAX, negative, magnitude)) {
        case Status::Format:
            BadNumber(text);
        case Status::Overflow:
            throw OverflowException("Value was either too large or too small for an Int64.");
        case Status::Ok:
            break;
    }
    return negative ? static_cast<int64_t>(uint64_t(0) - magnitude) : static_cast<int64_t>(magnitude);
}

bool TryParseDouble(std::string_view text, double& result) {
    return ParseFraction(text, result);
}
bool TryParseFloat(std::string_view text, float& result) {
    return ParseFraction(text, result);
}

double ParseDouble(std::string_view text) {
    double v = 0;
    if (!TryParseDouble(text, v)) BadNumber(text);
    return v;
}

float ParseFloat(std::string_view text) {
    float v = 0;
    if (!TryParseFloat(text, v)) BadNumber(text);
    return v;
}

double RoundHalfEven(double value) {
    if (!std::isfinite(value)) return value;
    double floor = std::floor(value);
    double diff = value - floor;
    double r = floor;
    if (diff > 0.5 || (diff == 0.5 && std::fmod(floor, 2.0) != 0)) r = floor + 1;
    return r == 0 ? std::copysign(0.0, value) : r;
}

double RoundHalfEven(double value, int digits) {
    if (digits < 0 || digits > 15)
        throw ArgumentOutOfRangeException("Rounding digits must be between 0 and 15, inclusive.");
    if (std::fabs(value) < 1e16) {
        static constexpr double kPower10[] = {1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                              1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        value = RoundHalfEven(value * kPower10[digits]) / kPower10[digits];
    }
    return value;
}

double RoundHalfAwayFromZero(double value) {
    if (!std::isfinite(value)) return value;
    double r = std::trunc(value);
    if (std::fabs(value - r) >= 0.5) r += std::copysign(1.0, value);
    return r;
}

int32_t ConvertToInt32(double value) {
    if (value >= 0) {
        if (value < 2147483647.5) {
            int32_t result = static_cast<int32_t>(value);
            double dif = value - result;
            if (dif > 0.5 || (dif == 0.5 && (result & 1) != 0)) ++result;
            return result;
        }
    } else if (value >= -2147483648.5) {
        int32_t result = static_cast<int32_t>(value);
        double dif = value - result;
        if (dif < -0.5 || (dif == -0.5 && (result & 1) != 0)) --result;
        return result;
    }
    throw OverflowException("Value was either too large or too small for an Int32.");
}

int64_t ConvertToInt64(double value) {
    double r = RoundHalfEven(value);
    // 2^63 is the first double above the range; -2^63 itself fits.
    if (std::isnan(r) || r >= 9223372036854775808.0 || r < -9223372036854775808.0)
        throw OverflowException("Value was either too large or too small for an Int64.");
    return static_cast<int64_t>(r);
}

int32_t ConvertToInt32(int64_t value) {
    if (value < INT32_MIN || value > INT32_MAX)
        throw OverflowException("Value was either too large or too small for an Int32.");
    return static_cast<int32_t>(value);
}

}  // namespace platform
