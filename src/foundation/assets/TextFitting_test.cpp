/*
 * Checks three ways of fitting a message into a label: cutting by bytes, breaking lines by bytes
 * and cutting by pixel width. The fixture puts all three components on one label and gives the
 * width component a separate row to measure. Each test calls Initialize and reads the label back,
 * while StripLength is also called directly to pin its rounding. The expected values rest on the
 * glyph widths listed below and on font size 20.
 */
#include <gtest/gtest.h>

#include <string>

#include "foundation/assets/TextLength.h"
#include "foundation/assets/TextWidth.h"
#include "foundation/assets/TextWrap.h"
#include "platform/core/Scene.h"
#include "platform/testing/EngineFixture.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// Texts used below. At font size 20 the headless font gives 'a' 10 pixels, a Chinese character 20, each
// half of an emoji's surrogate pair 12 and a '.' 6 (so "..." is 18).
const std::string kFitChinese4 = "\u4E0A\u5348\u597D\u55CE";  // 12 bytes
const std::string kFitEmoji = "\U0001F600";                   // 4 bytes, two units

class TextFittingTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        LoadScene([this](platform::Scene&) {
            auto* canvas = platform::SceneObject::Create("Canvas");
            target = canvas->CreateChild("Row");
            target->AddComponent<platform::RectTransform>()->setSizeDelta({100.5f, 30});
            auto* label = canvas->CreateChild("Label");
            text = label->AddComponent<platform::Text>();
            text->setFontSize(20);
            length = label->AddComponent<TextLength>();
            wrap = label->AddComponent<TextWrap>();
            width = label->AddComponent<TextWidth>();
        });
        // All three write to the same text, so a test sees the result of the last Initialize,
        // whichever component ran it.
        length->_uiText = text.get();
        wrap->_uiText = text.get();
        width->_uiText = text.get();
        width->targetObj = target.get();
    }

    platform::Ref<platform::SceneObject> target;
    platform::Ref<platform::Text> text;
    platform::Ref<TextLength> length;
    platform::Ref<TextWrap> wrap;
    platform::Ref<TextWidth> width;
};

}  // namespace

// The suffix does not count towards the limit: ten letters plus "..." are shown for a limit of 10.
// The four Chinese characters are 12 bytes, so three (9 bytes) stay. "ab", an emoji and "c" are 7
// bytes against 6; while cutting, 2 + 3 fits but the second half would make 8, and the half left
// over is shown as U+FFFD.
TEST_F(TextFittingTest, LengthCutsByTheBytesOfEachUnit) {
    struct Case {
        const char* name;
        int32_t limit;
        std::string message;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"Latin over the limit", 10, "abcdefghijk", "abcdefghij..."},
        {"exactly the limit", 10, "abcdefghij", "abcdefghij"},
        {"Chinese: 3 bytes each", 10, kFitChinese4, "\u4E0A\u5348\u597D..."},
        {"two-byte letters", 5, "\u00E9\u00E9\u00E9", "\u00E9\u00E9..."},
        {"an emoji counts 4 in the whole text", 5, "a" + kFitEmoji, "a" + kFitEmoji},
        {"and 3 per half while cutting", 6, "ab" + kFitEmoji + "c", "ab\uFFFD..."},
        {"a limit of 0", 0, "a", "..."},
        {"empty message", 0, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        length->_length = c.limit;
        length->Initialize(c.message);
        EXPECT_EQ(text->text(), c.shown);
    }
    length->_suffix = "";
    length->_length = 3;
    length->Initialize("abcd");
    EXPECT_EQ(text->text(), "abc");
}

// Latin lines break at exactly 10 bytes. With Chinese text the first line ends at 9 bytes, as a
// fourth character would make 12, but the later lines hold four characters, 12 bytes. Likewise the
// line after the break in the last case has 5 bytes against a limit of 4.
TEST_F(TextFittingTest, WrapBreaksLinesByBytesBeforeWideCharacters) {
    struct Case {
        const char* name;
        int32_t limit;
        std::string message;
        std::string shown;
    };
    const std::vector<Case> cases = {
        {"Latin", 10, "abcdefghijklmnopqrstuvwxy", "abcdefghij\nklmnopqrst\nuvwxy"},
        {"within the limit", 10, "abcdefghij", "abcdefghij"},
        {"Chinese: after the 3rd, then every 4th", 10, kFitChinese4 + kFitChinese4 + "\u4E0A\u5348",
         "\u4E0A\u5348\u597D\n\u55CE\u4E0A\u5348\u597D\n\u55CE\u4E0A\u5348"},
        {"a wide character after Latin letters", 4, "ab\u4E0Acd", "ab\n\u4E0Acd"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        wrap->_lineLength = c.limit;
        wrap->Initialize(c.message);
        EXPECT_EQ(text->text(), c.shown);
    }
}

TEST_F(TextFittingTest, WidthCutsToTheNearerGlyphBoundaryAndAddsTheSuffix) {
    // Initialize fills _maxWidth and suffixWidth, so it has to run before they are read.
    width->Initialize("");
    EXPECT_EQ(width->_maxWidth, 100);  // 100.5 toward zero
    EXPECT_EQ(width->suffixWidth, 18);
    EXPECT_EQ(width->CalculateLengthOfText("aaaa"), 40);
    EXPECT_EQ(width->CalculateLengthOfText(kFitChinese4), 80);
    EXPECT_EQ(width->CalculateLengthOfText(kFitEmoji), 24);
    EXPECT_EQ(width->CalculateLengthOfText(""), 0);

    struct Case {
        const char* name;
        std::string message;
        std::string shown;
    };
    // A message that is too wide is cut to the width less the suffix, 100 - 18 = 82. Six Chinese
    // characters are 120 wide: four take 80, and a fifth would overshoot by 18 with only 2 left,
    // so it goes.
    const std::vector<Case> cases = {
        {"exactly the width", std::string(10, 'a'), std::string(10, 'a')},
        // 110 > 100: cut to 82; the 9th letter would overshoot by 8 with 2 left
        {"one letter wider", std::string(11, 'a'), std::string(8, 'a') + "..."},
        {"Chinese", kFitChinese4 + "\u4E0A\u5348", kFitChinese4 + "..."},
        {"emoji that fit", "ab" + kFitEmoji + kFitEmoji, "ab" + kFitEmoji + kFitEmoji},
        // 116 > 100: cut to 82, which falls after the first half of the third emoji
        {"emoji that do not", "ab" + kFitEmoji + kFitEmoji + kFitEmoji + kFitEmoji,
         "ab" + kFitEmoji + kFitEmoji + "\uFFFD..."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        width->Initialize(c.message);
        EXPECT_EQ(text->text(), c.shown);
    }
}

// The glyph that crosses the limit stays when it overshoots by no more than the room left before
// it. Eight letters are 80 wide: at 85 the ninth overshoots by 5 with 5 left and stays, at 84 it
// overshoots by 6 with 4 left and goes. The result can thus be wider than maxWidth.
TEST_F(TextFittingTest, StripLengthKeepsAGlyphWhoseOvershootTiesTheRoomLeft) {
    struct Case {
        const char* name;
        std::string input;
        int32_t maxWidth;
        std::string kept;
    };
    const std::vector<Case> cases = {
        {"tie keeps the glyph", std::string(12, 'a'), 85, std::string(9, 'a')},
        {"nearer boundary after the glyph", std::string(12, 'a'), 86, std::string(9, 'a')},
        {"nearer boundary before the glyph", std::string(12, 'a'), 84, std::string(8, 'a')},
        {"everything fits", "aaa", 85, "aaa"},
        {"half an emoji kept", "ab" + kFitEmoji, 28, "ab\uFFFD"},
        {"negative room", "aaa", -8, ""},
        {"empty input", "", 50, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // StripLength adds no suffix and returns the cut text instead of showing it.
        EXPECT_EQ(width->StripLength(c.input, c.maxWidth), c.kept);
    }
}

TEST_F(TextFittingTest, WidthShowsTheSuffixAloneWhenItIsWiderThanTheRectangle) {
    target->GetComponent<platform::RectTransform>()->setSizeDelta({10, 30});
    // 30 is wider than 10, and the room for letters is 10 - 18 = -8, so no letter stays.
    width->Initialize("aaa");
    EXPECT_EQ(text->text(), "...");
    // Exactly 10 wide, so it fits and is neither cut nor given the suffix.
    width->Initialize("a");
    EXPECT_EQ(text->text(), "a");
}
