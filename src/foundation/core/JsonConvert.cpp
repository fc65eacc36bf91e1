/*
 * Turns a decoded JSON or MessagePack value into a number, flag or text in two steps. A ScalarOf
 * overload first reduces the value to a Scalar, and the To functions then switch on its kind, so
 * the conversion rules are written once for both sources. TextOf takes the same route through
 * ScalarText, but falls back to a JSON dump for the kinds on which the To functions throw. No
 * state is kept between calls.
 */
#include "foundation/core/JsonConvert.h"

#include <cctype>
#include <limits>
#include <optional>

#include "platform/data/JsonText.h"
#include "platform/text/Culture.h"
#include "platform/text/Errors.h"
#include "platform/text/NumberFormat.h"
#include "platform/text/Numbers.h"

namespace json_detail {

namespace {

// Being noreturn, this can end the To functions in place of a return; their Other case breaks out
// of the switch to reach it.
[[noreturn]] void CastError(const char* target) {
    throw InvalidCastException(std::string("a map, list or binary value cannot become ") + target);
}

// The invariant culture keeps the decimal separator a point whatever the user's locale.
std::string FractionText(double d) {
    return platform::FormatDouble(d, {}, platform::CultureInfo::InvariantCulture());
}

// Covers six ASCII characters only, so a non-breaking space in UTF-8 is not trimmed by ToBool.
bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // A plain char may be negative for non-ASCII bytes, and std::tolower is undefined for such
        // values, hence the casts.
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

Scalar ScalarOf(const platform::Json& value) {
    Scalar s;
    switch (value.type()) {
        case platform::Json::value_t::null:
            s.kind = Scalar::Kind::Null;
            break;
        case platform::Json::value_t::boolean:
            s.kind = Scalar::Kind::Flag;
            s.flag = value.get<bool>();
            break;
        case platform::Json::value_t::number_integer:
            s.kind = Scalar::Kind::Integer;
            s.integer = value.get<int64_t>();
            break;
        case platform::Json::value_t::number_unsigned:
            s.kind = Scalar::Kind::Unsigned;
            // Kept apart from the signed kind so that a number above the int64_t maximum stays
            // intact until a conversion checks its range.
            s.unsignedInteger = value.get<uint64_t>();
            break;
        case platform::Json::value_t::number_float:
            s.kind = Scalar::Kind::Fraction;
            s.fraction = value.get<double>();
            break;
        case platform::Json::value_t::string:
            s.kind = Scalar::Kind::Text;
            // Taken by reference, since a view of a temporary copy would dangle; the Scalar must
            // not outlive the value.
            s.text = value.get_ref<const std::string&>();
            break;
        default:
            // Lists, maps and binary values end here: the To functions reject this kind, while
            // TextOf dumps it as JSON.
            s.kind = Scalar::Kind::Other;
            break;
    }
    return s;
}

// Has to choose the same kinds as the JSON overload, or equal data would convert differently
// depending on its wire format.
Scalar ScalarOf(const platform::MsgValue& value) {
    using T = platform::MsgValue::Type;
    Scalar s;
    switch (value.type()) {
        case T::Nil:
            s.kind = Scalar::Kind::Null;
            break;
        case T::Boolean:
            s.kind = Scalar::Kind::Flag;
            s.flag = value.AsBool();
            break;
        case T::Integer:
            s.kind = Scalar::Kind::Integer;
            s.integer = value.AsInt64();
            break;
        case T::UnsignedInteger:
            s.kind = Scalar::Kind::Unsigned;
            s.unsignedInteger = value.AsUInt64();
            break;
        case T::Float:
            s.kind = Scalar::Kind::Fraction;
            s.fraction = value.AsDouble();
            break;
        case T::String:
            s.kind = Scalar::Kind::Text;
            s.text = value.AsString();
            break;
        default:
            s.kind = Scalar::Kind::Other;
            break;
    }
    return s;
}

int64_t ToInt64(const Scalar& v) {
    switch (v.kind) {
        case Scalar::Kind::Null:
            return 0;
        case Scalar::Kind::Flag:
            return v.flag ? 1 : 0;
        case Scalar::Kind::Integer:
            return v.integer;
        case Scalar::Kind::Unsigned:
            // The limit is cast to unsigned so that both sides compare as unsigned.
            // 9223372036854775807 passes; 9223372036854775808 throws, where the bare cast below
            // would turn it negative.
            if (v.unsignedInteger > static_cast<uint64_t>(std::numeric_limits<int64_t>::max())) {
                throw platform::OverflowException("Value was either too large or too small for an Int64.");
            }
            return static_cast<int64_t>(v.unsignedInteger);
        case Scalar::Kind::Fraction:
            // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
            return platform::ConvertToInt64(v.fraction);
        case Scalar::Kind::Text:
            return platform::ParseInt64(v.text);
        case Scalar::Kind::Other:
            break;
    }
    CastError("an integer");
}

// Fractions and texts convert straight to 32 bits. The other kinds go through ToInt64 first and
// are then narrowed with a range check, so 2147483648 passes the first step and overflows in the
// second.
int32_t ToInt32(const Scalar& v) {
    switch (v.kind) {
        case Scalar::Kind::Fraction:
            return platform::ConvertToInt32(v.fraction);
        case Scalar::Kind::Text:
            return platform::ParseInt32(v.text);
        default:
            return platform::ConvertToInt32(ToInt64(v));
    }
}

double ToDouble(const Scalar& v) {
    switch (v.kind) {
        case Scalar::Kind::Null:
            return 0;
        case Scalar::Kind::Flag:
            return v.flag ? 1 : 0;
        case Scalar::Kind::Integer:
            // Above 2^53 not every integer has a double: 9007199254740993 becomes
            // 9007199254740992.
            return static_cast<double>(v.integer);
        case Scalar::Kind::Unsigned:
            return static_cast<double>(v.unsignedInteger);
        case Scalar::Kind::Fraction:
            return v.fraction;
        case Scalar::Kind::Text:
            return platform::ParseDouble(v.text);
        case Scalar::Kind::Other:
            break;
    }
    CastError("a fraction");
}

float ToFloat(const Scalar& v) {
    if (v.kind == Scalar::Kind::Text) return platform::ParseFloat(v.text);
    return static_cast<float>(ToDouble(v));
}

bool ToBool(const Scalar& v) {
    switch (v.kind) {
        case Scalar::Kind::Null:
            return false;
        case Scalar::Kind::Flag:
            return v.flag;
        case Scalar::Kind::Integer:
            return v.integer != 0;
        case Scalar::Kind::Unsigned:
            return v.unsignedInteger != 0;
        case Scalar::Kind::Fraction:
            // Negative zero counts as zero and gives false, whereas NaN compares unequal to zero
            // and gives true.
            return v.fraction != 0;
        case Scalar::Kind::Text: {
            // Trimming moves only this view, so the error below still quotes the text with its
            // blanks. " TRUE " is cut to "TRUE" and gives true; "1" and an empty text match
            // neither word and throw.
            std::string_view t = v.text;
            while (!t.empty() && IsBlank(t.front())) t.remove_prefix(1);
            while (!t.empty() && IsBlank(t.back())) t.remove_suffix(1);
            if (EqualsIgnoreCase(t, "true")) return true;
            if (EqualsIgnoreCase(t, "false")) return false;
            throw platform::FormatException("String '" + std::string(v.text) +
                                            "' was not recognized as a valid Boolean.");
        }
        case Scalar::Kind::Other:
            break;
    }
    CastError("a flag");
}

namespace {
// The text of a scalar (numbers in the invariant culture's shortest form, flags "True"/"False"); nothing
// for lists and maps.
std::optional<std::string> ScalarText(const Scalar& s) {
    switch (s.kind) {
        case Scalar::Kind::Null:
            // An empty string is a result, unlike the nullopt at the end, so null never reaches
            // the JSON dump.
            return std::string();
        case Scalar::Kind::Flag:
            return std::string(s.flag ? "True" : "False");
        case Scalar::Kind::Integer:
            return std::to_string(s.integer);
        case Scalar::Kind::Unsigned:
            return std::to_string(s.unsignedInteger);
        case Scalar::Kind::Fraction:
            return FractionText(s.fraction);
        case Scalar::Kind::Text:
            return std::string(s.text);
        case Scalar::Kind::Other:
            break;
    }
    // Tells TextOf that the value is a list, map or binary value and has to be written as JSON.
    return std::nullopt;
}
}  // namespace

std::string TextOf(const platform::Json& value) {
    // A text comes back bare, without the quotes or escapes a JSON dump would add.
    if (auto text = ScalarText(ScalarOf(value))) return *text;
    return platform::DumpJson(value);
}

std::string TextOf(const platform::MsgValue& value) {
    if (auto text = ScalarText(ScalarOf(value))) return *text;
    // Only lists, maps and other non-scalars get this far. Catching DecodeError lets a map that
    // JSON cannot express still yield a text, though different maps of that sort then share the
    // same one.
    try {
        return platform::DumpJson(value.ToJson());
    } catch (const platform::DecodeError&) {
        return "{map}";  // a map with keys that are no texts has no JSON text
    }
}

bool IsEmpty(const platform::Json& value) {
    // Blank texts, zero, false and empty lists do not count as empty, so " " still goes on to a
    // conversion.
    return value.is_null() || (value.is_string() && value.get_ref<const std::string&>().empty());
}

bool IsEmpty(const platform::MsgValue& value) {
    return value.IsNil() || (value.type() == platform::MsgValue::Type::String && value.AsString().empty());
}

}  // namespace json_detail
