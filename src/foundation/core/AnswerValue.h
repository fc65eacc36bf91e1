// AnswerValue: the one checked path by which a decoded answer writes held state. A member that is
// missing, null, an empty text (for numbers and flags), of a kind that does not convert, or out of the
// target's range gives nothing, so the value held stays; a reader's default (-1, "") never reaches state.
// Texts take an empty text as a value of its own, and numbers and flags by their text forms, but no map or
// list. Every writer of player state that reads an answer goes
// through here, so that none checks differently or forgets to.
//
//   AnswerValue::Take<double>(answer, "gold", [&](double v) { Gold(v); });   // the setter and its event
//   AnswerValue::Keep(answer, "room", machine.Room);                         // a field written directly
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/data/Json.h"

class AnswerValue {
  public:
    // A member that carries a value: present, not null, and not an empty text.
    static bool Has(const platform::Json& object, std::string_view key);
    // A member that carries a text: present and not null (an empty text counts).
    static bool HasText(const platform::Json& object, std::string_view key);

    // The member converted to T (int32_t, int64_t, float, double, bool or std::string); nothing when it has
    // no value or does not convert (a fraction that is not finite does not either, nor one beyond a float's
    // range for float).
    template <class T>
    static std::optional<T> Read(const platform::Json& object, std::string_view key);

    // One value the caller has already found (a list's element, a member of a nested answer) converted by
    // the same rule as Read: nothing for null, an empty text, a kind that does not convert, a fraction that
    // is not finite, or a number that T cannot hold (3000000000 for int32_t, 1e300 or 2^63 for int64_t).
    // This is the one way a number from an answer becomes an integer: never a cast.
    template <class T>
    static std::optional<T> Of(const platform::Json& value);

    // A fraction already read from an answer (money is held as a double) cut to its whole part, for a caller
    // that counts or shows it in whole units; nothing when it is not finite or its whole part is beyond 64
    // bits (1e300, 2^63), so that no cast meets a value its type cannot hold.
    static std::optional<int64_t> Whole(double value);

    // A whole number already read from an answer, in the narrower T when T holds it; nothing otherwise
    // (6000000000 for int32_t), so that no cast meets a value its type cannot hold.
    template <class T, class F>
    static std::optional<T> Fit(F value) {
        static_assert(std::is_integral_v<T> && std::is_integral_v<F>, "Fit narrows whole numbers");
        if (!std::in_range<T>(value)) return std::nullopt;
        return static_cast<T>(value);
    }

    // A number already read from an answer narrowed to a float, for a caller that shows it or hands it on as
    // one; nothing when it is not finite or beyond a float's range (1e300 would become an infinity), so the
    // caller keeps what it shows. Of<float> and Read<float> read a member by this rule.
    static std::optional<float> Float(double value);

    // Arithmetic on numbers from outside (two amounts of an answer, a held balance and an answer's delta):
    // the result, or nothing when it does not fit T: an integer that overflows (2^62 * 4), a quotient by
    // zero, a fraction that is not finite or beyond 2^53 in size (past it a double no longer counts whole
    // units, and no balance or prize means such an amount). Never the plain operator on two such numbers.
    template <class T>
    static std::optional<T> Sum(T a, T b) {
        return Checked(a, b, [](auto x, auto y, auto* r) { return __builtin_add_overflow(x, y, r); },
                       [](T x, T y) { return x + y; });
    }
    template <class T>
    static std::optional<T> Difference(T a, T b) {
        return Checked(a, b, [](auto x, auto y, auto* r) { return __builtin_sub_overflow(x, y, r); },
                       [](T x, T y) { return x - y; });
    }
    template <class T>
    static std::optional<T> Product(T a, T b) {
        return Checked(a, b, [](auto x, auto y, auto* r) { return __builtin_mul_overflow(x, y, r); },
                       [](T x, T y) { return x * y; });
    }
    template <class T>
    static std::optional<T> Quotient(T a, T b) {
        if (b == T(0)) return std::nullopt;
        if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
            if (a == std::numeric_limits<T>::min() && b == T(-1)) return std::nullopt;
            return T(a / b);
        } else {
            return Checked(a, b, nullptr, [](T x, T y) { return x / y; });
        }
    }
    // Adds `amount` to `total` (a sum of amounts from outside: a win to the round's total), when the sum
    // fits (see Sum); otherwise `total` keeps its value, a log line names `what`, and the result is false.
    template <class T>
    static bool Add(T& total, T amount, std::string_view what) {
        std::optional<T> sum = Sum(total, amount);
        if (!sum) {
            LogRefused(what, static_cast<double>(total), static_cast<double>(amount));
            return false;
        }
        total = *sum;
        return true;
    }
    // The same for a difference taken off `total`.
    template <class T>
    static bool Subtract(T& total, T amount, std::string_view what) {
        std::optional<T> difference = Difference(total, amount);
        if (!difference) {
            LogRefused(what, static_cast<double>(total), -static_cast<double>(amount));
            return false;
        }
        total = *difference;
        return true;
    }
    // The log line of a refused sum.
    static void LogRefused(std::string_view what, double total, double amount);

    // The amount a count-up shows at `fraction` (0 to 1) of its way from `from` to `to`, both from outside;
    // nothing when the way does not fit (see Difference), so the caller shows `to` at once.
    static std::optional<double> Between(double from, double to, double fraction) {
        std::optional<double> way = Difference(to, from);
        if (!way) return std::nullopt;
        return Sum(from, *way * fraction);
    }

    // The sum of amounts, in order; nothing as soon as a partial sum does not fit (see Sum).
    template <class T>
    static std::optional<T> Total(const std::vector<T>& amounts) {
        T total = T(0);
        for (T amount : amounts) {
            std::optional<T> next = Sum(total, amount);
            if (!next) return std::nullopt;
            total = *next;
        }
        return total;
    }
    // The largest amount a double counts in whole units (2^53).
    static constexpr double kLargestWhole = 9007199254740992.0;

    // A list of numbers by Of, in order, where an element that is no number stands as `other`; nothing
    // when `list` is no list or one of its numbers does not fit T (the list is refused whole, as its
    // places mean cells or steps).
    template <class T>
    static std::optional<std::vector<T>> Numbers(const platform::Json& list, T other) {
        if (!list.is_array()) return std::nullopt;
        std::vector<T> out;
        out.reserve(list.size());
        for (const platform::Json& element : list) {
            if (!element.is_number()) {
                out.push_back(other);
                continue;
            }
            std::optional<T> value = Of<T>(element);
            if (!value) return std::nullopt;
            out.push_back(*value);
        }
        return out;
    }

    // Hands the converted member to `apply`; false, and `apply` not called, when Read gives nothing.
    template <class T, class Apply>
    static bool Take(const platform::Json& object, std::string_view key, Apply&& apply) {
        std::optional<T> value = Read<T>(object, key);
        if (!value) return false;
        std::forward<Apply>(apply)(std::move(*value));
        return true;
    }

    // Stores the converted member into `field`; false, and the field untouched, when Read gives nothing.
    template <class T>
    static bool Keep(const platform::Json& object, std::string_view key, T& field) {
        return Take<T>(object, key, [&field](T v) { field = std::move(v); });
    }

    // For a row that is read whole or not at all: a member without a value gives `fallback`; a member of a
    // kind that does not convert gives false, so the caller drops the row and keeps what it shows.
    template <class T>
    static bool ReadOr(const platform::Json& object, std::string_view key, T fallback, T& out) {
        if (!Has(object, key)) {
            out = std::move(fallback);
            return true;
        }
        std::optional<T> value = Read<T>(object, key);
        if (!value) return false;
        out = std::move(*value);
        return true;
    }

  private:
    template <class T, class Integral, class Floating>
    static std::optional<T> Checked(T a, T b, Integral integral, Floating floating) {
        static_assert(std::is_arithmetic_v<T> && !std::is_same_v<T, bool>, "checked arithmetic is on numbers");
        if constexpr (std::is_integral_v<T>) {
            T result{};
            if (integral(a, b, &result)) return std::nullopt;
            return result;
        } else {
            const T result = floating(a, b);
            if (!std::isfinite(result) || std::fabs(static_cast<double>(result)) > kLargestWhole) return std::nullopt;
            return result;
        }
    }
};

extern template std::optional<int32_t> AnswerValue::Read<int32_t>(const platform::Json&, std::string_view);
extern template std::optional<int64_t> AnswerValue::Read<int64_t>(const platform::Json&, std::string_view);
extern template std::optional<float> AnswerValue::Read<float>(const platform::Json&, std::string_view);
extern template std::optional<double> AnswerValue::Read<double>(const platform::Json&, std::string_view);
extern template std::optional<bool> AnswerValue::Read<bool>(const platform::Json&, std::string_view);
extern template std::optional<std::string> AnswerValue::Read<std::string>(const platform::Json&, std::string_view);
extern template std::optional<int32_t> AnswerValue::Of<int32_t>(const platform::Json&);
extern template std::optional<int64_t> AnswerValue::Of<int64_t>(const platform::Json&);
extern template std::optional<float> AnswerValue::Of<float>(const platform::Json&);
extern template std::optional<double> AnswerValue::Of<double>(const platform::Json&);
extern template std::optional<bool> AnswerValue::Of<bool>(const platform::Json&);
extern template std::optional<std::string> AnswerValue::Of<std::string>(const platform::Json&);
