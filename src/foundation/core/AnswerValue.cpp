/*
 * Turns a JSON value into a typed C++ value, or into nothing when it carries none or does not
 * convert. Read finds a member by key and passes it to Of, which sorts out null, empty and
 * container values first and turns a std::exception thrown by the conversion into nullopt. A float
 * takes the double path and is then narrowed by Float, so both share one finiteness check. No
 * state is kept between calls. The templates are defined here and not in the header, so the list
 * at the end must name each type that callers use.
 */
#include "foundation/core/AnswerValue.h"

#include <cmath>
#include <exception>
#include <limits>

#include "foundation/core/Debug.h"
#include "foundation/core/JsonConvert.h"
#include "platform/text/Format.h"

namespace {

// The pointer leads into the object itself, so it holds only while that object lives unchanged. A
// present member that is null still gives a pointer; callers test for null themselves.
const platform::Json* AnswerValueMember(const platform::Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

void AnswerValue::LogRefused(std::string_view what, double total, double amount) {
    // The held total is printed twice, as operand and as the value kept. Subtract passes its
    // amount negated, so its line reads as a sum too.
    Debug::LogError(platform::Format("[LOG_ERROR] {0}: {1} and {2} do not make a number that fits; it keeps {1}",
                                     std::string(what), total, amount));
}

bool AnswerValue::Has(const platform::Json& object, std::string_view key) {
    const platform::Json* value = AnswerValueMember(object, key);
    // Zero, false and an empty list or map count as values here. The kind is tested before the
    // text is taken by reference.
    return value && !value->is_null() && !(value->is_string() && value->get_ref<const std::string&>().empty());
}

bool AnswerValue::HasText(const platform::Json& object, std::string_view key) {
    const platform::Json* value = AnswerValueMember(object, key);
    return value && !value->is_null();
}

template <class T>
std::optional<T> AnswerValue::Of(const platform::Json& value) {
    if constexpr (std::is_same_v<T, float>) {
        // read as a fraction, then narrowed by Float's rule
        const std::optional<double> read = Of<double>(value);
        return read ? Float(*read) : std::nullopt;
    } else {
        if (value.is_null()) return std::nullopt;
        if constexpr (std::is_same_v<T, std::string>) {
            // A map or a list is no text, though the text reader would write it out as one.
            if (value.is_object() || value.is_array()) return std::nullopt;
        } else {
            if (value.is_string() && value.get_ref<const std::string&>().empty()) return std::nullopt;
        }
        // The conversions throw on a value they cannot convert: that value gives nothing, the rest go on.
        try {
            if constexpr (std::is_same_v<T, double>) {
                const double v = json_detail::ConvertScalar<double>(value);
                // An infinity or a NaN need not throw, so it is refused by its own test.
                if (!std::isfinite(v)) return std::nullopt;
                return v;
            } else {
                static_assert(std::is_same_v<T, int32_t> || std::is_same_v<T, int64_t> || std::is_same_v<T, bool> ||
                                  std::is_same_v<T, std::string>,
                              "AnswerValue reads int32_t, int64_t, float, double, bool, text");
                return json_detail::ConvertScalar<T>(value);
            }
        } catch (const std::exception&) {
            return std::nullopt;
        }
    }
}

std::optional<int64_t> AnswerValue::Whole(double value) {
    // Cuts toward zero, while Of rounds: 1.5 gives 1 here and 2 from Of<int64_t>.
    const double whole = std::trunc(value);
    // 2^63 is the first double above the range; -2^63 itself fits (a NaN fails both tests)
    if (!(whole < 9223372036854775808.0 && whole >= -9223372036854775808.0)) return std::nullopt;
    return static_cast<int64_t>(whole);
}

std::optional<float> AnswerValue::Float(double value) {
    // the largest float itself fits; a NaN fails the test
    if (!(std::fabs(value) <= static_cast<double>(std::numeric_limits<float>::max()))) return std::nullopt;
    // Precision may still be lost: 16777217 becomes 16777216.
    return static_cast<float>(value);
}

template <class T>
std::optional<T> AnswerValue::Read(const platform::Json& object, std::string_view key) {
    const platform::Json* value = AnswerValueMember(object, key);
    return value ? Of<T>(*value) : std::nullopt;
}

// The header declares the same instantiations extern. A new type needs its lines in both places
// and a place in Of's static_assert, or its callers do not build.
template std::optional<int32_t> AnswerValue::Read<int32_t>(const platform::Json&, std::string_view);
template std::optional<int64_t> AnswerValue::Read<int64_t>(const platform::Json&, std::string_view);
template std::optional<float> AnswerValue::Read<float>(const platform::Json&, std::string_view);
template std::optional<double> AnswerValue::Read<double>(const platform::Json&, std::string_view);
template std::optional<bool> AnswerValue::Read<bool>(const platform::Json&, std::string_view);
template std::optional<std::string> AnswerValue::Read<std::string>(const platform::Json&, std::string_view);
template std::optional<int32_t> AnswerValue::Of<int32_t>(const platform::Json&);
template std::optional<int64_t> AnswerValue::Of<int64_t>(const platform::Json&);
template std::optional<float> AnswerValue::Of<float>(const platform::Json&);
template std::optional<double> AnswerValue::Of<double>(const platform::Json&);
template std::optional<bool> AnswerValue::Of<bool>(const platform::Json&);
template std::optional<std::string> AnswerValue::Of<std::string>(const platform::Json&);
