/*
 * Reads single values out of a decoded map by key, with a fallback where the key is missing or its
 * value is null or an empty text. The public getters pass their fallback to ReadScalar or go to
 * ReadText, which pick the lookup that fits the map type and leave the conversion to json_detail.
 * Text-keyed maps are searched directly, any-key maps by the text form of each key. An absent map
 * makes the scalar reads throw, but reads as an empty text in GetString.
 */
#include "foundation/core/JsonValueCheck.h"

#include <set>

namespace {

using json_detail::IsEmpty;

// Returns a pointer into dic, valid only while dic lives and is not changed. The map check is left
// to the caller.
const platform::Json* FindIn(const platform::Json& dic, std::string_view key) {
    auto it = dic.find(key);
    return it == dic.end() ? nullptr : &*it;
}

// The value under `key` of a map with keys of any kind, its keys taken by their text forms; null when no
// key has that text. Two keys with the same text form fail, as copying them into a text-keyed map does.
const platform::MsgValue* FindByText(const platform::MsgValue& dic, std::string_view key) {
    // ReadText tests the type before calling, so this throw is met through the scalar reads.
    if (dic.type() != platform::MsgValue::Type::Map) throw NullReferenceException("the map is absent");
    std::set<std::string, std::less<>> seen;
    const platform::MsgValue* found = nullptr;
    for (const auto& [k, v] : dic.AsMap()) {
        std::string text = json_detail::TextOf(k);
        // The scan does not stop at a match, so a clash anywhere in the map is found. With the
        // keys 5 and "5" even a read of "7" throws, because both have the text form "5".
        if (!seen.insert(text).second) {
            throw DuplicateKeyException("An item with the same key has already been added. Key: " + text);
        }
        if (text == key) found = &v;
    }
    return found;
}

// The map type chooses the lookup at compile time. Both branches throw when dic is no map, so the
// fallback stands for a missing or empty value, never for a missing map.
template <class T, class Map>
T ReadScalar(const Map& dic, std::string_view key, T fallback) {
    const auto* value = [&] {
        if constexpr (std::is_same_v<Map, platform::MsgValue>) {
            return FindByText(dic, key);
        } else {
            if (!dic.is_object()) throw NullReferenceException("the map is absent");
            return FindIn(dic, key);
        }
    }();
    // Must come before the conversion, which would turn null into 0 and throw on an empty text.
    // With GetInt, null and "" both give -1, while "abc" goes on and throws FormatException.
    if (!value || IsEmpty(*value)) return fallback;
    return json_detail::ConvertScalar<T>(*value);
}

template <class Map>
std::string ReadText(const Map& dic, std::string_view key) {
    if constexpr (std::is_same_v<Map, platform::MsgValue>) {
        // Tested here because FindByText would throw; duplicate key texts still throw below.
        if (dic.type() != platform::MsgValue::Type::Map) return {};
        const platform::MsgValue* v = FindByText(dic, key);
        return v ? json_detail::TextOf(*v) : std::string();
    } else {
        if (!dic.is_object()) return {};
        const platform::Json* v = FindIn(dic, key);
        return v ? json_detail::TextOf(*v) : std::string();
    }
}

}  // namespace

// ---- scalar reads ----

int32_t JsonValueCheck::GetInt(const platform::Json& dic, std::string_view key, bool) {
    // A stored -1 looks the same as a missing key; CheckKey tells them apart.
    return ReadScalar<int32_t>(dic, key, -1);
}
int64_t JsonValueCheck::GetLong(const platform::Json& dic, std::string_view key, bool) {
    return ReadScalar<int64_t>(dic, key, -1);
}
float JsonValueCheck::Getfloat(const platform::Json& dic, std::string_view key, bool) {
    return ReadScalar<float>(dic, key, -1.0f);
}
double JsonValueCheck::Getdouble(const platform::Json& dic, std::string_view key, bool) {
    return ReadScalar<double>(dic, key, -1.0);
}
bool JsonValueCheck::GetBool(const platform::Json& dic, std::string_view key, bool) {
    // False also stands for a missing or empty value. A blank text such as " " is not empty, so it
    // reaches ToBool and throws.
    return ReadScalar<bool>(dic, key, false);
}
std::string JsonValueCheck::GetString(const platform::Json& dic, std::string_view key, bool) {
    return ReadText(dic, key);
}

// ---- any-key maps ----

int32_t JsonValueCheck::GetInt(const platform::MsgValue& dic, std::string_view key, bool) {
    return ReadScalar<int32_t>(dic, key, -1);
}
int64_t JsonValueCheck::GetLong(const platform::MsgValue& dic, std::string_view key, bool) {
    return ReadScalar<int64_t>(dic, key, -1);
}
float JsonValueCheck::Getfloat(const platform::MsgValue& dic, std::string_view key, bool) {
    return ReadScalar<float>(dic, key, -1.0f);
}
double JsonValueCheck::Getdouble(const platform::MsgValue& dic, std::string_view key, bool) {
    return ReadScalar<double>(dic, key, -1.0);
}
bool JsonValueCheck::GetBool(const platform::MsgValue& dic, std::string_view key, bool) {
    return ReadScalar<bool>(dic, key, false);
}
std::string JsonValueCheck::GetString(const platform::MsgValue& dic, std::string_view key, bool) {
    return ReadText(dic, key);
}

// ---- presence ----

bool JsonValueCheck::CheckKey(const platform::Json& dic, std::string_view key, bool) {
    // True for a key that holds null, since only its presence counts.
    return dic.is_object() && FindIn(dic, key) != nullptr;
}

bool JsonValueCheck::CheckIsNull(const platform::Json& dic, std::string_view key) {
    // No map, no key and a null value all give true; an empty text gives false, although the
    // scalar reads treat it like null.
    if (!dic.is_object()) return true;
    const platform::Json* value = FindIn(dic, key);
    return !value || value->is_null();
}

// ---- helpers ----

const platform::Json& JsonValueCheck::RequireMap(const platform::Json& dic) {
    if (!dic.is_object()) throw NullReferenceException("the map is absent");
    // Hands back the same object, not a copy, so the result lives only as long as the argument.
    return dic;
}

const platform::Json* JsonValueCheck::Find(const platform::Json& dic, std::string_view key) {
    // Makes no map check of its own, unlike the scalar reads; RequireMap provides one.
    return FindIn(dic, key);
}

std::vector<std::string> JsonValueCheck::Characters(const std::string& text) {
    // One element per character (a UTF-8 sequence), as a text is a list of its characters.
    std::vector<std::string> out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte give the length: 0xC3 >> 5 is 0x6, so two bytes. A stray
        // continuation byte counts as one, which keeps the loop advancing on malformed text.
        size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
        // A sequence cut off by the end of the text keeps the bytes it has: E2 82 alone asks for 3
        // and gets 2.
        if (i + len > text.size()) len = text.size() - i;
        out.push_back(text.substr(i, len));
        i += len;
    }
    return out;
}
