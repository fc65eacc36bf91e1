/*
 * Checks the language mappings with tables of cases: device languages to the app's list, codes to
 * languages in both lookups, languages back to codes, and the numbers of the text languages. The
 * cases need no set-up, since the functions under test are static and work on constant data.
 */
#include "content/LanguageDec.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using L = VexloSystemLanguage;
using platform::SystemLanguage;

TEST(LanguageDec, DeviceLanguagesMapToTheAppsList) {
    struct Case {
        SystemLanguage device;
        L expected;
    };
    // Besides ordinary members, the rows cover the one that is redirected, the engine's Unknown
    // and 99, a number outside the list.
    const Case cases[] = {
        {SystemLanguage::English, L::English},
        {SystemLanguage::Spanish, L::Spanish},
        {SystemLanguage::Chinese, L::ChineseTraditional},  // the plain Chinese reads as traditional
        {SystemLanguage::ChineseSimplified, L::ChineseSimplified},
        {SystemLanguage::Afrikaans, L::Afrikaans},
        {SystemLanguage::Unknown, L::Unknown},
        {static_cast<SystemLanguage>(99), L::Unknown},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.device));
        EXPECT_EQ(LanguageDec::AvailableLanguage(c.device), c.expected);
        // Both functions are held to the same answer, as one forwards to the other.
        EXPECT_EQ(LanguageDec::TransformLanguageEnum(c.device), c.expected);
    }
}

TEST(LanguageDec, CodesFindTheirLanguage) {
    struct Case {
        const char* code;
        L byLanguageCode;  // upper-cased first
        L byCountryCode;   // as given
    };
    // Lower-case rows tell the two lookups apart: "tw" is found once upper-cased, but taken as
    // given it matches no code and falls back to English.
    const Case cases[] = {
        {"tw", L::ChineseTraditional, L::English},
        {"TW", L::ChineseTraditional, L::ChineseTraditional},
        {"es", L::Spanish, L::English},
        {"MY", L::Malaysia, L::Malaysia},
        {"EN", L::English, L::English},
        {"xx", L::English, L::English},
        {"", L::English, L::English},  // Chinese has no code and matches nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(LanguageDec::GetVexloLanguageByLanguageCode(c.code), c.byLanguageCode);
        EXPECT_EQ(LanguageDec::GetVexloLanguageByCountryCode(c.code), c.byCountryCode);
    }
    EXPECT_EQ(LanguageDec::LanguageCode(L::ChineseTraditional), "tw");
    EXPECT_EQ(LanguageDec::LanguageCode(L::ChineseSimplified), "cn");
    // Going from language to code uses the position, so Unknown gives "en" from its own entry,
    // although a search for "EN" would give English.
    EXPECT_EQ(LanguageDec::LanguageCode(L::Unknown), "en");
    EXPECT_EQ(LanguageDec::LanguageCode(L::Chinese), "");
    // Ties the table's order to the enum: an entry added or lost before Spanish would make this
    // fail.
    EXPECT_EQ(LanguageDec::_CountryCodes[static_cast<size_t>(L::Spanish)], "ES");
}

TEST(LanguageDec, TextLanguageNumbers) {
    EXPECT_EQ(LanguageDec::Language("ES"), 34);
    EXPECT_EQ(LanguageDec::Language("es"), 34);
    EXPECT_EQ(LanguageDec::Language("tw"), 41);
    EXPECT_EQ(LanguageDec::Language("CN"), 40);
    // Neither "ES" nor "es", so it gets the English number like any unknown code.
    EXPECT_EQ(LanguageDec::Language("Es"), 10);
    EXPECT_EQ(LanguageDec::Language("fr"), 10);
}

}  // namespace
