// LanguageDec: maps device languages, language codes and country codes to the app's language list
// (VexloSystemLanguage). Each member has a two-letter code (Chinese has none; Unknown shares "EN" with
// English, which a search by code meets first).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "content/VexloSystemLanguage.h"
#include "platform/app/Device.h"

class LanguageDec {
  public:
    // The codes in value order ("" for Chinese).
    static const std::array<std::string_view, 44> _CountryCodes;

    // ---- device languages ----
    // The member of the same name and number; the engine's plain Chinese is ChineseTraditional, its
    // Unknown (and anything outside its list) is Unknown (43).
    static VexloSystemLanguage TransformLanguageEnum(platform::SystemLanguage language);
    static VexloSystemLanguage AvailableLanguage(platform::SystemLanguage language);

    // ---- codes ----
    // The first member whose code equals the upper-cased text; English when none does.
    static VexloSystemLanguage GetVexloLanguageByLanguageCode(std::string_view languageCode);
    // The first member whose code equals the text as given; English when none does.
    static VexloSystemLanguage GetVexloLanguageByCountryCode(std::string_view CountryCode);
    // The device-language number of one of the four text languages: "EN"/"en" English (10), "ES"/"es"
    // Spanish (34), "TW"/"tw" ChineseTraditional (41), "CN"/"cn" ChineseSimplified (40); English otherwise.
    static int32_t Language(std::string_view LanguageCode);
    // The member's code in lower case ("tw"); "" for Chinese, which has none.
    static std::string LanguageCode(VexloSystemLanguage Language);

  private:
    static VexloSystemLanguage FindByCode(std::string_view code);
};
