// Cultures: how numbers and dates are written for a language and region. The invariant culture writes the
// fixed forms that data and servers use; the current culture is the player's (set by the executable from
// the device and by tests) and is what composite formatting uses when no culture is named.
//
// The cultures known: en-US, es-ES (also as "es"), zh-TW, zh-CN and the invariant culture (name ""),
// each with the symbols, patterns and names its players read; digit groups are always of three.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace platform {

struct CultureInfo {
    std::string name;  // "" for the invariant culture, else "en-US", "es-ES", ...

    // ---- numbers ----
    std::string numberDecimalSeparator = ".";
    std::string numberGroupSeparator = ",";
    std::string negativeSign = "-";
    std::string positiveSign = "+";
    std::string nanSymbol = "NaN";
    std::string positiveInfinitySymbol = "Infinity";
    std::string negativeInfinitySymbol = "-Infinity";
    std::string percentSymbol = "%";
    std::string perMilleSymbol = "\u2030";
    std::string currencySymbol = "\u00A4";
    int numberDecimalDigits = 2;
    int currencyDecimalDigits = 2;
    int percentDecimalDigits = 2;
    int numberNegativePattern = 1;    // 0 "(n)", 1 "-n", 2 "- n", 3 "n-", 4 "n -"
    int currencyPositivePattern = 0;  // 0 "$n", 1 "n$", 2 "$ n", 3 "n $"
    int currencyNegativePattern = 0;  // 0 "($n)", 1 "-$n", ... 8 "-n $", ... (the patterns' usual numbering)
    int percentPositivePattern = 0;   // 0 "n %", 1 "n%", 2 "%n", 3 "% n"
    int percentNegativePattern = 0;   // 0 "-n %", 1 "-n%", 2 "-%n", ... (the patterns' usual numbering)

    // ---- dates ----
    std::string amDesignator = "AM";
    std::string pmDesignator = "PM";
    std::string dateSeparator = "/";
    std::string timeSeparator = ":";
    std::string eraName = "A.D.";
    std::string shortDatePattern = "MM/dd/yyyy";
    std::string longDatePattern = "dddd, dd MMMM yyyy";
    std::string shortTimePattern = "HH:mm";
    std::string longTimePattern = "HH:mm:ss";
    std::string monthDayPattern = "MMMM dd";
    std::string yearMonthPattern = "yyyy MMMM";
    std::array<std::string, 7> dayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> abbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::array<std::string, 12> monthNames{"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 12> abbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

    // ---- the cultures ----
    static const CultureInfo& InvariantCulture();
    // The culture named (case and "-"/"_" do not matter); throws std::invalid_argument for an unknown name.
    static const CultureInfo& GetCultureInfo(std::string_view name);
    // Null for an unknown name.
    static const CultureInfo* Find(std::string_view name);

    // The player's culture (en-US until set).
    static const CultureInfo& CurrentCulture();
    static void SetCurrentCulture(std::string_view name);
};

}  // namespace platform
