#include "foundation/core/AnswerValue.h"

#include <cmath>
#include <exception>

#include "foundation/core/JsonValueCheck.h"

namespace {

const platform::Json* AnswerValueMember(const platform::Json& object, std::string_view key) {
    if (!object.is_object()) return nullptr;
    auto it = object.find(key);
    return it == object.end() ? nullptr : &*it;
}

}  // namespace

bool AnswerValue::Has(const platform::Json& object, std::string_view key) {
    const platform::Json* value = AnswerValueMember(object, key);
    return value && !value->is_null() && !(value->is_string() && value->get_ref<const std::string&>().empty());
}

bool AnswerValue::HasText(const platform::Json& object, std::string_view key) {
    const platform::Json* value = AnswerValueMember(object, key);
    return value && !value->is_null();
}

template <class T>
std::optional<T> AnswerValue::Read(const platform::Json& object, std::string_view key) {
    if constexpr (std::is_same_v<T, std::string>) {
        if (!HasText(object, key)) return std::nullopt;
        // A map or a list is no text, though the text reader would write it out as one.
        const platform::Json* value = AnswerValueMember(object, key);
        if (value->is_object() || value->is_array()) return std::nullopt;
    } else {
        if (!Has(object, key)) return std::nullopt;
    }
    // The typed readers throw on a value they cannot convert: that member is skipped, the rest go on.
    try {
        if constexpr (std::is_same_v<T, int32_t>) {
            return JsonValueCheck::GetInt(object, key);
        } else if constexpr (std::is_same_v<T, int64_t>) {
            return JsonValueCheck::GetLong(object, key);
        } else if constexpr (std::is_same_v<T, double>) {
            double v = JsonValueCheck::Getdouble(object, key);
            if (!std::isfinite(v)) return std::nullopt;
            return v;
        } else if constexpr (std::is_same_v<T, bool>) {
            return JsonValueCheck::GetBool(object, key);
        } else {
            static_assert(std::is_same_v<T, std::string>, "AnswerValue reads int32_t, int64_t, double, bool, text");
            return JsonValueCheck::GetString(object, key);
        }
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

template std::optional<int32_t> AnswerValue::Read<int32_t>(const platform::Json&, std::string_view);
template std::optional<int64_t> AnswerValue::Read<int64_t>(const platform::Json&, std::string_view);
template std::optional<double> AnswerValue::Read<double>(const platform::Json&, std::string_view);
template std::optional<bool> AnswerValue::Read<bool>(const platform::Json&, std::string_view);
template std::optional<std::string> AnswerValue::Read<std::string>(const platform::Json&, std::string_view);
