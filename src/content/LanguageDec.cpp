/*
 * Converts between device languages, codes and the app's list by means of one table whose
 * positions are the list's numbers. A language gives its code by indexing, and a code gives its
 * language by a scan from the front that falls back to English.
 */
#include "content/LanguageDec.h"

#include <cctype>

// The position is the enum value: 10 is "EN", 34 "ES", 41 "TW". Inserting or removing an entry
// would shift the codes of all languages behind it.
const std::array<std::string_view, 44> LanguageDec::_CountryCodes = {
    "ZA", "SA", "EU", "BY", "BG", "CA", "",   "CZ", "DK", "NL", "EN", "EE", "FO", "FI", "FR",
    "DE", "GR", "IL", "HU", "IS", "ID", "IT", "JP", "KR", "LV", "LT", "NO", "PL", "PT", "RO",
    "RU", "RS", "SK", "SI", "ES", "SE", "TH", "TR", "UA", "VN", "CN", "TW", "MY", "EN",
};

VexloSystemLanguage LanguageDec::TransformLanguageEnum(platform::SystemLanguage language) {
    int n = static_cast<int>(language);
    // Tested before the range, because its number lies within it and would otherwise pass as the
    // member Chinese, which has no code.
    if (language == platform::SystemLanguage::Chinese) return VexloSystemLanguage::ChineseTraditional;
    // The range stops at 41, so a device number of 42 becomes Unknown and not the app's own member
    // 42.
    if (n >= 0 && n <= static_cast<int>(VexloSystemLanguage::ChineseTraditional)) {
        return static_cast<VexloSystemLanguage>(n);
    }
    return VexloSystemLanguage::Unknown;
}

VexloSystemLanguage LanguageDec::AvailableLanguage(platform::SystemLanguage language) {
    return TransformLanguageEnum(language);
}

VexloSystemLanguage LanguageDec::GetVexloLanguageByLanguageCode(std::string_view languageCode) {
    std::string upper(languageCode);
    // The cast to unsigned char matters: toupper is undefined for negative values other than EOF.
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return FindByCode(upper);
}

VexloSystemLanguage LanguageDec::GetVexloLanguageByCountryCode(std::string_view CountryCode) {
    return FindByCode(CountryCode);
}

int32_t LanguageDec::Language(std::string_view LanguageCode) {
    // Just the two spellings match; a mixed "Es" falls through to English.
    if (LanguageCode == "ES" || LanguageCode == "es") return static_cast<int32_t>(VexloSystemLanguage::Spanish);
    if (LanguageCode == "TW" || LanguageCode == "tw") {
        return static_cast<int32_t>(VexloSystemLanguage::ChineseTraditional);
    }
    if (LanguageCode == "CN" || LanguageCode == "cn")
        return static_cast<int32_t>(VexloSystemLanguage::ChineseSimplified);
    return static_cast<int32_t>(VexloSystemLanguage::English);
}

std::string LanguageDec::LanguageCode(VexloSystemLanguage Language) {
    auto n = static_cast<size_t>(Language);
    // A negative value becomes huge as size_t, so this one test covers both ends.
    if (n >= _CountryCodes.size()) return {};
    std::string code(_CountryCodes[n]);
    for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return code;
}

VexloSystemLanguage LanguageDec::FindByCode(std::string_view code) {
    if (code.empty()) return VexloSystemLanguage::English;  // Chinese's missing code matches nothing
    // The scan stops at the first match: "EN" is found at 10, so the second one at 43 is not
    // reached.
    for (size_t i = 0; i < _CountryCodes.size(); ++i) {
        if (_CountryCodes[i] == code) return static_cast<VexloSystemLanguage>(i);
    }
    return VexloSystemLanguage::English;
}
