// Device: the facts about the device the client runs on, as the engine reports them: model, operating
// system, unique device id, system language, the locale's country and the time zone. They start from
// the machine (uname, the locale variables, the system's time zone) and are set by the executable's
// options and by tests; with an engine running they belong to it (each test's fresh engine starts
// from the machine's facts again). The time zone is the wall clock's (WallClock), for the process.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// The engine's device languages, in its order (Unknown is 42).
enum class SystemLanguage {
    Afrikaans = 0,
    Arabic = 1,
    Basque = 2,
    Belarusian = 3,
    Bulgarian = 4,
    Catalan = 5,
    Chinese = 6,
    Czech = 7,
    Danish = 8,
    Dutch = 9,
    English = 10,
    Estonian = 11,
    Faroese = 12,
    Finnish = 13,
    French = 14,
    German = 15,
    Greek = 16,
    Hebrew = 17,
    Hungarian = 18,
    Icelandic = 19,
    Indonesian = 20,
    Italian = 21,
    Japanese = 22,
    Korean = 23,
    Latvian = 24,
    Lithuanian = 25,
    Norwegian = 26,
    Polish = 27,
    Portuguese = 28,
    Romanian = 29,
    Russian = 30,
    SerboCroatian = 31,
    Slovak = 32,
    Slovenian = 33,
    Spanish = 34,
    Swedish = 35,
    Thai = 36,
    Turkish = 37,
    Ukrainian = 38,
    Vietnamese = 39,
    ChineseSimplified = 40,
    ChineseTraditional = 41,
    Unknown = 42,
};

// The member's name ("English", "ChineseTraditional"); its number as text outside the list.
std::string ToString(SystemLanguage language);

class Device {
  public:
    static const std::string& deviceModel();
    static void setDeviceModel(std::string model);
    static const std::string& operatingSystem();
    static void setOperatingSystem(std::string system);
    // "n/a" when the device gives none.
    static const std::string& deviceUniqueIdentifier();
    static void setDeviceUniqueIdentifier(std::string id);
    static SystemLanguage systemLanguage();
    static void setSystemLanguage(SystemLanguage language);
    // Two capital letters ("TW", "US"); "" when unknown.
    static const std::string& localeCountry();
    static void setLocaleCountry(std::string country);
    // The local time zone's identifier; setting it moves the wall clock's zone (an unknown identifier
    // throws TimeZoneNotFoundException).
    static const std::string& timeZoneId();
    static void setTimeZoneId(std::string_view id);

    // A locale name ("zh_TW.UTF-8", "es-ES", "en") split into the device language and the country.
    static SystemLanguage LanguageOfLocale(std::string_view locale);
    static std::string CountryOfLocale(std::string_view locale);
};

}  // namespace platform
