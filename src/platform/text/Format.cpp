/*
 * Fills the items of a composite format such as "{0,8:N2}" with arguments written for a culture.
 * FormatList makes one pass over the format, copying literal text and then reading an item's
 * index, alignment and format in that order. FormatArg::ToString writes the value by its type, and
 * the result is padded and appended. Malformed formats end in a FormatException, so no partial
 * text is returned.
 */
#include "platform/text/Format.h"

#include "platform/text/Errors.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Utf16.h"

namespace platform {
namespace {

[[noreturn]] void FormatError() {
    throw FormatException("Input string was not in a correct format.");
}

// Digit loops stop once the value reaches the limit, so it is at most 9,999,999 and an int cannot
// overflow. Digits left over after a width are then refused as a format error.
constexpr int kIndexLimit = 1'000'000;
constexpr int kWidthLimit = 1'000'000;
// The longest text one call may make. Format texts come from scene data and text tables, and a short one
// of wide items ("{0,999999}" over and over) would otherwise ask for gigabytes.
constexpr size_t kFormattedTextLimit = size_t{16} << 20;

void CheckFormattedLength(size_t bytes) {
    if (bytes > kFormattedTextLimit) throw FormatException("The formatted text would be longer than 16 MB.");
}

}  // namespace

std::string FormatArg::ToString(std::string_view format, const CultureInfo& culture) const {
    // Picks the writer by the type held. An empty argument gives an empty text, and bools and
    // strings ignore both format and culture.
    struct Writer {
        std::string_view format;
        const CultureInfo& culture;
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(int32_t v) const { return FormatInt32(v, format, culture); }
        std::string operator()(int64_t v) const { return FormatInt64(v, format, culture); }
        std::string operator()(uint64_t v) const { return FormatUInt64(v, format, culture); }
        std::string operator()(float v) const { return FormatFloat(v, format, culture); }
        std::string operator()(double v) const { return FormatDouble(v, format, culture); }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(const DateTime& v) const { return v.ToString(format, culture); }
    };
    return std::visit(Writer{format, culture}, value_);
}

std::string FormatList(const CultureInfo& culture, std::string_view f, std::span<const FormatArg> args) {
    std::string out;
    out.reserve(f.size() + 8 * args.size());
    const size_t len = f.size();
    size_t pos = 0;
    char ch = 0;
    while (true) {
        // Literal text up to the next format item.
        while (pos < len) {
            ch = f[pos++];
            // "}}" stands for one brace; a single one outside an item is an error.
            if (ch == '}') {
                if (pos < len && f[pos] == '}')
                    ++pos;
                else
                    FormatError();
            } else if (ch == '{') {
                if (pos < len && f[pos] == '{') {
                    ++pos;
                } else {
                    // Steps back onto the brace, so that an item about to start is told apart from
                    // the end of the text, where pos equals len.
                    --pos;
                    break;
                }
            }
            out += ch;
        }
        if (pos == len) break;

        // "{index"
        ++pos;
        // The index must follow the brace at once: "{ 0}" and "{}" both fail.
        if (pos == len || (ch = f[pos]) < '0' || ch > '9') FormatError();
        int index = 0;
        do {
            index = index * 10 + (ch - '0');
            if (++pos == len) FormatError();
            ch = f[pos];
        } while (ch >= '0' && ch <= '9' && index < kIndexLimit);
        if (index >= static_cast<int>(args.size()))
            throw FormatException(
                "Index (zero based) must be greater than or equal to zero and less than the size of the argument "
                "list.");

        // ",alignment"
        while (pos < len && (ch = f[pos]) == ' ') ++pos;
        bool leftJustify = false;
        int width = 0;
        if (ch == ',') {
            ++pos;
            while (pos < len && f[pos] == ' ') ++pos;
            if (pos == len) FormatError();
            ch = f[pos];
            // A minus sign means the text goes to the left and the padding after it.
            if (ch == '-') {
                leftJustify = true;
                if (++pos == len) FormatError();
                ch = f[pos];
            }
            if (ch < '0' || ch > '9') FormatError();
            do {
                width = width * 10 + (ch - '0');
                if (++pos == len) FormatError();
                ch = f[pos];
            } while (ch >= '0' && ch <= '9' && width < kWidthLimit);
        }

        // ":format}"
        while (pos < len && (ch = f[pos]) == ' ') ++pos;
        std::string_view itemFormat;
        // If the format ended during the blanks, ch is still a blank and the item is refused
        // below.
        if (ch == ':') {
            size_t start = ++pos;
            while (true) {
                if (pos == len) FormatError();
                ch = f[pos];
                if (ch == '}') break;
                // There are no escaped braces inside an item's format: "{" is an error and the
                // first "}" ends the item.
                if (ch == '{') FormatError();
                ++pos;
            }
            itemFormat = f.substr(start, pos - start);
        } else if (ch != '}') {
            FormatError();
        }
        ++pos;

        std::string text = args[index].ToString(itemFormat, culture);
        // Width counts UTF-16 units, not bytes: U+4E0A takes three bytes in UTF-8 but one unit, so
        // a width of 5 adds four spaces.
        size_t units = width > 0 ? Utf16Length(text) : 0;
        // A text wider than its field is kept whole; the comparison also keeps the unsigned
        // subtraction from wrapping.
        size_t pad = units < static_cast<size_t>(width) ? width - units : 0;
        // Checked before appending, so that huge padding is refused before memory is taken for it.
        CheckFormattedLength(out.size() + pad + text.size());
        if (!leftJustify) out.append(pad, ' ');
        out += text;
        if (leftJustify) out.append(pad, ' ');
    }
    // Covers literal text after the last item, or a format with no items, which the check in the
    // loop does not see.
    CheckFormattedLength(out.size());
    return out;
}

}  // namespace platform
