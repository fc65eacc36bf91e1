// The record serialiser: a record lists its fields (name and member) in declaration order, and is
// written as a JSON object with one member per field in that order, read back by member name.
//
//   struct PlayerAccount {
//       std::string Name;
//       int32_t Level = 1;
//       std::vector<int64_t> Items;
//       Settings Options;                      // a nested record
//       std::map<std::string, int64_t> Extra;  // maps are written only when declared with MapField
//       static constexpr auto Fields() {
//           return std::tuple{platform::Field("Name", &PlayerAccount::Name),
//                             platform::Field("Level", &PlayerAccount::Level),
//                             platform::Field("Items", &PlayerAccount::Items),
//                             platform::Field("Options", &PlayerAccount::Options),
//                             platform::MapField("Extra", &PlayerAccount::Extra)};
//       }
//   };
//   Json j = platform::ToJson(account);
//   platform::FromJsonOverwrite(j, account);
//
// A derived record lists its base's fields first: std::tuple_cat(Base::Fields(), std::tuple{...}).
// Values: flags, integers, enumerations (as their numbers), floats (written in their own shortest form),
// doubles, texts, platform::Json (as it is), nested records, std::vector, std::array and C arrays of
// these, std::optional of these (null when empty), and text-keyed maps (only through MapField). Reading ignores members without a field, keeps
// the field's value for a missing member, and skips a member whose kind does not fit the field (a text
// for a number, a fraction for an integer, a number outside the field's range), as the engine's record
// reader does. Elements of a list are read into default values and replace the list; a fixed array
// takes as many elements as it has places.
#pragma once

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/data/Json.h"

namespace platform {

template <class T, class M>
struct FieldInfo {
    std::string_view name;
    M T::*member;
};

template <class T, class M>
struct MapFieldInfo {
    std::string_view name;
    M T::*member;
};

namespace record_detail {

template <class M>
struct IsTextMap : std::false_type {};
template <class V, class C, class A>
struct IsTextMap<std::map<std::string, V, C, A>> : std::true_type {};
template <class V, class H, class E, class A>
struct IsTextMap<std::unordered_map<std::string, V, H, E, A>> : std::true_type {};

template <class M>
struct IsList : std::false_type {};
template <class E, class A>
struct IsList<std::vector<E, A>> : std::true_type {};

template <class M>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

template <class M>
struct IsFixedArray : std::false_type {};
template <class E, size_t N>
struct IsFixedArray<std::array<E, N>> : std::true_type {};
template <class E, size_t N>
struct IsFixedArray<E[N]> : std::true_type {};

}  // namespace record_detail

template <class T>
concept Record = requires {
    T::Fields();
};

template <class T, class M>
constexpr FieldInfo<T, M> Field(std::string_view name, M T::*member) {
    static_assert(!record_detail::IsTextMap<M>::value, "declare map fields with MapField");
    return {name, member};
}

template <class T, class M>
constexpr MapFieldInfo<T, M> MapField(std::string_view name, M T::*member) {
    static_assert(record_detail::IsTextMap<M>::value, "MapField takes a map with text keys");
    return {name, member};
}

template <Record T>
Json ToJson(const T& record);
template <Record T>
void FromJsonOverwrite(const Json& json, T& record);

namespace record_detail {

// A float as the double of its shortest text, so that 0.1f is written 0.1 and reads back as 0.1f.
inline double FloatAsDouble(float v) {
    char buf[32];
    auto r = std::to_chars(buf, buf + sizeof buf, v);
    double d = v;
    std::from_chars(buf, r.ptr, d);
    return d;
}

template <class V>
Json Write(const V& v) {
    if constexpr (std::is_same_v<V, bool>) {
        return Json(v);
    } else if constexpr (std::is_enum_v<V>) {
        return Json(static_cast<int64_t>(v));
    } else if constexpr (std::is_integral_v<V> && std::is_signed_v<V>) {
        return Json(static_cast<int64_t>(v));
    } else if constexpr (std::is_integral_v<V>) {
        return Json(static_cast<uint64_t>(v));
    } else if constexpr (std::is_same_v<V, float>) {
        return Json(FloatAsDouble(v));
    } else if constexpr (std::is_same_v<V, double>) {
        return Json(v);
    } else if constexpr (std::is_same_v<V, std::string>) {
        return Json(v);
    } else if constexpr (std::is_same_v<V, Json>) {
        return v;
    } else if constexpr (Record<V>) {
        return ToJson(v);
    } else if constexpr (IsOptional<V>::value) {
        return v ? Write(*v) : Json();
    } else if constexpr (IsList<V>::value || IsFixedArray<V>::value) {
        Json out = Json::array();
        for (const auto& item : v) out.push_back(Write(item));
        return out;
    } else if constexpr (IsTextMap<V>::value) {
        Json out = Json::object();
        for (const auto& [key, value] : v) out[key] = Write(value);
        return out;
    } else {
        static_assert(sizeof(V) == 0, "this field type cannot be written as JSON");
    }
}

template <class I>
bool ReadInteger(const Json& j, I& out) {
    using Limits = std::numeric_limits<I>;
    if (j.is_number_unsigned()) {
        uint64_t u = j.get<uint64_t>();
        if (u > static_cast<uint64_t>(Limits::max())) return false;
        out = static_cast<I>(u);
        return true;
    }
    if (j.is_number_integer()) {
        int64_t i = j.get<int64_t>();
        if constexpr (std::is_signed_v<I>) {
            if (i < static_cast<int64_t>(Limits::min()) || i > static_cast<int64_t>(Limits::max())) return false;
        } else {
            if (i < 0 || static_cast<uint64_t>(i) > static_cast<uint64_t>(Limits::max())) return false;
        }
        out = static_cast<I>(i);
        return true;
    }
    if (j.is_number_float()) {
        double d = j.get<double>();
        // Only whole values inside the range (max() + 1 is a power of two, exact as a double).
        if (!(d >= static_cast<double>(Limits::min()) && d < static_cast<double>(Limits::max()) + 1.0)) return false;
        if (std::trunc(d) != d) return false;
        out = static_cast<I>(d);
        return true;
    }
    return false;
}

template <class V>
bool Read(const Json& j, V& out) {
    if constexpr (std::is_same_v<V, bool>) {
        if (!j.is_boolean()) return false;
        out = j.get<bool>();
        return true;
    } else if constexpr (std::is_enum_v<V>) {
        std::underlying_type_t<V> n{};
        if (!ReadInteger(j, n)) return false;
        out = static_cast<V>(n);
        return true;
    } else if constexpr (std::is_integral_v<V>) {
        return ReadInteger(j, out);
    } else if constexpr (std::is_floating_point_v<V>) {
        if (!j.is_number()) return false;
        out = static_cast<V>(j.get<double>());
        return true;
    } else if constexpr (std::is_same_v<V, std::string>) {
        if (!j.is_string()) return false;
        out = j.get<std::string>();
        return true;
    } else if constexpr (std::is_same_v<V, Json>) {
        out = j;
        return true;
    } else if constexpr (Record<V>) {
        if (!j.is_object()) return false;
        FromJsonOverwrite(j, out);
        return true;
    } else if constexpr (IsOptional<V>::value) {
        // null is no value; anything else must read as the value's own kind
        if (j.is_null()) {
            out.reset();
            return true;
        }
        typename V::value_type value{};
        if (!Read(j, value)) return false;
        out = std::move(value);
        return true;
    } else if constexpr (IsList<V>::value) {
        if (!j.is_array()) return false;
        V items;
        items.reserve(j.size());
        for (const Json& element : j) {
            typename V::value_type item{};
            Read(element, item);
            items.push_back(std::move(item));
        }
        out = std::move(items);
        return true;
    } else if constexpr (IsFixedArray<V>::value) {
        if (!j.is_array()) return false;
        size_t i = 0;
        for (auto& place : out) {
            if (i >= j.size()) break;
            Read(j[i++], place);
        }
        return true;
    } else if constexpr (IsTextMap<V>::value) {
        if (!j.is_object()) return false;
        V map;
        for (const auto& [key, element] : j.items()) {
            typename V::mapped_type value{};
            if (Read(element, value)) map[key] = std::move(value);
        }
        out = std::move(map);
        return true;
    } else {
        static_assert(sizeof(V) == 0, "this field type cannot be read from JSON");
    }
}

template <class T, class F>
void WriteField(Json& out, const T& record, const F& field) {
    out[std::string(field.name)] = Write(record.*(field.member));
}

template <class T, class F>
void ReadField(const Json& in, T& record, const F& field) {
    auto it = in.find(std::string(field.name));
    if (it != in.end()) Read(*it, record.*(field.member));
}

}  // namespace record_detail

template <Record T>
Json ToJson(const T& record) {
    Json out = Json::object();
    std::apply([&](const auto&... fields) { (record_detail::WriteField(out, record, fields), ...); }, T::Fields());
    return out;
}

// Overwrites the fields whose members the object holds; a value that is not an object changes nothing.
template <Record T>
void FromJsonOverwrite(const Json& json, T& record) {
    if (!json.is_object()) return;
    std::apply([&](const auto&... fields) { (record_detail::ReadField(json, record, fields), ...); }, T::Fields());
}

template <Record T>
T FromJson(const Json& json) {
    T record{};
    FromJsonOverwrite(json, record);
    return record;
}

}  // namespace platform
