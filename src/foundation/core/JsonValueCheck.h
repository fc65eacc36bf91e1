// JsonValueCheck: typed reads from decoded answers, with fixed defaults so that features can read partial
// answers. A missing key, a JSON null and an empty text give the default (-1 for numbers, false, "");
// anything else is converted by the numeric conversion (JsonConvert.h) and fails loudly when it cannot
// be: a text that is no number (platform::FormatException), a number outside the target
// (platform::OverflowException), a map or list read as a scalar (InvalidCastException). The reads other
// than GetString need the map (NullReferenceException when it is absent, that is not an object).
//
// Every read takes a flag `isError`, accepted and without effect. The scalar reads also take a map with
// keys of any kind (a platform::MsgValue map): its keys are matched by their text forms, and two keys
// with the same text form (the integer 5 and the text "5") fail with DuplicateKeyException.
//
//   int32_t level = JsonValueCheck::GetInt(answer, "level");        // -1 when absent
//   auto ids = JsonValueCheck::GetArray<std::string>(answer, "ids");  // std::nullopt when absent
//   auto rows = JsonValueCheck::GetArray<JsonMap>(answer, "rows");    // non-map elements read as null
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/core/JsonConvert.h"
#include "platform/data/Json.h"
#include "platform/data/MsgPack.h"

class JsonValueCheck {
  public:
    // The element type of Array<T>: JsonMap elements are platform::Json objects (or null).
    template <class T>
    using Element = std::conditional_t<std::is_same_v<T, JsonMap>, platform::Json, T>;

    // ---- scalar reads ----
    static int32_t GetInt(const platform::Json& dic, std::string_view key, bool isError = false);
    static int64_t GetLong(const platform::Json& dic, std::string_view key, bool isError = false);
    static float Getfloat(const platform::Json& dic, std::string_view key, bool isError = false);
    static double Getdouble(const platform::Json& dic, std::string_view key, bool isError = false);
    static bool GetBool(const platform::Json& dic, std::string_view key, bool isError = false);
    // The value's text form; "" also when the map itself is absent.
    static std::string GetString(const platform::Json& dic, std::string_view key, bool isError = false);

    // ---- the same from a map with keys of any kind ----
    static int32_t GetInt(const platform::MsgValue& dic, std::string_view key, bool isError = false);
    static int64_t GetLong(const platform::MsgValue& dic, std::string_view key, bool isError = false);
    static float Getfloat(const platform::MsgValue& dic, std::string_view key, bool isError = false);
    static double Getdouble(const platform::MsgValue& dic, std::string_view key, bool isError = false);
    static bool GetBool(const platform::MsgValue& dic, std::string_view key, bool isError = false);
    static std::string GetString(const platform::MsgValue& dic, std::string_view key, bool isError = false);

    // ---- lists and maps ----
    // The list under the key as an array of T (int32_t, int64_t, float, double, bool, std::string,
    // JsonMap, or platform::Json for values of any kind); std::nullopt when the key is missing or empty.
    template <class T>
    static std::optional<std::vector<Element<T>>> GetArray(const platform::Json& dic, std::string_view key,
                                                           bool isError = false) {
        (void)isError;
        const platform::Json* value = Find(RequireMap(dic), key);
        if (!value || json_detail::IsEmpty(*value)) return std::nullopt;
        return Array<T>(*value);
    }
    // The value when it is a map with exactly those key and value kinds (a decoded object is a map of
    // std::string to platform::Json), else std::nullopt.
    template <class K, class V>
    static std::optional<platform::Json> GetDictionary(const platform::Json& dic, std::string_view key,
                                                       bool isError = false) {
        (void)isError;
        const platform::Json* value = Find(RequireMap(dic), key);
        if (!value || json_detail::IsEmpty(*value)) return std::nullopt;
        if constexpr (std::is_same_v<K, std::string> && std::is_same_v<V, platform::Json>) {
            if (value->is_object()) return *value;
        }
        return std::nullopt;
    }
    // The list's elements converted to T, in order. A text counts as the list of its characters; any other
    // value that is no list fails with InvalidCastException.
    template <class T>
    static std::vector<Element<T>> Array(const platform::Json& obj) {
        std::vector<Element<T>> out;
        if (obj.is_string()) {
            for (const std::string& c : Characters(obj.get_ref<const std::string&>())) {
                out.push_back(ElementOf<T>(platform::Json(c)));
            }
            return out;
        }
        if (!obj.is_array()) throw InvalidCastException("the value is not a list");
        out.reserve(obj.size());
        for (const platform::Json& element : obj) out.push_back(ElementOf<T>(element));
        return out;
    }

    // ---- presence ----
    // True when the key is present, even with an empty value (false for an absent map).
    static bool CheckKey(const platform::Json& dic, std::string_view key, bool isError = false);
    // True when the key is missing or its value is null (also for an absent map).
    static bool CheckIsNull(const platform::Json& dic, std::string_view key);

  private:
    static const platform::Json& RequireMap(const platform::Json& dic);
    static const platform::Json* Find(const platform::Json& dic, std::string_view key);
    static std::vector<std::string> Characters(const std::string& text);

    template <class T>
    static Element<T> ElementOf(const platform::Json& element) {
        if constexpr (std::is_same_v<T, JsonMap>) {
            return element.is_object() ? element : platform::Json(nullptr);
        } else if constexpr (std::is_same_v<T, platform::Json>) {
            return element;
        } else if constexpr (std::is_same_v<T, std::string>) {
            if (element.is_null()) throw NullReferenceException("an empty element cannot be read as text");
            return json_detail::TextOf(element);
        } else {
            static_assert(json_detail::IsScalarKind<T>, "GetArray reads numbers, flags, texts, maps or any values");
            return json_detail::ConvertScalar<T>(element);
        }
    }
};
