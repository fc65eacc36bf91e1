/*
 * Collects facts about the device and lets them be overridden. A DeviceFacts object reads the
 * machine once, when it is constructed, and the Device getters and setters then work on that copy,
 * found through CurrentDeviceFacts(). Later changes to the environment variables are therefore not
 * noticed. The time zone is the exception: it is held by WallClock and shared by the process. The
 * two locale parsers depend only on their argument, which lets the constructor use them while the
 * facts are still being built.
 */
#include "platform/app/Device.h"

#include <sys/utsname.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "platform/core/Engine.h"
#include "platform/time/WallClock.h"

namespace platform {
namespace {

// Indexed by the numeric value of SystemLanguage, so the order must match the enum exactly: entry
// 10 is "English" and entry 42 is "Unknown". A language added to one must be added at the same
// position in the other.
constexpr const char* kLanguageNames[] = {
    "Afrikaans",  "Arabic",   "Basque",  "Belarusian",    "Bulgarian",  "Catalan",           "Chinese",
    "Czech",      "Danish",   "Dutch",   "English",       "Estonian",   "Faroese",           "Finnish",
    "French",     "German",   "Greek",   "Hebrew",        "Hungarian",  "Icelandic",         "Indonesian",
    "Italian",    "Japanese", "Korean",  "Latvian",       "Lithuanian", "Norwegian",         "Polish",
    "Portuguese", "Romanian", "Russian", "SerboCroatian", "Slovak",     "Slovenian",         "Spanish",
    "Swedish",    "Thai",     "Turkish", "Ukrainian",     "Vietnamese", "ChineseSimplified", "ChineseTraditional",
    "Unknown"};

struct LanguageCode {
    const char* code;
    SystemLanguage language;
};

// Codes are lower case because LanguageOfLocale lowers its input before comparing. Several codes
// may share a language, as "nb" and "no" do. Chinese is absent since "zh" needs the country or
// script to choose between two values and is handled before this table is searched.
constexpr LanguageCode kLanguageCodes[] = {
    {"af", SystemLanguage::Afrikaans},  {"ar", SystemLanguage::Arabic},        {"eu", SystemLanguage::Basque},
    {"be", SystemLanguage::Belarusian}, {"bg", SystemLanguage::Bulgarian},     {"ca", SystemLanguage::Catalan},
    {"cs", SystemLanguage::Czech},      {"da", SystemLanguage::Danish},        {"nl", SystemLanguage::Dutch},
    {"en", SystemLanguage::English},    {"et", SystemLanguage::Estonian},      {"fo", SystemLanguage::Faroese},
    {"fi", SystemLanguage::Finnish},    {"fr", SystemLanguage::French},        {"de", SystemLanguage::German},
    {"el", SystemLanguage::Greek},      {"he", SystemLanguage::Hebrew},        {"hu", SystemLanguage::Hungarian},
    {"is", SystemLanguage::Icelandic},  {"id", SystemLanguage::Indonesian},    {"it", SystemLanguage::Italian},
    {"ja", SystemLanguage::Japanese},   {"ko", SystemLanguage::Korean},        {"lv", SystemLanguage::Latvian},
    {"lt", SystemLanguage::Lithuanian}, {"nb", SystemLanguage::Norwegian},     {"no", SystemLanguage::Norwegian},
    {"pl", SystemLanguage::Polish},     {"pt", SystemLanguage::Portuguese},    {"ro", SystemLanguage::Romanian},
    {"ru", SystemLanguage::Russian},    {"sr", SystemLanguage::SerboCroatian}, {"hr", SystemLanguage::SerboCroatian},
    {"sk", SystemLanguage::Slovak},     {"sl", SystemLanguage::Slovenian},     {"es", SystemLanguage::Spanish},
    {"sv", SystemLanguage::Swedish},    {"th", SystemLanguage::Thai},          {"tr", SystemLanguage::Turkish},
    {"uk", SystemLanguage::Ukrainian},  {"vi", SystemLanguage::Vietnamese},
};

// The first variable that is set and not empty decides, in the usual POSIX precedence: LC_ALL
// overrides LC_MESSAGES, which overrides LANG. An empty LC_ALL is skipped rather than taken as a
// locale.
std::string LocaleFromEnvironment() {
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* v = std::getenv(name); v && *v) return v;
    return "";
}

// A stable id of this machine that does not reveal the machine's own id: a hash of it with the
// application's name.
std::string MachineId() {
    std::ifstream in("/etc/machine-id");
    std::string id;
    // A file that is missing, unreadable or blank gives "n/a", the value the header promises for a
    // device without an id.
    if (!(in >> id) || id.empty()) return "n/a";
    uint64_t h1 = 1469598103934665603ull, h2 = 1099511628211ull;
    // The two values are mixed differently from the same bytes; unsigned arithmetic wraps, so
    // overflow is well defined. The cast to unsigned char gives the same result whether plain char
    // is signed or not. Changing the prefix or a constant changes the id of every machine.
    for (char c : "glixslots:" + id) {
        h1 = (h1 ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        h2 = (h2 + static_cast<unsigned char>(c)) * 6364136223846793005ull + 1442695040888963407ull;
    }
    // Two 64-bit values of 16 zero-padded hex digits each make 32 characters, plus the terminating
    // null.
    char buf[33];
    std::snprintf(buf, sizeof buf, "%016llx%016llx", static_cast<unsigned long long>(h1),
                  static_cast<unsigned long long>(h2));
    return buf;
}

struct DeviceFacts {
    std::string deviceModel;
    std::string operatingSystem;
    std::string deviceUniqueIdentifier;
    SystemLanguage systemLanguage = SystemLanguage::English;
    std::string localeCountry;

    // Must not call Device's getters or setters: they would ask for the very object being
    // constructed. LanguageOfLocale and CountryOfLocale do not touch it.
    DeviceFacts() {
        struct utsname u {};
        if (::uname(&u) == 0) {
            deviceModel = std::string("Headless ") + u.machine;
            operatingSystem = std::string(u.sysname) + " " + u.release;
        } else {
            deviceModel = "Headless";
            operatingSystem = "Linux";
        }
        deviceUniqueIdentifier = MachineId();
        std::string locale = LocaleFromEnvironment();
        systemLanguage = Device::LanguageOfLocale(locale);
        localeCountry = Device::CountryOfLocale(locale);
    }
};

DeviceFacts& CurrentDeviceFacts() {
    // With an engine the facts are that engine's own, so overrides end with it; without one, a
    // single object made on first use serves the process.
    if (Engine* e = Engine::Current()) return e->Extension<DeviceFacts>();
    static DeviceFacts process;
    return process;
}

// `s` must have at least two characters and `buf` room for two. The returned view points into
// `buf`, so it is valid only as long as that buffer.
std::string_view Lower2(std::string_view s, char* buf) {
    for (size_t i = 0; i < 2; ++i) buf[i] = static_cast<char>(s[i] >= 'A' && s[i] <= 'Z' ? s[i] - 'A' + 'a' : s[i]);
    return std::string_view(buf, 2);
}

}  // namespace

std::string ToString(SystemLanguage language) {
    int n = static_cast<int>(language);
    // The range check covers values cast from arbitrary integers, negative ones included, before
    // they are used as an index.
    if (n >= 0 && n < static_cast<int>(std::size(kLanguageNames))) return kLanguageNames[n];
    return std::to_string(n);
}

SystemLanguage Device::LanguageOfLocale(std::string_view locale) {
    // "C" and "POSIX" (and no locale at all) are the system's English.
    if (locale.empty() || locale == "C" || locale == "POSIX" || locale.substr(0, 2) == "C.")
        return SystemLanguage::English;
    // Lower2 reads two characters without checking, so shorter names have to leave here.
    if (locale.size() < 2) return SystemLanguage::Unknown;
    char buf[2];
    std::string_view code = Lower2(locale, buf);
    // Taiwan, Hong Kong and Macao, or the script tag "Hant", mean traditional characters; anything
    // else, a bare "zh" included, is simplified. "zh_Hant" has no country but is still traditional
    // through its tag.
    if (code == "zh") {
        std::string country = CountryOfLocale(locale);
        bool traditional =
            country == "TW" || country == "HK" || country == "MO" || locale.find("Hant") != std::string_view::npos;
        return traditional ? SystemLanguage::ChineseTraditional : SystemLanguage::ChineseSimplified;
    }
    for (const LanguageCode& c : kLanguageCodes)
        if (code == c.code) return c.language;
    return SystemLanguage::Unknown;
}

std::string Device::CountryOfLocale(std::string_view locale) {
    // language[_-][Script_-]COUNTRY[.encoding][@modifier]
    locale = locale.substr(0, locale.find_first_of(".@"));
    size_t start = 0;
    while (true) {
        size_t sep = locale.find_first_of("_-", start);
        if (sep == std::string_view::npos) return "";
        // For "zh-Hant-HK" the first part is "Hant", which is not two characters long and is
        // skipped; the next is "HK". For the last part the inner search returns npos, and substr
        // clamps the huge length to what is left.
        std::string_view part = locale.substr(sep + 1, locale.find_first_of("_-", sep + 1) - sep - 1);
        if (part.size() == 2) {
            std::string country(part);
            for (char& c : country)
                if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
            return country;
        }
        // Moves past the separator just used, so each round starts further on and the loop ends at
        // a match or when no separator remains.
        start = sep + 1;
    }
}

const std::string& Device::deviceModel() {
    return CurrentDeviceFacts().deviceModel;
}
void Device::setDeviceModel(std::string model) {
    CurrentDeviceFacts().deviceModel = std::move(model);
}
const std::string& Device::operatingSystem() {
    return CurrentDeviceFacts().operatingSystem;
}
void Device::setOperatingSystem(std::string system) {
    CurrentDeviceFacts().operatingSystem = std::move(system);
}
const std::string& Device::deviceUniqueIdentifier() {
    return CurrentDeviceFacts().deviceUniqueIdentifier;
}
void Device::setDeviceUniqueIdentifier(std::string id) {
    CurrentDeviceFacts().deviceUniqueIdentifier = std::move(id);
}
SystemLanguage Device::systemLanguage() {
    return CurrentDeviceFacts().systemLanguage;
}
void Device::setSystemLanguage(SystemLanguage language) {
    CurrentDeviceFacts().systemLanguage = language;
}
const std::string& Device::localeCountry() {
    return CurrentDeviceFacts().localeCountry;
}
void Device::setLocaleCountry(std::string country) {
    CurrentDeviceFacts().localeCountry = std::move(country);
}
// Read from WallClock rather than DeviceFacts, so a zone set under one engine stays in force under
// the next until the clock is reset.
const std::string& Device::timeZoneId() {
    return WallClock::LocalTimeZoneId();
}
void Device::setTimeZoneId(std::string_view id) {
    WallClock::SetLocalTimeZone(id);
}

}  // namespace platform
