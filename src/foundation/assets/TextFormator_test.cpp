#include "foundation/assets/TextFormator.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/testing/EngineFixture.h"
#include "platform/text/Culture.h"
#include "platform/text/Errors.h"

namespace {

class TextFormatorTest : public platform::testing::EngineFixture {};

TEST_F(TextFormatorTest, PicksTheSecondFormatForValuesAboveOne) {
    platform::CultureInfo::SetCurrentCulture("en-US");
    TextFormator* f = platform::SceneObject::Create("Text")->AddComponent<TextFormator>();
    std::vector<std::string> shown;
    f->_OnFormat.AddListener([&](const std::string& t) { shown.push_back(t); });
    f->_CheckIsMultiple = true;
    f->FormatMultiple("{0:N0} coins");
    f->SetStringFormatWithFloat("{0:0.0} pt");  // before any Float: 0
    f->Format("{0} coin");
    f->Int(1);
    f->Int(2);
    f->Double(1.5);
    f->Long(5'000'000'000);
    f->String("7");
    f->StringComma("1,234");
    f->Language(platform::SystemLanguage::ChineseTraditional);
    f->TextClean();
    ErrorInfo error;
    error.Code = "062.023";
    error.Message = "sold out";
    f->Error(error);
    f->Float(2.5f);
    f->SetStringFormatWithFloat("{0} again");
    EXPECT_EQ(shown, (std::vector<std::string>{"0.0 pt", "1 coin", "2 coins", "2 coins", "5,000,000,000 coins",
                                               "7 coin", "1,234 coins", "ChineseTraditional", "",
                                               "Code: 062.023, Messagesold out", "3 coins", "2.5 again"}));
    // Not a whole number: logged, nothing raised.
    shown.clear();
    EXPECT_NO_THROW(f->StringComma("12a"));
    EXPECT_TRUE(shown.empty());
    EXPECT_TRUE(LoggedError("\"12a\" is not a whole number"));
}

TEST_F(TextFormatorTest, StringCommaReadsSixtyFourBits) {
    platform::CultureInfo::SetCurrentCulture("en-US");
    TextFormator* f = platform::SceneObject::Create("Text")->AddComponent<TextFormator>();
    std::vector<std::string> shown;
    f->_OnFormat.AddListener([&](const std::string& t) { shown.push_back(t); });
    f->Format("{0:N0}");
    f->StringComma("3,000,000,000");
    f->StringComma("-2147483649");
    f->StringComma("99999999999999999999");  // beyond 64 bits
    f->StringComma("");
    EXPECT_EQ(shown, (std::vector<std::string>{"3,000,000,000", "-2,147,483,649"}));
    EXPECT_EQ(errors().size(), 2u);
}

TEST_F(TextFormatorTest, ABrokenFormatLogsAndRaisesNothing) {
    TextFormator* f = platform::SceneObject::Create("Text")->AddComponent<TextFormator>();
    int raised = 0;
    f->_OnFormat.AddListener([&](const std::string&) { ++raised; });
    struct Case {
        const char* name;
        std::string format;
        std::function<void()> call;
    };
    const std::vector<Case> cases = {
        {"lone brace in Int", "{0", [&] { f->Int(5); }},
        {"item past the value in Long", "{1}", [&] { f->Long(5); }},
        {"closing brace in Float", "}{0}", [&] { f->Float(2.5f); }},
        {"broken item in Double", "{0:N}{x}", [&] { f->Double(2.0); }},
        {"String", "{", [&] { f->String("a"); }},
        {"SetStringFormatWithFloat", "", [&] { f->SetStringFormatWithFloat("{0}{"); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.format.empty()) f->Format(c.format);
        size_t before = errors().size();
        EXPECT_NO_THROW(c.call());
        EXPECT_EQ(raised, 0);
        EXPECT_EQ(errors().size(), before + 1);
    }
    f->Format("{0}!");
    f->Int(1);
    EXPECT_EQ(raised, 1);
}

}  // namespace
