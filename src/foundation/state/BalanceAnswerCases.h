// The balance values an answer may carry, for the tests of every writer that takes a balance from an
// answer: a value left out, null or of another kind keeps the held balance; a number is written whole,
// beyond 32 bits and up to the double's exact range.
#pragma once

#include <optional>
#include <string>

#include "platform/data/Json.h"

namespace balance_test {

// The balance held before each case.
inline constexpr double kHeld = 777;

struct BalanceAnswerCase {
    const char* name;
    const char* value;              // the member's JSON text; nullptr leaves the key out
    std::optional<double> written;  // the balance written, none when the held one stays
};

inline const BalanceAnswerCase kBalanceAnswerCases[] = {
    {"left out", nullptr, std::nullopt},
    {"null", "null", std::nullopt},
    {"a text", R"("n/a")", std::nullopt},
    {"a map", "{}", std::nullopt},
    {"above 2^31", "3000000000", 3000000000.0},
    {"above 2^53", "9007199254740993", 9007199254740992.0},
};

// `object` with `key` set to the case's value, or without `key` when the case leaves it out.
inline platform::Json WithBalance(platform::Json object, const std::string& key, const BalanceAnswerCase& c) {
    if (!object.is_object()) object = platform::Json::object();
    object.erase(key);
    if (c.value) object[key] = platform::Json::parse(c.value);
    return object;
}

// What the balance must be after the case: the written value, else the held one.
inline double Expected(const BalanceAnswerCase& c) {
    return c.written.value_or(kHeld);
}

}  // namespace balance_test
