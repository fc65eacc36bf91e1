/*
 * Holds the table of known cultures and the choice of the current one. The table is built once, on
 * first use, and does not change afterwards, so lookups hand out references and pointers into it
 * that stay good while the program runs. The current culture is such a pointer, filled with en-US
 * when it is first read without having been set.
 */
#include "platform/text/Culture.h"

#include <cctype>
#include <stdexcept>
#include <vector>

namespace platform {
namespace {

// Fields not set here keep the defaults of CultureInfo, among them the separators and the English
// day and month names.
CultureInfo MakeEnglishUS() {
    CultureInfo c;
    c.name = "en-US";
    c.positiveInfinitySymbol = "\u221E";
    c.negativeInfinitySymbol = "-\u221E";
    c.currencySymbol = "$";
    c.currencyPositivePattern = 0;
    c.currencyNegativePattern = 1;
    c.percentPositivePattern = 1;
    c.percentNegativePattern = 1;
    c.shortDatePattern = "M/d/yyyy";
    c.longDatePattern = "dddd, MMMM d, yyyy";
    c.shortTimePattern = "h:mm tt";
    c.longTimePattern = "h:mm:ss tt";
    c.monthDayPattern = "MMMM d";
    c.yearMonthPattern = "MMMM yyyy";
    c.eraName = "A.D.";
    return c;
}

// Serves both "es-ES" and "es", which differ only in their name.
CultureInfo MakeSpanish(std::string name) {
    CultureInfo c;
    c.name = std::move(name);
    c.numberDecimalSeparator = ",";
    // The separators trade places compared with the defaults: 1234.5 with groups and two decimals
    // reads 1.234,50.
    c.numberGroupSeparator = ".";
    c.positiveInfinitySymbol = "\u221E";
    c.negativeInfinitySymbol = "-\u221E";
    c.currencySymbol = "\u20AC";
    // Patterns 3 and 8 put the symbol after the number with a space: "5 €" and "-5 €".
    c.currencyPositivePattern = 3;
    c.currencyNegativePattern = 8;
    c.percentPositivePattern = 0;
    c.percentNegativePattern = 0;
    // The no-break space keeps the two halves of the designator on one line.
    c.amDesignator = "a.\u00A0m.";
    c.pmDesignator = "p.\u00A0m.";
    c.eraName = "d. C.";
    c.shortDatePattern = "d/M/yyyy";
    // The quotes make "de" literal text; without them its "d" would be read as the day.
    c.longDatePattern = "dddd, d 'de' MMMM 'de' yyyy";
    c.shortTimePattern = "H:mm";
    c.longTimePattern = "H:mm:ss";
    c.monthDayPattern = "d 'de' MMMM";
    c.yearMonthPattern = "MMMM 'de' yyyy";
    // Starts with Sunday, the order that the default names have too.
    c.dayNames = {"domingo", "lunes", "martes", "mi\u00E9rcoles", "jueves", "viernes", "s\u00E1bado"};
    c.abbreviatedDayNames = {"dom.", "lun.", "mar.", "mi\u00E9.", "jue.", "vie.", "s\u00E1b."};
    c.monthNames = {"enero", "febrero", "marzo",      "abril",   "mayo",      "junio",
                    "julio", "agosto",  "septiembre", "octubre", "noviembre", "diciembre"};
    c.abbreviatedMonthNames = {"ene.", "feb.", "mar.",  "abr.", "may.", "jun.",
                               "jul.", "ago.", "sept.", "oct.", "nov.", "dic."};
    return c;
}

// The flag picks the currency symbol, the time patterns and the character for "week" in short day
// names; the rest is shared by both regions.
CultureInfo MakeChinese(std::string name, bool traditional) {
    CultureInfo c;
    c.name = std::move(name);
    c.positiveInfinitySymbol = "\u221E";
    c.negativeInfinitySymbol = "-\u221E";
    c.currencySymbol = traditional ? "$" : "\u00A5";
    c.currencyPositivePattern = 0;
    c.currencyNegativePattern = 1;
    c.percentPositivePattern = 1;
    c.percentNegativePattern = 1;
    c.amDesignator = "\u4E0A\u5348";  // 上午
    c.pmDesignator = "\u4E0B\u5348";  // 下午
    c.eraName = "\u516C\u5143";       // 公元
    c.shortDatePattern = "yyyy/M/d";
    // The characters for year, month and day are quoted as literal text between the date fields.
    c.longDatePattern = "yyyy'\u5E74'M'\u6708'd'\u65E5' dddd";
    c.shortTimePattern = traditional ? "tt hh:mm" : "HH:mm";
    c.longTimePattern = traditional ? "tt hh:mm:ss" : "HH:mm:ss";
    c.monthDayPattern = "M'\u6708'd'\u65E5'";
    c.yearMonthPattern = "yyyy'\u5E74'M'\u6708'";
    c.dayNames = {"\u661F\u671F\u65E5", "\u661F\u671F\u4E00", "\u661F\u671F\u4E8C", "\u661F\u671F\u4E09",
                  "\u661F\u671F\u56DB", "\u661F\u671F\u4E94", "\u661F\u671F\u516D"};
    const char* week = traditional ? "\u9031" : "\u5468";  // 週 / 周
    const char* days[] = {"\u65E5", "\u4E00", "\u4E8C", "\u4E09", "\u56DB", "\u4E94", "\u516D"};
    for (int i = 0; i < 7; ++i) c.abbreviatedDayNames[i] = std::string(week) + days[i];
    const char* numerals[] = {"\u4E00", "\u4E8C", "\u4E09", "\u56DB", "\u4E94",       "\u516D",
                              "\u4E03", "\u516B", "\u4E5D", "\u5341", "\u5341\u4E00", "\u5341\u4E8C"};
    // Full names use Chinese numerals and short ones use digits: the first month is 一月 in full and
    // 1月 in short.
    for (int i = 0; i < 12; ++i) {
        c.monthNames[i] = std::string(numerals[i]) + "\u6708";
        c.abbreviatedMonthNames[i] = std::to_string(i + 1) + "\u6708";
    }
    return c;
}

const std::vector<CultureInfo>& AllCultures() {
    // The invariant culture must stay first, because InvariantCulture returns the front entry.
    // Since the vector is constant, its elements never move and their addresses can be kept.
    static const std::vector<CultureInfo> cultures = {
        CultureInfo{},
        MakeEnglishUS(),
        MakeSpanish("es-ES"),
        MakeSpanish("es"),
        MakeChinese("zh-TW", true),
        MakeChinese("zh-CN", false),
    };
    return cultures;
}

// Compares without regard to letter case and with "_" equal to "-", so "ES_es" matches "es-ES".
// The cast to unsigned char is needed because std::tolower is undefined for negative values.
bool SameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(a[i])));
        char y = b[i] == '_' ? '-' : static_cast<char>(std::tolower(static_cast<unsigned char>(b[i])));
        if (x != y) return false;
    }
    return true;
}

// Returns a reference to the pointer itself so that callers can both read and replace it. Null
// means that no culture has been chosen yet.
const CultureInfo*& CurrentSlot() {
    static const CultureInfo* current = nullptr;
    return current;
}

}  // namespace

const CultureInfo& CultureInfo::InvariantCulture() {
    return AllCultures().front();
}

const CultureInfo* CultureInfo::Find(std::string_view name) {
    for (const CultureInfo& c : AllCultures())
        if (SameName(c.name, name)) return &c;
    // "en" has no entry of its own, so the culture returned for it carries the name "en-US". The
    // nested call ends because that name is in the table.
    if (SameName(name, "en")) return Find("en-US");
    return nullptr;
}

const CultureInfo& CultureInfo::GetCultureInfo(std::string_view name) {
    if (const CultureInfo* c = Find(name)) return *c;
    throw std::invalid_argument("Culture is not supported: " + std::string(name));
}

const CultureInfo& CultureInfo::CurrentCulture() {
    const CultureInfo*& current = CurrentSlot();
    if (!current) current = &GetCultureInfo("en-US");
    return *current;
}

void CultureInfo::SetCurrentCulture(std::string_view name) {
    // An unknown name throws before the assignment, so the previous culture stays in force.
    CurrentSlot() = &GetCultureInfo(name);
}

}  // namespace platform
