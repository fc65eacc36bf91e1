// JsonValueTool::JsonValue: generic reads from a decoded value that may be a map with text keys
// (platform::Json) or a map with keys of any kind (platform::MsgValue, as the MessagePack requester
// decodes answers). A key is found only under a text key equal to it (the integer 5 is not the key "5").
//
// GetValue<T> gives the default of T when the value is no map, lacks the key or holds null there:
// false, -1 for numbers, "" for texts, null (or nil) for the other kinds. Otherwise numbers, flags and
// texts convert by the numeric conversion or to their text form (JsonConvert.h); a value already of the
// asked kind is returned as it is; any other pairing (a map read as a number or a text, a list read as a
// map) fails with InvalidCastException.
//
// Kinds: int32_t, int64_t, float, double, bool, std::string; JsonList, JsonMap (a text-keyed map, only in
// platform::Json), AnyKeyMap (only in platform::MsgValue), and the source's own type for a value of any
// kind. The reference kinds come back as the source's type.
//
//   auto id = JsonValueTool::JsonValue::GetValue<int32_t>(answer, "d");     // -1 when absent
//   platform::MsgValue data = JsonValueTool::JsonValue::GetValue<AnyKeyMap>(answer, "data");
#pragma once

#include <optional>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/core/JsonConvert.h"
#include "platform/data/Json.h"
#include "platform/data/MsgPack.h"

namespace JsonValueTool {

namespace detail {

template <class T, class Source>
using Result = std::conditional_t<json_detail::IsScalarKind<T>, T, Source>;

template <class T, class Source>
constexpr bool IsAnyKind = std::is_same_v<T, Source>;

inline const platform::Json* Lookup(const platform::Json& obj, std::string_view key) {
    if (!obj.is_object()) return nullptr;
    auto it = obj.find(key);
    return it == obj.end() ? nullptr : &*it;
}

inline const platform::MsgValue* Lookup(const platform::MsgValue& obj, std::string_view key) {
    if (obj.type() != platform::MsgValue::Type::Map) return nullptr;
    for (const auto& [k, v] : obj.AsMap()) {
        if (k.type() == platform::MsgValue::Type::String && k.AsString() == key) return &v;
    }
    return nullptr;
}

inline bool IsNull(const platform::Json& v) {
    return v.is_null();
}
inline bool IsNull(const platform::MsgValue& v) {
    return v.IsNil();
}

// Whether the value is of the reference kind T.
template <class T>
bool IsOfKind(const platform::Json& v) {
    if constexpr (std::is_same_v<T, JsonList>) return v.is_array();
    if constexpr (std::is_same_v<T, JsonMap>) return v.is_object();
    return false;
}
template <class T>
bool IsOfKind(const platform::MsgValue& v) {
    if constexpr (std::is_same_v<T, JsonList>) return v.type() == platform::MsgValue::Type::Array;
    if constexpr (std::is_same_v<T, AnyKeyMap>) return v.type() == platform::MsgValue::Type::Map;
    return false;
}

template <class T, class Source>
Result<T, Source> Default() {
    if constexpr (std::is_same_v<T, bool>) {
        return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
        return {};
    } else if constexpr (json_detail::IsScalarKind<T>) {
        return static_cast<T>(-1);
    } else {
        return Source();
    }
}

// False when the value's kind cannot become T (a pairing that fails with a cast error).
template <class T, class Source>
bool Convertible(const Source& value) {
    if constexpr (IsAnyKind<T, Source>) {
        return true;
    } else if constexpr (json_detail::IsScalarKind<T>) {
        return json_detail::ScalarOf(value).kind != json_detail::Scalar::Kind::Other;
    } else {
        return IsOfKind<T>(value);
    }
}

template <class T, class Source>
Result<T, Source> Convert(const Source& value) {
    static_assert(json_detail::IsScalarKind<T> || IsAnyKind<T, Source> || std::is_same_v<T, JsonList> ||
                      std::is_same_v<T, JsonMap> || std::is_same_v<T, AnyKeyMap>,
                  "JsonValue reads numbers, flags, texts, lists, maps or values of the source's own type");
    if (!Convertible<T>(value)) throw InvalidCastException("the value is not of the kind asked for");
    if constexpr (json_detail::IsScalarKind<T>) {
        return json_detail::ConvertScalar<T>(value);
    } else {
        return value;
    }
}

}  // namespace detail

class JsonValue {
  public:
    template <class T>
    static detail::Result<T, platform::Json> GetValue(const platform::Json& obj, std::string_view key) {
        return Get<T>(obj, key);
    }
    template <class T>
    static detail::Result<T, platform::MsgValue> GetValue(const platform::MsgValue& obj, std::string_view key) {
        return Get<T>(obj, key);
    }

    // The list under the key as an array of T; std::nullopt when the lookup fails or the value is no
    // list. For the source's own type the elements are taken as they are; otherwise null elements and
    // elements whose kind cannot become T are dropped, the others converted in order.
    template <class T>
    static std::optional<std::vector<detail::Result<T, platform::Json>>> GetArrayValue(const platform::Json& obj,
                                                                                       std::string_view key) {
        return GetArray<T>(obj, key);
    }
    template <class T>
    static std::optional<std::vector<detail::Result<T, platform::MsgValue>>> GetArrayValue(
        const platform::MsgValue& obj, std::string_view key) {
        return GetArray<T>(obj, key);
    }

  private:
    template <class T, class Source>
    static detail::Result<T, Source> Get(const Source& obj, std::string_view key) {
        const Source* value = detail::Lookup(obj, key);
        if (!value || detail::IsNull(*value)) return detail::Default<T, Source>();
        return detail::Convert<T>(*value);
    }

    template <class T, class Source>
    static std::optional<std::vector<detail::Result<T, Source>>> GetArray(const Source& obj, std::string_view key) {
        const Source* value = detail::Lookup(obj, key);
        if (!value || detail::IsNull(*value) || !detail::IsOfKind<JsonList>(*value)) return std::nullopt;
        std::vector<detail::Result<T, Source>> out;
        auto take = [&](const Source& element) {
            if constexpr (detail::IsAnyKind<T, Source>) {
                out.push_back(element);
            } else {
                if (detail::IsNull(element) || !detail::Convertible<T>(element)) return;
                out.push_back(detail::Convert<T>(element));
            }
        };
        if constexpr (std::is_same_v<Source, platform::Json>) {
            for (const auto& element : *value) take(element);
        } else {
            for (const auto& element : value->AsArray()) take(element);
        }
        return out;
    }
};

}  // namespace JsonValueTool
