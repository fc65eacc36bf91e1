// A number from outside held inside an integer's range, and shown as text, for the hostile values an
// answer may carry.
#include "foundation/core/AnswerValueHeld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

namespace {

using platform::Json;

TEST(AnswerValueHeldTest, AValueBeyondItsTypeIsHeldAtItsEndAndAFractionIsCut) {
    struct Case {
        const char* name;
        double value;
        int32_t held32;
        int64_t held64;
    };
    // INT64_MAX turned into a double rounds up to this same 2^63, so the value meets the upper
    // test of AnswerValueHeld and is held at the end before the cast is reached.
    const double two63 = 9223372036854775808.0;
    const std::vector<Case> cases = {
        {"2^31", 2147483648.0, INT32_MAX, 2147483648LL},
        {"2^53", 9007199254740992.0, INT32_MAX, 9007199254740992LL},
        {"2^63", two63, INT32_MAX, INT64_MAX},
        {"1e300", 1e300, INT32_MAX, INT64_MAX},
        {"-1e300", -1e300, INT32_MIN, INT64_MIN},
        {"-1", -1, -1, -1},
        {"a fraction", 12.75, 12, 12},
        {"a negative fraction", -12.75, -12, -12},
        {"infinity", std::numeric_limits<double>::infinity(), INT32_MAX, INT64_MAX},
        {"not a number", std::nan(""), 7, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The fallback is 7 and not the default 0, so the NaN row shows that the argument itself
        // comes back.
        EXPECT_EQ(AnswerValueHeld<int32_t>(c.value, 7), c.held32);
        EXPECT_EQ(AnswerValueHeld<int64_t>(c.value, int64_t{7}), c.held64);
    }
    // integers narrowed the same way
    EXPECT_EQ(AnswerValueHeld<int32_t>(int64_t{1} << 40), INT32_MAX);
    EXPECT_EQ(AnswerValueHeld<int32_t>(-(int64_t{1} << 40)), INT32_MIN);
    // A plain cast would give -1 here.
    EXPECT_EQ(AnswerValueHeld<int32_t>(uint64_t{UINT64_MAX}), INT32_MAX);
    EXPECT_EQ(AnswerValueHeld<int32_t>(int64_t{-5}), -5);
    // The low end of an unsigned type is 0, so a negative count stops there; a cast would wrap -5
    // to 4294967291.
    EXPECT_EQ(AnswerValueHeld<uint32_t>(int64_t{-5}), 0u);
}

TEST(AnswerValueHeldTest, ANumberOfAnAnswerShowsWhole) {
    struct Case {
        const char* name;
        Json value;
        std::string text;
    };
    // 2^53 + 1 has no exact double, so its digits must come from the int64_t reading; the double
    // only answers whether the number is whole. 2^64 - 1 and 1e300 are whole but beyond int64_t,
    // so they fall through to the JSON's own spelling.
    const std::vector<Case> cases = {
        {"2^31", int64_t{1} << 31, "2147483648"},
        {"2^53 + 1", (int64_t{1} << 53) + 1, "9007199254740993"},
        {"2^64 - 1", UINT64_MAX, "18446744073709551615"},
        {"a whole fraction", 12.0, "12"},
        {"2^53 as a fraction", 9007199254740992.0, "9007199254740992"},
        {"1e300", 1e300, "1e+300"},
        {"a fraction", 12.5, "12.5"},
        {"-1", -1, "-1"},
        {"null", nullptr, ""},
        {"a text", "n/a", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(AnswerValueNumberText(c.value), c.text);
    }
}

}  // namespace
