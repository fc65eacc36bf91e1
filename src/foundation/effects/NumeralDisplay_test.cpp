#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/effects/MultipleCalculator.h"
#include "foundation/effects/NumeralDisplay.h"
#include "foundation/effects/DigitalConverter.h"
#include "platform/core/Scene.h"
#include "platform/testing/EngineFixture.h"
#include "platform/text/Culture.h"

using platform::SceneObject;

namespace {

class NumeralDisplayTest : public platform::testing::EngineFixture {
  protected:
    void SetUp() override {
        platform::CultureInfo::SetCurrentCulture("en-US");
        LoadScene([this](platform::Scene&) {
            SceneObject* o = SceneObject::Create("Numbers");
            display = o->AddComponent<NumeralDisplay>();
            converter = o->AddComponent<SpecificDigitalConverter>();
            calculator = o->AddComponent<MultipleCalculator>();
        });
        Step();
        display->_OnDisplay.AddListener([this](const std::string& t) { shown.push_back(t); });
        converter->_OnAbbreviateNumber.AddListener([this](const std::string& t) { shown.push_back(t); });
        converter->_comfirmNumber.AddListener([this](const std::string& t) { shown.push_back("yes " + t); });
        converter->_notComfirmNumber.AddListener([this](double v) { shown.push_back("no " + std::to_string(v)); });
        converter->_comfirmString.AddListener([this](const std::string& t) { shown.push_back("yes " + t); });
        converter->_notComfirmString.AddListener([this](const std::string& t) { shown.push_back("no " + t); });
    }
    void TearDown() override {
        EngineFixture::TearDown();
        platform::CultureInfo::SetCurrentCulture("en-US");
    }

    std::string Last() {
        std::string out = shown.empty() ? "(nothing)" : shown.back();
        shown.clear();
        return out;
    }

    NumeralDisplay* display = nullptr;
    SpecificDigitalConverter* converter = nullptr;
    MultipleCalculator* calculator = nullptr;
    std::vector<std::string> shown;
};

TEST_F(NumeralDisplayTest, UnitFormsOfWholeNumbers) {
    struct Case {
        const char* format;
        bool kilo, mega, giga;
        int64_t n;
        const char* text;
    };
    const Case cases[] = {
        {"{0:N0}", true, false, false, 9999, "9,999"},
        {"{0:N0}", true, false, false, 12345, "12K"},
        {"{0:N0}", true, false, false, 1234567, "1,234K"},
        {"{0:N0}", true, false, false, 1234567890, "1,234,567K"},
        {"{0:N0}", true, true, false, 1234567, "1M"},
        {"{0:N0}", true, true, false, 1234567890, "1,234M"},
        {"{0:N0}", true, true, true, 1500000000, "1G"},
        {"{0:N0}", false, true, true, 999999999, "999M"},
        {"{0:N0}", false, false, false, 5000, "5,000"},
        {"{0:N0}", true, true, true, -1234567, "-1,234,567"},  // a negative number takes the plain format
        {"{0}", true, false, false, 10000, "10K"},
        // Money beyond 32 bits keeps its digits.
        {"{0:N0}", true, true, true, 5000000000, "5G"},
        {"{0:N0}", false, true, false, 5000000000, "5,000M"},
        {"{0:N0}", false, false, false, 5000000000, "5,000,000,000"},
        // No unit applies to a large number: a grouped text that does not parse is shown as it is.
        {"{0:N0}", false, false, false, 123456, "123,456"},
        {"{0}", false, false, false, 123456, "123456"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.n) + " " + c.format);
        display->_format = c.format;
        display->_kilo = c.kilo;
        display->_mega = c.mega;
        display->_giga = c.giga;
        display->DisPlay(c.n);
        EXPECT_EQ(Last(), c.text);
    }
}

TEST_F(NumeralDisplayTest, DoublesFloatsAndTextsKeep64BitsAndNeverThrow) {
    display->_format = "{0:N0}";
    display->_kilo = true;
    struct Case {
        const char* name;
        void (*act)(NumeralDisplay&);
        const char* text;
    };
    const Case cases[] = {
        {"a double above 32 bits", [](NumeralDisplay& d) { d.DisPlay(3000000000.9); }, "3,000,000K"},
        {"a double cut toward zero", [](NumeralDisplay& d) { d.DisPlay(-9999.9); }, "-9,999"},
        {"a float", [](NumeralDisplay& d) { d.DisPlay(12345.0f); }, "12K"},
        {"a text above 32 bits", [](NumeralDisplay& d) { d.DisPlay(std::string("3000000000")); }, "3,000,000K"},
        {"a text that is no number", [](NumeralDisplay& d) { d.DisPlay(std::string("12a")); }, "(nothing)"},
        {"an empty text", [](NumeralDisplay& d) { d.DisPlay(std::string()); }, "(nothing)"},
        {"not a number", [](NumeralDisplay& d) { d.DisPlay(std::nan("")); }, "(nothing)"},
        {"beyond 64 bits", [](NumeralDisplay& d) { d.DisPlay(1e19); }, "(nothing)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.act(*display);
        EXPECT_EQ(Last(), c.text);
    }
    // A broken scene format shows the plain digits.
    display->_format = "{0";
    display->DisPlay(42);
    EXPECT_EQ(Last(), "42");
}

TEST_F(NumeralDisplayTest, AbbreviationsRoundHalfAwayFromZeroWithTheCulturesGrouping) {
    struct Case {
        double x;
        bool onlyK;
        const char* text;
    };
    const Case cases[] = {
        {999, false, "999"},       {1000, false, "1K"},    {1500, false, "2K"},      {2500, false, "3K"},
        {999999, false, "1,000K"}, {1000000, false, "1M"}, {2500000, false, "3M"},   {1234567890, false, "1,235M"},
        {2500000, true, "2,500K"}, {1499.9, false, "1K"},  {-5000, false, "-5,000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        if (c.onlyK) {
            converter->ConvertAbbreviateNumberSetOnlyK(c.x);
        } else {
            converter->ConvertAbbreviateNumber(c.x);
        }
        EXPECT_EQ(Last(), c.text);
    }
    converter->ConvertAbbreviateNumberOnlyK(int32_t{1500});
    EXPECT_EQ(Last(), "2K");
    platform::CultureInfo::SetCurrentCulture("es-ES");
    converter->ConvertAbbreviateNumber(999999.0);
    EXPECT_EQ(Last(), "1.000K");
    converter->_abbreviateFormat = "Q";  // a format the platform refuses shows nothing
    converter->ConvertAbbreviateNumber(5.0);
    EXPECT_EQ(Last(), "(nothing)");
}

TEST_F(NumeralDisplayTest, NumberAndTextChecksCompareWithTheTargets) {
    converter->_targetNumber = 3;
    converter->_targetNumberOffset = 0.5f;
    converter->_targetString = "hit";
    converter->_checkString = "abc";
    struct Case {
        const char* name;
        void (*act)(SpecificDigitalConverter&);
        const char* result;
    };
    const Case cases[] = {
        {"equal to target plus offset", [](SpecificDigitalConverter& c) { c.CheckNumberEqualTargetNumber(3.5); },
         "yes hit"},
        {"not equal", [](SpecificDigitalConverter& c) { c.CheckNumberEqualTargetNumber(int32_t{3}); }, "no 3.000000"},
        {"zero compares with the target", [](SpecificDigitalConverter& c) { c.CheckNumberIsZero(0.0); }, "no 0.000000"},
        {"less than the target", [](SpecificDigitalConverter& c) { c.CheckLessTargetNumber(3); }, "yes hit"},
        {"not less raises nothing", [](SpecificDigitalConverter& c) { c.CheckLessTargetNumber(4); }, "(nothing)"},
        {"the text", [](SpecificDigitalConverter& c) { c.CheckStringIsTargetString("abc"); }, "yes hit"},
        {"another text", [](SpecificDigitalConverter& c) { c.CheckStringIsTargetString("ABC"); }, "no ABC"},
        {"empty", [](SpecificDigitalConverter& c) { c.CheckStringIsEmpty(""); }, "yes hit"},
        {"not empty", [](SpecificDigitalConverter& c) { c.CheckStringIsEmpty("x"); }, "no x"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.act(*converter);
        EXPECT_EQ(Last(), c.result);
    }
}

TEST_F(NumeralDisplayTest, RangesRaiseEveryMatchInOrderAndChangeKeepsTheEvent) {
    std::vector<std::string> hits;
    auto range = [&](const char* name, bool ignoreMax, bool ignoreMin, double min, double max) {
        ConvertCondition c;
        c.IgnoreMax = ignoreMax;
        c.IgnoreMin = ignoreMin;
        c.Min = min;
        c.Max = max;
        c.OnLayout.AddListener(
            [&hits, name](double x) { hits.push_back(name + std::string(" ") + std::to_string(x)); });
        return c;
    };
    converter->_convertConditions.push_back(range("inside", false, false, 0, 5));
    converter->_convertConditions.push_back(range("below", false, true, 0, 5));
    converter->_convertConditions.push_back(range("above", true, false, 4, 0));
    converter->_convertConditions.push_back(range("both flags", true, true, 100, 5));
    converter->CheckCondition(int32_t{5});
    EXPECT_EQ(hits, (std::vector<std::string>{"inside 5.000000", "above 5.000000"}));
    hits.clear();
    converter->CheckCondition(-1.0f);
    EXPECT_EQ(hits, (std::vector<std::string>{"below -1.000000", "both flags -1.000000"}));

    hits.clear();
    ConvertCondition wider;
    wider.Min = -10;
    wider.Max = 10;
    converter->ChangeConvertCondition(0, wider);
    converter->ChangeConvertCondition(9, wider);
    converter->ChangeConvertCondition(-1, wider);
    converter->CheckCondition(-1.0);
    EXPECT_EQ(hits, (std::vector<std::string>{"inside -1.000000", "below -1.000000", "both flags -1.000000"}));
}

TEST_F(NumeralDisplayTest, MultipleCalculatorMultipliesInDoublePrecision) {
    std::vector<double> values;
    calculator->_OnValue.AddListener([&](double v) { values.push_back(v); });
    calculator->Int(3);
    calculator->MultipleFloat(0.5f);
    calculator->Double(5e9);
    calculator->MultipleInt(3);
    calculator->Float(1.5f);
    EXPECT_EQ(values, (std::vector<double>{3, 2.5e9, 4.5}));
}

}  // namespace
