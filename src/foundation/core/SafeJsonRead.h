// SafeJsonRead: the typed reads of JsonValueCheck for records built from outside input, where a value
// that does not convert must not stop the reading of the rest. Like JsonValueCheck, a number key that is
// absent, null or an empty text reads as -1, a text key that is absent or null as ""; unlike it, a value
// that does not convert (a text that is no number, a map or list read as a number, a number outside the
// target type) reads as absent too, and an absent map reads every key as absent.
//
//   int64_t amount = SafeJsonRead::Number<int64_t>(entry, "amount");  // -1 when absent or not a number
//   if (SafeJsonRead::HasValue(answer, "data")) ...                    // present and not null
#pragma once

#include <string>
#include <string_view>

#include "foundation/core/JsonValueCheck.h"
#include "platform/data/Json.h"

namespace SafeJsonRead {

// The number under `key`, or -1.
template <class T>
T Number(const platform::Json& dic, std::string_view key) {
    if (!dic.is_object()) return T(-1);
    try {
        if constexpr (std::is_same_v<T, int32_t>) {
            return JsonValueCheck::GetInt(dic, key);
        } else if constexpr (std::is_same_v<T, int64_t>) {
            return JsonValueCheck::GetLong(dic, key);
        } else if constexpr (std::is_same_v<T, float>) {
            return JsonValueCheck::Getfloat(dic, key);
        } else {
            static_assert(std::is_same_v<T, double>, "SafeJsonRead::Number reads int32_t, int64_t, float or double");
            return JsonValueCheck::Getdouble(dic, key);
        }
    } catch (...) {
        return T(-1);
    }
}

// The flag under `key`; false when absent, null or not convertible.
inline bool Flag(const platform::Json& dic, std::string_view key) {
    if (!dic.is_object()) return false;
    try {
        return JsonValueCheck::GetBool(dic, key);
    } catch (...) {
        return false;
    }
}

// The text form of the value under `key`; "" when absent or null.
inline std::string Text(const platform::Json& dic, std::string_view key) {
    try {
        return JsonValueCheck::GetString(dic, key);
    } catch (...) {
        return {};
    }
}

// True when the key is present and its value is not null.
inline bool HasValue(const platform::Json& dic, std::string_view key) {
    if (!dic.is_object()) return false;
    auto it = dic.find(key);
    return it != dic.end() && !it->is_null();
}

// The value under `key` when it is an object, else null.
inline const platform::Json* Object(const platform::Json& dic, std::string_view key) {
    if (!dic.is_object()) return nullptr;
    auto it = dic.find(key);
    return it != dic.end() && it->is_object() ? &*it : nullptr;
}

// The value under `key` when it is a list, else null.
inline const platform::Json* List(const platform::Json& dic, std::string_view key) {
    if (!dic.is_object()) return nullptr;
    auto it = dic.find(key);
    return it != dic.end() && it->is_array() ? &*it : nullptr;
}

}  // namespace SafeJsonRead
