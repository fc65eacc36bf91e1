#include "foundation/assets/TextFormator.h"

#include <gtest/gtest.h>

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
    EXPECT_THROW(f->StringComma("12a"), platform::FormatException);
}

}  // namespace
