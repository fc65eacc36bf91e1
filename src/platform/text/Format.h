// Composite formatting: format items "{index[,alignment][:format]}"
// in a text where "{{" and "}}" stand for braces. Each argument is written with its item's format in the
// culture given (the current culture when none is): numbers by NumberFormat, dates by DateTime, flags as
// "True"/"False", texts as they are (their format is ignored), null as nothing. The alignment pads with
// spaces to that many UTF-16 units, on the left when positive, on the right when negative.
//
// A malformed text (a lone brace, a broken item, a brace inside an item's format) and an index without
// an argument throw FormatException; so does a text that would come out longer than
// 16 MB (wide alignments repeated in a short format text would otherwise take gigabytes).
//
//   Format("{0:N0} coins", 1234567)           -> "1,234,567 coins"
//   Format("{0:+00;-00}{1:00}", -5, 30)        -> "-0530"
//   Format(CultureInfo::InvariantCulture(), "{0:yyyy/MM/dd HH:mm}", date)
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

#include "platform/text/Culture.h"
#include "platform/time/DateTime.h"

namespace platform {

class FormatArg {
  public:
    FormatArg() = default;
    FormatArg(std::nullptr_t) {}
    template <std::integral T>
    FormatArg(T v) {
        if constexpr (std::is_same_v<T, bool>)
            value_ = v;
        else if constexpr (std::is_same_v<T, char>)
            value_ = std::string(1, v);
        else if constexpr (std::is_signed_v<T> && sizeof(T) <= 4)
            value_ = static_cast<int32_t>(v);
        else if constexpr (std::is_signed_v<T> || sizeof(T) <= 4)
            value_ = static_cast<int64_t>(v);
        else
            value_ = static_cast<uint64_t>(v);
    }
    template <class E>
    requires std::is_enum_v<E> FormatArg(E v) : FormatArg(static_cast<std::underlying_type_t<E>>(v)) {}
    FormatArg(float v) : value_(v) {}
    FormatArg(double v) : value_(v) {}
    FormatArg(const char* v) {
        if (v) value_ = std::string(v);
    }
    FormatArg(std::string_view v) : value_(std::string(v)) {}
    FormatArg(const std::string& v) : value_(v) {}
    FormatArg(std::string&& v) : value_(std::move(v)) {}
    FormatArg(const DateTime& v) : value_(v) {}

    bool IsNull() const { return std::holds_alternative<std::monostate>(value_); }
    // The argument's text for an item format (empty: the default text).
    std::string ToString(std::string_view format, const CultureInfo& culture) const;

  private:
    std::variant<std::monostate, int32_t, int64_t, uint64_t, float, double, bool, std::string, DateTime> value_;
};

std::string FormatList(const CultureInfo& culture, std::string_view format, std::span<const FormatArg> args);

template <class... Args>
std::string Format(const CultureInfo& culture, std::string_view format, const Args&... args) {
    const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
    return FormatList(culture, format, list);
}

template <class... Args>
std::string Format(std::string_view format, const Args&... args) {
    return Format(CultureInfo::CurrentCulture(), format, args...);
}

}  // namespace platform
