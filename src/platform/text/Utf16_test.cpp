#include "platform/text/Utf16.h"

#include <gtest/gtest.h>

#include "platform/text/Errors.h"

namespace platform {
namespace {

TEST(Utf16, CountsUnitsAsTheOriginalDoes) {
    struct Case {
        const char* name;
        std::string text;
        size_t units;
    };
    const Case cases[] = {
        {"ascii", "abc", 3},
        {"two-byte letters", "\u00E9t\u00E9", 3},
        {"chinese", "\u4E0A\u5348", 2},
        {"emoji is a surrogate pair", "a\U0001F600b", 4},
        {"empty", "", 0},
        {"stray continuation byte", "a\x80z", 3},
        {"truncated sequence is one replacement", "a\xE4\xB8", 2},
        {"overlong encoding is two replacements", "\xC0\xAF", 2},
        {"surrogate code point in UTF-8", "\xED\xA0\x80", 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Utf16Length(c.text), c.units);
    }
}

TEST(Utf16, CutsByUnits) {
    EXPECT_EQ(Utf16Substring("\u4E0A\u5348abc", 1, 2), "\u5348a");
    EXPECT_EQ(Utf16Substring("a\U0001F600b", 1, 2), "\U0001F600");
    EXPECT_EQ(Utf16Substring("hello", 3), "lo");
    EXPECT_EQ(Utf16Substring("hello", 5), "");
    // A cut through a surrogate pair leaves a replacement for the lone half.
    EXPECT_EQ(Utf16Substring("a\U0001F600b", 0, 2), "a\uFFFD");
    EXPECT_THROW(Utf16Substring("hello", 6), ArgumentOutOfRangeException);
    EXPECT_THROW(Utf16Substring("hello", 4, 2), ArgumentOutOfRangeException);
}

TEST(Utf16, ValidatesAndRepairsUtf8) {
    EXPECT_TRUE(IsValidUtf8("ok \u00E9 \U0001F600 \uFFFD"));
    EXPECT_FALSE(IsValidUtf8("bad \xFF"));
    EXPECT_FALSE(IsValidUtf8("\xE4\xB8"));
    // Broken bytes after, between and at the end of long ASCII runs.
    EXPECT_FALSE(IsValidUtf8("0123456789abcdef\xC3"));
    EXPECT_FALSE(
        IsValidUtf8("01234567\xFF"
                    "89abcdefgh"));
    EXPECT_TRUE(
        IsValidUtf8("01234567\xC3\xA9"
                    "89abcdefgh"));
    EXPECT_EQ(SanitizeUtf8("a\xFF"
                           "b\xE4\xB8"),
              "a\uFFFDb\uFFFD");
    EXPECT_EQ(SanitizeUtf8("fine"), "fine");
    EXPECT_EQ(FromUtf16(ToUtf16("x\u4E0A\U0001F600")), "x\u4E0A\U0001F600");
}

}  // namespace
}  // namespace platform

TEST(Utf16, WeighsEachUnitOnItsOwn) {
    EXPECT_EQ(platform::Utf8BytesOfUnit(u'a'), 1u);
    EXPECT_EQ(platform::Utf8BytesOfUnit(u'\u00E9'), 2u);
    EXPECT_EQ(platform::Utf8BytesOfUnit(u'\u07FF'), 2u);
    EXPECT_EQ(platform::Utf8BytesOfUnit(u'\u4E0A'), 3u);
    std::u16string emoji = platform::ToUtf16("\U0001F600");
    ASSERT_EQ(emoji.size(), 2u);
    EXPECT_EQ(platform::Utf8BytesOfUnit(emoji[0]) + platform::Utf8BytesOfUnit(emoji[1]),
              6u);  // the pair itself is 4 bytes
}
