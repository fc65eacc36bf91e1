/*
 * Turns integers and floating-point values into text by a format and a culture. The public
 * functions lead to FormatInteger or FormatFloating, where ParseFormatSpecifier tells a standard
 * letter from a custom pattern. Plain, 'D' and 'X' integers are written directly; other finite
 * values become a Number, a string of decimal digits with a scale, which NumberToString or
 * FormatCustom rounds and writes. Rounding has to come before writing, because the writers simply
 * drop digits they have no room for. Text is appended to a shared `out` string, and an unusable
 * standard letter throws FormatException.
 */
#include "platform/text/NumberFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <vector>

#include "platform/text/Errors.h"

namespace platform {
namespace {

[[noreturn]] void BadSpecifier() {
    throw FormatException("Format specifier was invalid.");
}

// A number as decimal digits: the value is 0.d1d2d3... x 10^scale. Digits carry no leading or trailing
// zeros; zero has no digits.
struct Number {
    // 1200 is held as "12" with scale 4, and 0.05 as "5" with scale -1.
    std::string digits;
    int scale = 0;
    bool negative = false;
    bool floating = false;  // fractions keep the sign of a negative zero
};

// Dropping zeros at the end leaves the scale alone, since it counts from the front of the digits.
// Only when nothing is left is the scale reset, to keep zero in its single form.
void TrimTrailingZeros(Number& n) {
    while (!n.digits.empty() && n.digits.back() == '0') n.digits.pop_back();
    if (n.digits.empty()) n.scale = 0;
}

Number FromInteger(uint64_t magnitude, bool negative) {
    Number n;
    // Zero must stay without digits, as the writers and FormatCustom recognise it by the empty
    // string.
    if (magnitude == 0) return n;
    n.negative = negative;
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, magnitude);
    n.digits.assign(buf, r.ptr);
    // The scale is taken before trimming: 1200 has four digits, so scale 4, and only then shrinks
    // to "12".
    n.scale = static_cast<int>(n.digits.size());
    TrimTrailingZeros(n);
    return n;
}

// Reads the "d.ddde+x" text that to_chars writes in scientific form.
void ReadScientific(Number& n, const char* first, const char* last) {
    // Needs a nonzero finite value, whose first digit is then never zero. "1.25e+02" gives the
    // digits "125" and exponent 2, so scale 3: 0.125 x 10^3.
    const char* e = std::find(first, last, 'e');
    for (const char* p = first; p < e; ++p)
        if (*p != '.') n.digits += *p;
    int exponent = 0;
    const char* x = e + 1;
    // from_chars does not accept a leading plus; without this skip the exponent would stay 0.
    if (x < last && *x == '+') ++x;
    std::from_chars(x, last, exponent);
    n.scale = exponent + 1;
    TrimTrailingZeros(n);
}

// Shortest is the fewest digits that read back as the same value, Exact the full binary value in
// decimal, Significant a fixed count already rounded by to_chars.
enum class Digits { Shortest, Exact, Significant };

Number FromDouble(double value, Digits mode, int significant = 0) {
    Number n;
    n.floating = true;
    // signbit also sees the sign of -0.0, which a comparison with zero would miss. The digits are
    // then made from the absolute value.
    n.negative = std::signbit(value);
    double a = std::fabs(value);
    if (a == 0) return n;
    // 767 significant digits hold the exact expansion of every double.
    char buf[800];
    std::to_chars_result r{};
    switch (mode) {
        case Digits::Shortest:
            r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
            break;
        case Digits::Exact:
            // 766 digits after the point and one before it make the 767. With all of them held,
            // RoundNumber decides on the true value: 1.005 is stored slightly below that, so two
            // decimals give 1.00.
            r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, 766);
            break;
        case Digits::Significant:
            r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific, significant - 1);
            break;
    }
    ReadScientific(n, buf, r.ptr);
    return n;
}

// Stays in float on purpose: widened to double, 0.1f would need digits such as 0.10000000149011612
// to read back, while the float overload of to_chars gives 0.1.
Number FromFloatShortest(float value) {
    Number n;
    n.floating = true;
    n.negative = std::signbit(value);
    float a = std::fabs(value);
    if (a == 0) return n;
    char buf[64];
    auto r = std::to_chars(buf, buf + sizeof buf, a, std::chars_format::scientific);
    ReadScientific(n, buf, r.ptr);
    return n;
}

// Rounds to `pos` digits, half away from zero on the digits held.
void RoundNumber(Number& n, int pos) {
    // `pos` may be zero or negative when the value lies below the last place kept. Negative clears
    // the number: 0.001 with one decimal has scale -2, so pos -1. Zero can still round up: 0.05
    // with one decimal has pos 0 and becomes 0.1.
    std::string& d = n.digits;
    int size = static_cast<int>(d.size());
    int i = 0;
    while (i < pos && i < size) ++i;
    if (i == pos && i < size && d[i] >= '5') {
        while (i > 0 && d[i - 1] == '9') --i;
        if (i > 0) {
            ++d[i - 1];
        } else {
            // Every kept digit was a nine, or none was kept, so the carry makes a new leading 1.
            // 9.96 to one decimal goes from "996" with scale 1 to "1" with scale 2, which is 10.0.
            ++n.scale;
            d[0] = '1';
            i = 1;
        }
    } else {
        while (i > 0 && d[i - 1] == '0') --i;
    }
    if (i == 0) {
        // An integer rounded away to zero loses its sign, but a fraction keeps it: -0.001 with two
        // decimals is written "-0.00".
        if (!n.floating) n.negative = false;
        n.scale = 0;
    }
    d.resize(i);
}

// A letter with at most two digits is a standard format ('G' for an empty one); anything else is custom (0).
char ParseFormatSpecifier(std::string_view f, int& digits) {
    // -1 means that no precision was given, which callers tell apart from an explicit 0.
    digits = -1;
    if (f.empty()) return 'G';
    char c = f[0];
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
        if (f.size() == 1) return c;
        size_t i = 1;
        int n = 0;
        while (i < f.size() && f[i] >= '0' && f[i] <= '9' && n < 10) n = n * 10 + (f[i++] - '0');
        // Reading stops once the number reaches 10, so leading zeros are free: "N005" is N with 5,
        // while "N100" has a digit left over and becomes a custom format. A NUL ends the format
        // like its real end.
        if (i == f.size() || f[i] == '\0') {
            digits = n;
            return c;
        }
    }
    return c == '\0' ? 'G' : 0;
}

void AppendDecimal(std::string& out, uint64_t v, int minDigits) {
    char buf[24];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    int len = static_cast<int>(r.ptr - buf);
    // A negative minDigits, such as the -1 for a missing precision, adds no zeros.
    if (minDigits > len) out.append(minDigits - len, '0');
    out.append(buf, r.ptr);
}

void FormatExponent(std::string& out, const CultureInfo& c, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += c.negativeSign;
        value = -value;
    } else if (positiveSign) {
        out += c.positiveSign;
    }
    AppendDecimal(out, static_cast<uint64_t>(value), minDigits);
}

void FormatGeneral(std::string& out, const Number& n, int maxDigits, const CultureInfo& c, char expChar) {
    int digPos = n.scale;
    bool scientific = false;
    // Values from 0.0001 up to maxDigits integer digits are written plainly. 0.0001 has scale -3
    // and stays plain; 0.00001 has scale -4 and becomes 1E-05.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    size_t cur = 0;
    if (digPos > 0) {
        do {
            // The trimmed zeros come back here: "12" with scale 4 is written 1200.
            out += cur < n.digits.size() ? n.digits[cur++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    if (cur < n.digits.size() || digPos < 0) {
        out += c.numberDecimalSeparator;
        // Zeros between the point and the first digit are not held in the digits: 0.05 has scale
        // -1 and gets one of them.
        for (; digPos < 0; ++digPos) out += '0';
        out.append(n.digits, cur, std::string::npos);
    }
    // One digit stands before the point, where the scale counts from 0.d1d2, hence the exponent is
    // one less.
    if (scientific) FormatExponent(out, c, n.scale - 1, expChar, 2, true);
}

// maxDigits counts the digit before the point too, so 1500 with a value of 3 is written 1.50E+003.
void FormatScientific(std::string& out, const Number& n, int maxDigits, const CultureInfo& c, char expChar) {
    size_t cur = 0;
    out += cur < n.digits.size() ? n.digits[cur++] : '0';
    if (maxDigits != 1) out += c.numberDecimalSeparator;
    while (--maxDigits > 0) out += cur < n.digits.size() ? n.digits[cur++] : '0';
    // Zero has scale 0, and taking one off would print an exponent of -1.
    int e = n.digits.empty() ? 0 : n.scale - 1;
    FormatExponent(out, c, e, expChar, 3, true);
}

// Writes the magnitude only; the sign is the caller's job. maxDigits counts the places after the
// point, and the number must already be rounded to them.
void FormatFixed(std::string& out, const Number& n, int maxDigits, bool grouped, const CultureInfo& c) {
    int digPos = n.scale;
    size_t cur = 0;
    auto next = [&] { return cur < n.digits.size() ? n.digits[cur++] : '0'; };
    if (digPos > 0) {
        for (int k = 0; k < digPos; ++k) {
            // A separator goes before each digit that has a multiple of three left to write. With
            // scale 7 that is at k = 1 and k = 4: 1,234,567.
            if (grouped && k > 0 && (digPos - k) % 3 == 0) out += c.numberGroupSeparator;
            out += next();
        }
    } else {
        out += '0';
    }
    if (maxDigits > 0) {
        out += c.numberDecimalSeparator;
        if (digPos < 0) {
            // 0.005 with four decimals has scale -2: two zeros are written here, and the two
            // places left take "5" and a filling zero.
            int zeros = std::min(-digPos, maxDigits);
            out.append(zeros, '0');
            maxDigits -= zeros;
        }
        while (maxDigits-- > 0) out += next();
    }
}

// The culture's pattern numbers index these tables, so the order of the entries is fixed. '#'
// stands for the digits, '-' for the sign, '$' and '%' for the culture's symbols; other characters
// are copied.
const char* const kNegNumberFormats[] = {"(#)", "-#", "- #", "#-", "# -"};
const char* const kPosCurrencyFormats[] = {"$#", "#$", "$ #", "# $"};
const char* const kNegCurrencyFormats[] = {"($#)", "-$#",  "$-#",  "$#-",  "(#$)", "-#$",   "#-$",   "#$-", "-# $",
                                           "-$ #", "# $-", "$ #-", "$ -#", "#- $", "($ #)", "(# $)", "$- #"};
const char* const kPosPercentFormats[] = {"# %", "#%", "%#", "% #"};
const char* const kNegPercentFormats[] = {"-# %", "-#%",  "-%#",  "%-#",  "%#-",  "#-%",
                                          "#%-",  "-% #", "# %-", "% #-", "% -#", "#- %"};

template <size_t N>
const char* Pick(const char* const (&patterns)[N], int index) {
    // A pattern number outside the table falls back to the first entry instead of reading past the
    // end.
    return patterns[index >= 0 && static_cast<size_t>(index) < N ? index : 0];
}

void ApplyPattern(std::string& out, const char* pattern, const Number& n, int maxDigits, const CultureInfo& c) {
    for (const char* p = pattern; *p; ++p) {
        switch (*p) {
            case '#':
                // The digits come without a sign, so a negative value shows it only through its
                // pattern: "(#)" turns -5 with two decimals into (5.00).
                FormatFixed(out, n, maxDigits, true, c);
                break;
            case '-':
                out += c.negativeSign;
                break;
            case '$':
                out += c.currencySymbol;
                break;
            case '%':
                out += c.percentSymbol;
                break;
            default:
                out += *p;
                break;
        }
    }
}

// Changes `n` by rounding it. A negative maxDigits asks for the default number of decimals, and
// the sign is looked at only after rounding, which may clear it.
void NumberToString(std::string& out, Number& n, char fmt, int maxDigits, const CultureInfo& c) {
    switch (fmt) {
        case 'C':
        case 'c':
            if (maxDigits < 0) maxDigits = c.currencyDecimalDigits;
            // Scale plus decimals is the number of digits to keep. 1234.5 with no decimals has
            // scale 4, so four digits stay and the 5 rounds them up to 1235.
            RoundNumber(n, n.scale + maxDigits);
            ApplyPattern(out,
                         n.negative ? Pick(kNegCurrencyFormats, c.currencyNegativePattern)
                                    : Pick(kPosCurrencyFormats, c.currencyPositivePattern),
                         n, maxDigits, c);
            break;
        case 'F':
        case 'f':
            if (maxDigits < 0) maxDigits = c.numberDecimalDigits;
            RoundNumber(n, n.scale + maxDigits);
            if (n.negative) out += c.negativeSign;
            FormatFixed(out, n, maxDigits, false, c);
            break;
        case 'N':
        case 'n':
            if (maxDigits < 0) maxDigits = c.numberDecimalDigits;
            RoundNumber(n, n.scale + maxDigits);
            ApplyPattern(out, n.negative ? Pick(kNegNumberFormats, c.numberNegativePattern) : "#", n, maxDigits, c);
            break;
        case 'E':
        case 'e':
            if (maxDigits < 0) maxDigits = 6;
            // The digit before the point counts as well: two decimals mean rounding to three
            // digits.
            ++maxDigits;
            RoundNumber(n, maxDigits);
            if (n.negative) out += c.negativeSign;
            FormatScientific(out, n, maxDigits, c, fmt);
            break;
        case 'R':
        case 'r':
            // Integers are refused here, as only the fraction converters set `floating`.
            if (!n.floating) BadSpecifier();
            fmt = fmt == 'R' ? 'G' : 'g';
            [[fallthrough]];
        case 'G':
        case 'g':
            if (maxDigits < 1) maxDigits = static_cast<int>(n.digits.size());
            RoundNumber(n, maxDigits);
            if (n.negative) out += c.negativeSign;
            FormatGeneral(out, n, maxDigits, c, fmt == 'G' ? 'E' : 'e');
            break;
        case 'P':
        case 'p':
            if (maxDigits < 0) maxDigits = c.percentDecimalDigits;
            // Multiplies by 100 before rounding, so the decimals count in the percentage. Zero
            // also gets scale 2 here, and RoundNumber puts it back to 0; otherwise it would print
            // two zeros.
            n.scale += 2;
            RoundNumber(n, n.scale + maxDigits);
            ApplyPattern(out,
                         n.negative ? Pick(kNegPercentFormats, c.percentNegativePattern)
                                    : Pick(kPosPercentFormats, c.percentPositivePattern),
                         n, maxDigits, c);
            break;
        default:
            BadSpecifier();
    }
}

bool PerMilleAt(std::string_view f, size_t pos) {
    // `pos` must not lie past the end, or compare throws. Fewer than three bytes left simply do
    // not match.
    return f.compare(pos, 3, "\xE2\x80\xB0") == 0;
}

// The section of a custom format for a value: 0 positive, 1 negative, 2 zero; the first when it is absent.
size_t FindSection(std::string_view f, int section) {
    if (section == 0) return 0;
    size_t src = 0;
    while (true) {
        if (src >= f.size()) return 0;
        char ch = f[src++];
        // Quoted and escaped characters are stepped over, so a semicolon among them does not end a
        // section.
        switch (ch) {
            case '\'':
            case '"':
                while (src < f.size() && f[src] != 0 && f[src++] != ch) {
                }
                break;
            case '\\':
                if (src < f.size() && f[src] != 0) ++src;
                break;
            case ';':
                if (--section != 0) break;
                // An empty section counts as absent: in "0;;z" a negative value uses the first
                // section, and FormatCustom then adds the sign itself.
                if (src < f.size() && f[src] != 0 && f[src] != ';') return src;
                return 0;
            case '\0':
                return 0;
            default:
                break;
        }
    }
}

void FormatCustom(std::string& out, Number& n, std::string_view f, const CultureInfo& c) {
    int digitCount = 0, decimalPos = 0, firstDigit = 0, lastDigit = 0, thousandPos = 0, thousandCount = 0;
    int scaleAdjust = 0;
    bool scientific = false, thousandSeps = false;
    // The section is chosen by the value before rounding. If rounding leaves zero, the loop below
    // may still move to the zero section.
    size_t section = FindSection(f, n.digits.empty() ? 2 : n.negative ? 1 : 0);
    size_t src = 0;
    char ch = 0;

    // First pass over the section: where the digits, the point and the group commas stand.
    while (true) {
        // Everything is reset because the loop can run a second time for another section, whose
        // layout has to be measured afresh.
        digitCount = 0;
        decimalPos = -1;
        firstDigit = 0x7FFFFFFF;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        scaleAdjust = 0;
        src = section;
        while (src < f.size() && (ch = f[src++]) != 0 && ch != ';') {
            switch (ch) {
                case '#':
                    ++digitCount;
                    break;
                case '0':
                    // firstDigit and lastDigit enclose the placeholders from the first '0' to the
                    // last, the range in which zeros must appear even without digits.
                    if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
                    ++digitCount;
                    lastDigit = digitCount;
                    break;
                case '.':
                    if (decimalPos < 0) decimalPos = digitCount;
                    break;
                case ',':
                    // Commas before the first placeholder or after the point have no effect.
                    // Repeated commas at one place are counted; a comma followed by more
                    // placeholders asks for grouping.
                    if (digitCount > 0 && decimalPos < 0) {
                        if (thousandPos >= 0) {
                            if (thousandPos == digitCount) {
                                ++thousandCount;
                                break;
                            }
                            thousandSeps = true;
                        }
                        thousandPos = digitCount;
                        thousandCount = 1;
                    }
                    break;
                case '%':
                    scaleAdjust += 2;
                    break;
                case '\'':
                case '"':
                    while (src < f.size() && f[src] != 0 && f[src++] != ch) {
                    }
                    break;
                case '\\':
                    if (src < f.size() && f[src] != 0) ++src;
                    break;
                case 'E':
                case 'e':
                    if ((src < f.size() && f[src] == '0') ||
                        (src + 1 < f.size() && (f[src] == '+' || f[src] == '-') && f[src + 1] == '0')) {
                        // Skips the exponent's zeros, which would otherwise be counted as digit
                        // placeholders.
                        while (++src < f.size() && f[src] == '0') {
                        }
                        scientific = true;
                    }
                    break;
                default:
                    if (PerMilleAt(f, src - 1)) {
                        scaleAdjust += 3;
                        src += 2;
                    }
                    break;
            }
        }
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            // Commas right before the point divide by 1000 each. "#,##0,," has one grouping comma
            // and two of these, so 1234567890 gives 1,235.
            if (thousandPos == decimalPos)
                scaleAdjust -= thousandCount * 3;
            else
                thousandSeps = true;
        }
        if (!n.digits.empty()) {
            n.scale += scaleAdjust;
            // In scientific form every placeholder is a significant digit; otherwise digits are
            // kept down to the last decimal placeholder.
            int pos = scientific ? digitCount : n.scale + digitCount - decimalPos;
            RoundNumber(n, pos);
            if (n.digits.empty()) {
                // 0.001 under "0.0;-0.0;z" rounds to nothing and is measured again with the third
                // section. By then the digits are empty, so the second round is the last.
                size_t zeroSection = FindSection(f, 2);
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!n.floating) n.negative = false;
            n.scale = 0;
        }
        break;
    }

    // From here both are counted from the point: for "#0.0#" firstDigit is 1, one integer digit
    // that must show, and lastDigit is -1, one such decimal.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = 0, adjust = 0;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the place of the next digit, counted from the point. A positive adjust is the
        // number of digits without a placeholder, a negative one the placeholders without a digit:
        // 1234 under "0.0" gives 3, 7 under "000" gives -2.
        digPos = n.scale > decimalPos ? n.scale : decimalPos;
        adjust = n.scale - decimalPos;
    }
    src = section;

    // Where the group separators go, counted in digits from the point.
    std::vector<int> separatorAt;
    int separatorIndex = -1;
    if (thousandSeps && !c.numberGroupSeparator.empty()) {
        int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        int numDigits = firstDigit > totalDigits ? firstDigit : totalDigits;
        // Seven integer digits give separators at 3 and 6. Zeros forced by the format count too,
        // so padded numbers are grouped as well.
        for (int total = 3; numDigits > total; total += 3) {
            separatorAt.push_back(total);
            ++separatorIndex;
        }
    }
    auto separate = [&] {
        // Must run after a digit is written and before digPos goes down. Separators are used from
        // the largest position, so the index walks backwards.
        if (thousandSeps && digPos > 1 && separatorIndex >= 0 && digPos == separatorAt[separatorIndex] + 1) {
            out += c.numberGroupSeparator;
            --separatorIndex;
        }
    };

    const size_t start = out.size();
    // A negative section brings its own sign, so one is added only when the first section serves a
    // negative value. Scale 0 waits until the end, where it is known whether anything was written.
    if (n.negative && section == 0 && n.scale != 0) out += c.negativeSign;
    bool decimalWritten = false;
    size_t cur = 0;
    while (src < f.size() && (ch = f[src++]) != 0 && ch != ';') {
        // Surplus integer digits all go out at the first placeholder or point, after any literal
        // text in front: 1234 under "0.0" writes 123 here and the 4 through the '0' itself.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            while (adjust > 0) {
                out += cur < n.digits.size() ? n.digits[cur++] : '0';
                separate();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
            case '#':
            case '0': {
                char d = 0;
                if (adjust < 0) {
                    ++adjust;
                    // The number has no digit at this place: a zero is written within the forced
                    // range and nothing before it.
                    d = digPos <= firstDigit ? '0' : 0;
                } else {
                    // Once the digits run out, zeros continue only as far as the last '0' in the
                    // format: 5 under "0.0#" gives 5.0.
                    d = cur < n.digits.size() ? n.digits[cur++] : digPos > lastDigit ? '0' : 0;
                }
                if (d != 0) {
                    out += d;
                    separate();
                }
                --digPos;
                break;
            }
            case '.':
                if (digPos != 0 || decimalWritten) break;
                // The point appears only if a decimal follows it, forced or real: 5 under "0.##"
                // stays 5.
                if (lastDigit < 0 || (decimalPos < digitCount && cur < n.digits.size())) {
                    out += c.numberDecimalSeparator;
                    decimalWritten = true;
                }
                break;
            case '%':
                out += c.percentSymbol;
                break;
            case ',':
                break;
            case '\'':
            case '"':
                while (src < f.size() && f[src] != 0 && f[src] != ch) out += f[src++];
                if (src < f.size() && f[src] != 0) ++src;
                break;
            case '\\':
                if (src < f.size() && f[src] != 0) out += f[src++];
                break;
            case 'E':
            case 'e': {
                // This 'E' is literal text, or a later one after the exponent was written. Its
                // sign and zeros are copied along, so the zeros do not act as placeholders.
                if (!scientific) {
                    out += ch;
                    if (src < f.size()) {
                        if (f[src] == '+' || f[src] == '-') out += f[src++];
                        while (src < f.size() && f[src] == '0') out += f[src++];
                    }
                    break;
                }
                bool positiveSign = false;
                int minDigits = 0;
                if (src < f.size() && f[src] == '0') {
                    ++minDigits;
                } else if (src + 1 < f.size() && f[src] == '+' && f[src + 1] == '0') {
                    positiveSign = true;
                } else if (src + 1 < f.size() && f[src] == '-' && f[src + 1] == '0') {
                } else {
                    out += ch;
                    break;
                }
                while (++src < f.size() && f[src] == '0') ++minDigits;
                minDigits = std::min(minDigits, 10);
                // The exponent makes up for the placeholders before the point: 1500 has scale 4,
                // and under "0.0E+0" with one such placeholder becomes 1.5E+3.
                int exp = n.digits.empty() ? 0 : n.scale - decimalPos;
                FormatExponent(out, c, exp, ch, minDigits, positiveSign);
                scientific = false;
                break;
            }
            default:
                if (PerMilleAt(f, src - 1)) {
                    out += c.perMilleSymbol;
                    src += 2;
                } else {
                    out += ch;
                }
                break;
        }
    }
    // With scale 0 the sign is put in afterwards and only in front of real output: -0.4 under "#"
    // writes nothing and does not leave a lone minus.
    if (n.negative && section == 0 && n.scale == 0 && out.size() > start) out.insert(start, c.negativeSign);
}

// Takes the value twice: sign and magnitude for the decimal forms, and the raw bits for
// hexadecimal, which has no sign.
std::string FormatInteger(bool negative, uint64_t magnitude, uint64_t bits, std::string_view format,
                          const CultureInfo& c) {
    std::string out;
    int digits = -1;
    char fmt = ParseFormatSpecifier(format, digits);
    char upper = static_cast<char>(fmt & 0xDF);
    // These forms need no rounding, so the digits go straight out. The precision of 'D' is a
    // minimum width without the sign: -42 with 5 gives -00042.
    if (upper == 'G' ? digits < 1 : upper == 'D') {
        if (negative) out += c.negativeSign;
        AppendDecimal(out, magnitude, digits);
        return out;
    }
    if (upper == 'X') {
        const char* hex = fmt == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        char buf[16];
        int len = 0;
        // Runs at least once, so zero gives "0". The digits come lowest first and are written back
        // in reverse; sixteen places hold all 64 bits.
        do {
            buf[len++] = hex[bits & 0xF];
            bits >>= 4;
        } while (bits != 0);
        if (digits > len) out.append(digits - len, '0');
        while (len > 0) out += buf[--len];
        return out;
    }
    Number n = FromInteger(magnitude, negative);
    if (fmt != 0)
        NumberToString(out, n, fmt, digits, c);
    else
        FormatCustom(out, n, format, c);
    return out;
}

// Subtracts in unsigned arithmetic, because negating the smallest int64_t would overflow. That
// value correctly gives 2^63.
uint64_t Magnitude(int64_t v) {
    return v < 0 ? uint64_t(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
}

// The standard formats of fractions: which digits they need, how many, and the shortest form's width.
std::string FormatFloating(double value, bool single, std::string_view format, const CultureInfo& c) {
    // NaN and the infinities return before the format is looked at, so even an invalid specifier
    // does not throw for them.
    if (std::isnan(value)) return c.nanSymbol;
    if (std::isinf(value)) return value < 0 ? c.negativeInfinitySymbol : c.positiveInfinitySymbol;
    int precision = -1;
    char fmt = ParseFormatSpecifier(format, precision);
    std::string out;
    if (fmt == 0) {
        // Limiting the digits hides binary noise: 0.1 + 0.2 rounds to 0.300000000000000 at 15
        // digits and shows as 0.3 however many places the pattern offers.
        Number n = FromDouble(value, Digits::Significant, single ? 7 : 15);
        FormatCustom(out, n, format, c);
        return out;
    }
    int maxDigits = precision;
    bool shortest = false;
    switch (fmt) {
        case 'C':
        case 'c':
        case 'E':
        case 'e':
        case 'F':
        case 'f':
        case 'N':
        case 'n':
        case 'P':
        case 'p':
            break;
        case 'G':
        case 'g':
            shortest = precision <= 0;
            break;
        case 'R':
        case 'r':
            // A precision given with 'R' is ignored, while for 'G' zero means the same as none.
            shortest = true;
            break;
        default:
            BadSpecifier();
    }
    Number n;
    if (shortest) {
        n = single ? FromFloatShortest(static_cast<float>(value)) : FromDouble(value, Digits::Shortest);
        // The minimum keeps round values out of scientific form: 1200000 has only two digits, and
        // with a limit of 2 FormatGeneral would write 1.2E+06.
        maxDigits = std::max(static_cast<int>(n.digits.size()), single ? 7 : 15);
    } else {
        // An explicit or default precision is applied later by RoundNumber, so the value is
        // rounded once and from its exact digits.
        n = FromDouble(value, Digits::Exact);
    }
    NumberToString(out, n, fmt, maxDigits, c);
    return out;
}

}  // namespace

std::string FormatInt32(int32_t value, std::string_view format, const CultureInfo& culture) {
    // The bits go through uint32_t first, so -1 in hexadecimal has eight digits; widened directly,
    // the sign would fill sixteen.
    return FormatInteger(value < 0, Magnitude(value), static_cast<uint32_t>(value), format, culture);
}

std::string FormatInt64(int64_t value, std::string_view format, const CultureInfo& culture) {
    return FormatInteger(value < 0, Magnitude(value), static_cast<uint64_t>(value), format, culture);
}

std::string FormatUInt64(uint64_t value, std::string_view format, const CultureInfo& culture) {
    return FormatInteger(false, value, value, format, culture);
}

std::string FormatDouble(double value, std::string_view format, const CultureInfo& culture) {
    return FormatFloating(value, false, format, culture);
}

std::string FormatFloat(float value, std::string_view format, const CultureInfo& culture) {
    // Widening to double loses nothing, and the flag makes FormatFloating use the shorter digit
    // counts of a float.
    return FormatFloating(value, true, format, culture);
}

}  // namespace platform
