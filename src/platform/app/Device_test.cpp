/*
 * Tests locale parsing, language names and the lifetime of overridden device facts. The parsing
 * cases need no engine, while the second test runs two engines one after the other to show that
 * overrides do not leak between them.
 */
#include "platform/app/Device.h"

#include <gtest/gtest.h>

#include "platform/testing/TestEngine.h"
#include "platform/time/WallClock.h"

namespace platform {
namespace {

// The cases cover both separators, a script tag, an encoding with a modifier, and names without a
// country. "xx_YY" shows that the country is still found when the language is unknown.
TEST(Device, ReadsLanguageAndCountryFromLocaleNames) {
    struct Case {
        const char* locale;
        SystemLanguage language;
        const char* country;
    };
    const Case cases[] = {
        {"en_US.UTF-8", SystemLanguage::English, "US"},
        {"zh_TW.UTF-8", SystemLanguage::ChineseTraditional, "TW"},
        {"zh-Hant-HK", SystemLanguage::ChineseTraditional, "HK"},
        {"zh_CN", SystemLanguage::ChineseSimplified, "CN"},
        {"es-ES", SystemLanguage::Spanish, "ES"},
        {"pt_BR.utf8@euro", SystemLanguage::Portuguese, "BR"},
        {"ja", SystemLanguage::Japanese, ""},
        {"C.UTF-8", SystemLanguage::English, ""},
        {"", SystemLanguage::English, ""},
        {"xx_YY", SystemLanguage::Unknown, "YY"},
    };
    for (const Case& c : cases) {
        // Adds the locale to any failure message, since all cases share the same two checks.
        SCOPED_TRACE(c.locale);
        EXPECT_EQ(Device::LanguageOfLocale(c.locale), c.language);
        EXPECT_EQ(Device::CountryOfLocale(c.locale), c.country);
    }
    EXPECT_EQ(ToString(SystemLanguage::ChineseTraditional), "ChineseTraditional");
    EXPECT_EQ(ToString(SystemLanguage::Unknown), "Unknown");
    // 99 lies beyond the last member, so its number comes back as text.
    EXPECT_EQ(ToString(static_cast<SystemLanguage>(99)), "99");
}

TEST(Device, FactsAreSetPerEngine) {
    {
        testing::TestEngine t;
        EXPECT_FALSE(Device::deviceModel().empty());
        Device::setDeviceModel("Pixel 7");
        Device::setSystemLanguage(SystemLanguage::Spanish);
        Device::setLocaleCountry("MX");
        Device::setDeviceUniqueIdentifier("n/a");
        EXPECT_EQ(Device::deviceModel(), "Pixel 7");
        EXPECT_EQ(Device::systemLanguage(), SystemLanguage::Spanish);
        EXPECT_EQ(Device::localeCountry(), "MX");
        EXPECT_EQ(Device::deviceUniqueIdentifier(), "n/a");
        Device::setTimeZoneId("Asia/Taipei");
        EXPECT_EQ(Device::timeZoneId(), "Asia/Taipei");
        EXPECT_EQ(WallClock::LocalTimeZoneId(), "Asia/Taipei");
    }
    // The zone belongs to the process and outlives the engine, so it has to be put back by hand or
    // later tests would run in it.
    WallClock::Reset();
    testing::TestEngine fresh;
    EXPECT_NE(Device::deviceModel(), "Pixel 7");
}

}  // namespace
}  // namespace platform
