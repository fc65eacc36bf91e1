#include "platform/time/DateTime.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <optional>

#include "platform/text/Culture.h"
#include "platform/text/Errors.h"
#include "platform/time/TimeZoneInfo.h"
#include "platform/time/WallClock.h"

namespace platform {
namespace {

constexpr int64_t kDaysTo1970 = 719162;  // days from 0001-01-01 to 1970-01-01

// Days since 1970-01-01 of a proleptic Gregorian date.
int64_t DaysFromCivil(int64_t y, int m, int d) {
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    const int64_t doy = (153 * (m > 2 ? m - 3 : m + 9) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Civil {
    int year, month, day;
};

Civil CivilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    return {static_cast<int>(yoe + era * 400 + (m <= 2)), m, d};
}

Civil CivilOf(int64_t ticks) {
    return CivilFromDays(ticks / TimeSpan::TicksPerDay - kDaysTo1970);
}

[[noreturn]] void OutOfRange(const char* what) {
    throw ArgumentOutOfRangeException(what);
}

int64_t DateTicks(int year, int month, int day) {
    if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month))
        OutOfRange("Year, Month, and Day parameters describe an un-representable DateTime.");
    return (DaysFromCivil(year, month, day) + kDaysTo1970) * TimeSpan::TicksPerDay;
}

int64_t TimeTicks(int hour, int minute, int second) {
    if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59)
        OutOfRange("Hour, Minute, and Second parameters describe an un-representable DateTime.");
    return hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond;
}

DateTime AddScaled(const DateTime& dt, double value, double millisecondsPerUnit) {
    if (std::isnan(value)) OutOfRange("Value to add was out of range.");
    double millis = value * millisecondsPerUnit + (value >= 0 ? 0.5 : -0.5);
    constexpr double kMaxMillis = 315537897600000.0;
    if (millis <= -kMaxMillis || millis >= kMaxMillis) OutOfRange("Value to add was out of range.");
    return dt.AddTicks(static_cast<int64_t>(millis) * TimeSpan::TicksPerMillisecond);
}

// ---- writing ----

void AppendDigits(std::string& out, int64_t value, int minDigits) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    if (value < 0) out += '-';
    if (static_cast<int>(digits.size()) < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

size_t RepeatCount(std::string_view f, size_t pos) {
    size_t n = 1;
    while (pos + n < f.size() && f[pos + n] == f[pos]) ++n;
    return n;
}

[[noreturn]] void BadFormat() {
    throw FormatException("Input string was not in a correct format.");
}

TimeSpan OffsetFor(const DateTime& dt) {
    if (dt.Kind() == DateTimeKind::Utc) return TimeSpan();
    return WallClock::LocalZone().GetUtcOffset(DateTime::SpecifyKind(dt, DateTimeKind::Local));
}

void AppendOffset(std::string& out, TimeSpan offset, size_t tokenLen) {
    int64_t minutes = offset.Ticks() / TimeSpan::TicksPerMinute;
    out += minutes < 0 ? '-' : '+';
    if (minutes < 0) minutes = -minutes;
    if (tokenLen <= 1) {
        AppendDigits(out, minutes / 60, 1);
    } else {
        AppendDigits(out, minutes / 60, 2);
        if (tokenLen >= 3) {
            out += ':';
            AppendDigits(out, minutes % 60, 2);
        }
    }
}

void FormatCustom(std::string& out, const DateTime& dt, std::string_view f, const CultureInfo& c) {
    const Civil civil = CivilOf(dt.Ticks());
    for (size_t i = 0; i < f.size();) {
        char ch = f[i];
        size_t n = 1;
        switch (ch) {
            case 'g':
                n = RepeatCount(f, i);
                out += c.eraName;
                break;
            case 'h': {
                n = RepeatCount(f, i);
                int h = dt.Hour() % 12;
                AppendDigits(out, h == 0 ? 12 : h, n >= 2 ? 2 : 1);
                break;
            }
            case 'H':
                n = RepeatCount(f, i);
                AppendDigits(out, dt.Hour(), n >= 2 ? 2 : 1);
                break;
            case 'm':
                n = RepeatCount(f, i);
                AppendDigits(out, dt.Minute(), n >= 2 ? 2 : 1);
                break;
            case 's':
                n = RepeatCount(f, i);
                AppendDigits(out, dt.Second(), n >= 2 ? 2 : 1);
                break;
            case 'f':
            case 'F': {
                n = RepeatCount(f, i);
                if (n > 7) BadFormat();
                int64_t fraction = dt.Ticks() % TimeSpan::TicksPerSecond;
                for (size_t k = n; k < 7; ++k) fraction /= 10;
                std::string digits;
                AppendDigits(digits, fraction, static_cast<int>(n));
                if (ch == 'F') {
                    while (!digits.empty() && digits.back() == '0') digits.pop_back();
                    if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
                }
                out += digits;
                break;
            }
            case 't': {
                n = RepeatCount(f, i);
                const std::string& designator = dt.Hour() < 12 ? c.amDesignator : c.pmDesignator;
                if (n == 1) {
                    if (!designator.empty()) out += designator[0];
                } else {
                    out += designator;
                }
                break;
            }
            case 'd':
                n = RepeatCount(f, i);
                if (n <= 2)
                    AppendDigits(out, civil.day, static_cast<int>(n));
                else
                    out += (n == 3 ? c.abbreviatedDayNames : c.dayNames)[static_cast<int>(dt.DayOfWeek())];
                break;
            case 'M':
                n = RepeatCount(f, i);
                if (n <= 2)
                    AppendDigits(out, civil.month, static_cast<int>(n));
                else
                    out += (n == 3 ? c.abbreviatedMonthNames : c.monthNames)[civil.month - 1];
                break;
            case 'y':
                n = RepeatCount(f, i);
                if (n <= 2)
                    AppendDigits(out, civil.year % 100, static_cast<int>(n));
                else
                    AppendDigits(out, civil.year, static_cast<int>(std::min<size_t>(n, 64)));
                break;
            case 'z':
                n = RepeatCount(f, i);
                AppendOffset(out, OffsetFor(dt), n);
                break;
            case 'K':
                if (dt.Kind() == DateTimeKind::Utc)
                    out += 'Z';
                else if (dt.Kind() == DateTimeKind::Local)
                    AppendOffset(out, OffsetFor(dt), 3);
                break;
            case ':':
                out += c.timeSeparator;
                break;
            case '/':
                out += c.dateSeparator;
                break;
            case '\'':
            case '"': {
                size_t k = i + 1;
                bool closed = false;
                for (; k < f.size(); ++k) {
                    if (f[k] == ch) {
                        closed = true;
                        break;
                    }
                    if (f[k] == '\\') {
                        if (++k >= f.size()) BadFormat();
                    }
                    out += f[k];
                }
                if (!closed)
                    throw FormatException("Cannot find a matching quote character for the character '" +
                                          std::string(1, ch) + "'.");
                n = k - i + 1;
                break;
            }
            case '%':
                // "%c": the one letter c as a pattern of its own.
                if (i + 1 < f.size() && f[i + 1] != '%') {
                    FormatCustom(out, dt, f.substr(i + 1, 1), c);
                    n = 2;
                } else {
                    BadFormat();
                }
                break;
            case '\\':
                if (i + 1 >= f.size()) BadFormat();
                out += f[i + 1];
                n = 2;
                break;
            default:
                out += ch;
                break;
        }
        i += n;
    }
}

// ---- reading ----

struct Scanner {
    std::string_view s;
    size_t i = 0;

    bool AtEnd() const { return i >= s.size(); }
    char Peek() const { return AtEnd() ? '\0' : s[i]; }
    bool Take(char ch) {
        if (Peek() != ch) return false;
        ++i;
        return true;
    }
    size_t SkipSpaces() {
        size_t start = i;
        while (!AtEnd() && (s[i] == ' ' || s[i] == '\t')) ++i;
        return i - start;
    }
    // Reads 1..maxDigits digits; the count read goes to `digits`.
    bool Number(int& value, size_t& digits, size_t maxDigits) {
        value = 0;
        digits = 0;
        while (!AtEnd() && s[i] >= '0' && s[i] <= '9' && digits < maxDigits) {
            value = value * 10 + (s[i] - '0');
            ++i;
            ++digits;
        }
        return digits > 0;
    }
    bool TakeWord(std::string_view word) {
        if (s.size() - i < word.size()) return false;
        for (size_t k = 0; k < word.size(); ++k)
            if (std::toupper(static_cast<unsigned char>(s[i + k])) != word[k]) return false;
        i += word.size();
        return true;
    }
};

bool ParseTime(Scanner& sc, int64_t& timeTicks, std::optional<int64_t>& offsetTicks) {
    int hour = 0, minute = 0, second = 0;
    int64_t fraction = 0;
    size_t digits = 0;
    if (!sc.Number(hour, digits, 2) || !sc.Take(':') || !sc.Number(minute, digits, 2)) return false;
    if (sc.Take(':')) {
        if (!sc.Number(second, digits, 2)) return false;
        if (sc.Take('.')) {
            int64_t scale = TimeSpan::TicksPerSecond;
            size_t count = 0;
            while (!sc.AtEnd() && sc.Peek() >= '0' && sc.Peek() <= '9') {
                if (scale > 1) {
                    scale /= 10;
                    fraction += (sc.Peek() - '0') * scale;
                }
                ++sc.i;
                ++count;
            }
            if (count == 0) return false;
        }
    }
    sc.SkipSpaces();
    if (sc.TakeWord("AM") || sc.TakeWord("PM")) {
        bool pm = std::toupper(static_cast<unsigned char>(sc.s[sc.i - 2])) == 'P';
        if (hour > 12) return false;
        if (pm && hour < 12) hour += 12;
        if (!pm && hour == 12) hour = 0;
        sc.SkipSpaces();
    }
    if (hour > 23 || minute > 59 || second > 59) return false;
    if (sc.Take('Z') || sc.TakeWord("GMT") || sc.TakeWord("UTC")) {
        offsetTicks = 0;
    } else if (sc.Peek() == '+' || sc.Peek() == '-') {
        bool negative = sc.Peek() == '-';
        ++sc.i;
        int hours = 0, minutes = 0;
        if (!sc.Number(hours, digits, 2)) return false;
        if (sc.Take(':')) {
            if (!sc.Number(minutes, digits, 2) || digits != 2) return false;
        } else if (!sc.AtEnd()) {
            if (!sc.Number(minutes, digits, 2) || digits != 2) return false;
        }
        if (hours > 14 || minutes > 59) return false;
        int64_t ticks = hours * TimeSpan::TicksPerHour + minutes * TimeSpan::TicksPerMinute;
        offsetTicks = negative ? -ticks : ticks;
    }
    timeTicks = hour * TimeSpan::TicksPerHour + minute * TimeSpan::TicksPerMinute + second * TimeSpan::TicksPerSecond +
                fraction;
    return true;
}

bool ParseDateTime(std::string_view text, DateTime& result) {
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
    while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
    Scanner sc{text};
    int a = 0, b = 0, c = 0;
    size_t na = 0, nb = 0, nc = 0;
    int64_t dateTicks = -1;
    if (!sc.Number(a, na, 9)) return false;
    char sep = sc.Peek();
    if (sep == ':') {
        sc.i = 0;  // a time alone: today's
        dateTicks = DateTime::Now().Date().Ticks();
    } else {
        if (sep != '-' && sep != '/' && sep != '.') return false;
        ++sc.i;
        if (!sc.Number(b, nb, 2) || !sc.Take(sep) || !sc.Number(c, nc, 4)) return false;
        int year = 0, month = 0, day = 0;
        if (na == 4 && nc <= 2) {
            year = a, month = b, day = c;
        } else if (na <= 2 && (nc == 4 || nc == 2)) {
            month = a, day = b, year = c;
            if (nc == 2) year += year <= 29 ? 2000 : 1900;
        } else {
            return false;
        }
        if (year < 1 || month < 1 || month > 12 || day < 1 || day > DateTime::DaysInMonth(year, month)) return false;
        dateTicks = (DaysFromCivil(year, month, day) + kDaysTo1970) * TimeSpan::TicksPerDay;
        if (sc.AtEnd()) {
            result = DateTime(dateTicks);
            return true;
        }
        if (!sc.Take('T') && sc.SkipSpaces() == 0) return false;
    }
    int64_t timeTicks = 0;
    std::optional<int64_t> offset;
    if (!ParseTime(sc, timeTicks, offset) || !sc.AtEnd()) return false;
    int64_t reading = dateTicks + timeTicks;
    if (!offset) {
        result = DateTime(reading);
        return true;
    }
    int64_t utc = reading - *offset;
    if (utc < 0 || utc > DateTime::MaxTicks) return false;
    result = DateTime(utc, DateTimeKind::Utc).ToLocalTime();
    return true;
}

}  // namespace

DateTime::DateTime(int64_t ticks, DateTimeKind kind) : ticks_(ticks), kind_(kind) {
    if (ticks < 0 || ticks > MaxTicks)
        OutOfRange("Ticks must be between DateTime.MinValue.Ticks and DateTime.MaxValue.Ticks.");
}

DateTime::DateTime(int year, int month, int day, DateTimeKind kind) : DateTime(DateTicks(year, month, day), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, DateTimeKind kind)
    : DateTime(DateTicks(year, month, day) + TimeTicks(hour, minute, second), kind) {}

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second, int millisecond, DateTimeKind kind)
    : DateTime(DateTicks(year, month, day) + TimeTicks(hour, minute, second) +
                   (millisecond >= 0 && millisecond < 1000
                        ? millisecond * TimeSpan::TicksPerMillisecond
                        : (OutOfRange("Millisecond must be between 0 and 999."), int64_t(0))),
               kind) {}

DateTime DateTime::UtcNow() {
    return DateTime(WallClock::UtcNowTicks(), DateTimeKind::Utc);
}
DateTime DateTime::Now() {
    return UtcNow().ToLocalTime();
}
DateTime DateTime::Today() {
    return Now().Date();
}

DateTime DateTime::FromUnixTimeSeconds(int64_t seconds) {
    constexpr int64_t kMin = -62135596800, kMax = 253402300799;
    if (seconds < kMin || seconds > kMax)
        OutOfRange("Valid values are between -62135596800 and 253402300799, inclusive.");
    return DateTime(UnixEpochTicks + seconds * TimeSpan::TicksPerSecond, DateTimeKind::Utc);
}

DateTime DateTime::FromUnixTimeMilliseconds(int64_t milliseconds) {
    constexpr int64_t kMin = -62135596800000, kMax = 253402300799999;
    if (milliseconds < kMin || milliseconds > kMax)
        OutOfRange("Valid values are between -62135596800000 and 253402300799999, inclusive.");
    return DateTime(UnixEpochTicks + milliseconds * TimeSpan::TicksPerMillisecond, DateTimeKind::Utc);
}

int64_t DateTime::ToUnixTimeSeconds() const {
    int64_t t = ticks_ - UnixEpochTicks;
    return t / TimeSpan::TicksPerSecond - (t % TimeSpan::TicksPerSecond < 0 ? 1 : 0);
}

int64_t DateTime::ToUnixTimeMilliseconds() const {
    int64_t t = ticks_ - UnixEpochTicks;
    return t / TimeSpan::TicksPerMillisecond - (t % TimeSpan::TicksPerMillisecond < 0 ? 1 : 0);
}

int DateTime::Year() const {
    return CivilOf(ticks_).year;
}
int DateTime::Month() const {
    return CivilOf(ticks_).month;
}
int DateTime::Day() const {
    return CivilOf(ticks_).day;
}
int DateTime::Hour() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerHour % 24);
}
int DateTime::Minute() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMinute % 60);
}
int DateTime::Second() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerSecond % 60);
}
int DateTime::Millisecond() const {
    return static_cast<int>(ticks_ / TimeSpan::TicksPerMillisecond % 1000);
}

DayOfWeek DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<::platform::DayOfWeek>((ticks_ / TimeSpan::TicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
    Civil c = CivilOf(ticks_);
    return static_cast<int>(DaysFromCivil(c.year, c.month, c.day) - DaysFromCivil(c.year, 1, 1)) + 1;
}

DateTime DateTime::Date() const {
    return DateTime(ticks_ - ticks_ % TimeSpan::TicksPerDay, kind_);
}
TimeSpan DateTime::TimeOfDay() const {
    return TimeSpan(ticks_ % TimeSpan::TicksPerDay);
}

bool DateTime::IsLeapYear(int year) {
    if (year < 1 || year > 9999) OutOfRange("Year must be between 1 and 9999.");
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    if (month < 1 || month > 12) OutOfRange("Month must be between one and twelve.");
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

DateTime DateTime::AddTicks(int64_t ticks) const {
    if (ticks > MaxTicks - ticks_ || ticks < -ticks_)
        OutOfRange("The added or subtracted value results in an un-representable DateTime.");
    return DateTime(ticks_ + ticks, kind_);
}

DateTime DateTime::AddMilliseconds(double value) const {
    return AddScaled(*this, value, 1.0);
}
DateTime DateTime::AddSeconds(double value) const {
    return AddScaled(*this, value, 1000.0);
}
DateTime DateTime::AddMinutes(double value) const {
    return AddScaled(*this, value, 60'000.0);
}
DateTime DateTime::AddHours(double value) const {
    return AddScaled(*this, value, 3'600'000.0);
}
DateTime DateTime::AddDays(double value) const {
    return AddScaled(*this, value, 86'400'000.0);
}

DateTime DateTime::AddMonths(int months) const {
    if (months < -120000 || months > 120000) OutOfRange("Months value must be between +/-120000.");
    Civil c = CivilOf(ticks_);
    int64_t index = static_cast<int64_t>(c.year) * 12 + (c.month - 1) + months;
    int64_t year = index / 12;
    int month = static_cast<int>(index % 12) + 1;
    if (year < 1 || year > 9999) OutOfRange("The added or subtracted value results in an un-representable DateTime.");
    int day = std::min(c.day, DaysInMonth(static_cast<int>(year), month));
    return DateTime(DateTicks(static_cast<int>(year), month, day) + ticks_ % TimeSpan::TicksPerDay, kind_);
}

DateTime DateTime::AddYears(int years) const {
    if (years < -10000 || years > 10000) OutOfRange("Years value must be between +/-10000.");
    return AddMonths(years * 12);
}

DateTime DateTime::ToUniversalTime() const {
    if (kind_ == DateTimeKind::Utc) return *this;
    return TimeZoneInfo::ConvertTimeToUtc(SpecifyKind(*this, DateTimeKind::Local), WallClock::LocalZone());
}

DateTime DateTime::ToLocalTime() const {
    if (kind_ == DateTimeKind::Local) return *this;
    DateTime local = TimeZoneInfo::ConvertTimeFromUtc(SpecifyKind(*this, DateTimeKind::Utc), WallClock::LocalZone());
    return SpecifyKind(local, DateTimeKind::Local);
}

std::string DateTime::ToString() const {
    return ToString("G", CultureInfo::CurrentCulture());
}

std::string DateTime::ToString(std::string_view format) const {
    return ToString(format, CultureInfo::CurrentCulture());
}

std::string DateTime::ToString(std::string_view format, const CultureInfo& culture) const {
    if (format.empty()) format = "G";
    std::string pattern;
    const CultureInfo* c = &culture;
    DateTime value = *this;
    if (format.size() == 1) {
        switch (format[0]) {
            case 'd':
                pattern = c->shortDatePattern;
                break;
            case 'D':
                pattern = c->longDatePattern;
                break;
            case 'f':
                pattern = c->longDatePattern + " " + c->shortTimePattern;
                break;
            case 'F':
                pattern = c->longDatePattern + " " + c->longTimePattern;
                break;
            case 'g':
                pattern = c->shortDatePattern + " " + c->shortTimePattern;
                break;
            case 'G':
                pattern = c->shortDatePattern + " " + c->longTimePattern;
                break;
            case 'm':
            case 'M':
                pattern = c->monthDayPattern;
                break;
            case 'y':
            case 'Y':
                pattern = c->yearMonthPattern;
                break;
            case 't':
                pattern = c->shortTimePattern;
                break;
            case 'T':
                pattern = c->longTimePattern;
                break;
            case 'o':
            case 'O':
                pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffffK";
                c = &CultureInfo::InvariantCulture();
                break;
            case 'r':
            case 'R':
                pattern = "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
                c = &CultureInfo::InvariantCulture();
                if (value.kind_ == DateTimeKind::Local) value = value.ToUniversalTime();
                break;
            case 's':
                pattern = "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
                c = &CultureInfo::InvariantCulture();
                break;
            case 'u':
                pattern = "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
                c = &CultureInfo::InvariantCulture();
                break;
            case 'U':
                pattern = c->longDatePattern + " " + c->longTimePattern;
                value = value.ToUniversalTime();
                break;
            default:
                BadFormat();
        }
        format = pattern;
    }
    std::string out;
    FormatCustom(out, value, format, *c);
    return out;
}

DateTime DateTime::Parse(std::string_view text) {
    DateTime result;
    if (!ParseDateTime(text, result))
        throw FormatException("String '" + std::string(text) + "' was not recognized as a valid DateTime.");
    return result;
}

bool DateTime::TryParse(std::string_view text, DateTime& result) {
    try {
        return ParseDateTime(text, result);
    } catch (const ArgumentOutOfRangeException&) {
        return false;
    }
}

}  // namespace platform
