// PlayerPrefsUtility: everything the client keeps on the phone, over the platform's preference store.
// Per-player keys are `uid` followed directly by the data name ("1234567CDTimeData"); before a uid is
// known they equal the bare name. Device-wide keys are the bare name. Every write is flushed (Save)
// before it returns; a delete is not, and reaches the disk with the next flush.
//
// Value forms:
//   - record: the JSON object of the record's serialisable fields in declaration order
//     (platform::ToJson: a record lists them in a static Fields(), see platform/data/Record.h); reading
//     fills the fields by member name, ignores members without a field and keeps fields the text lacks.
//     Map fields are written only when the record declares them with platform::MapField, so a record
//     whose maps carry data stores them by listing them that way; records that list no map field store
//     none. A bare number, flag or enumeration is stored as its JSON number or flag.
//   - text: stored as it is, not as JSON (SaveData only);
//   - array: {"array": [records...]};
//   - map and list: the JSON text of a text-keyed map or of a list;
//   - name-value text: "a:1,b:2" (GetLine, GetDicLong).
// Where a data name is left empty, the record's short class name is used ("PlayerAccount", the element
// class for arrays, "String" for a text).
//
// A stored text that does not decode as JSON is reported through Debug::LogError and read as if absent,
// so that no service fails its creation on a damaged store.
#pragma once

#include <cstdint>
#include <limits>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/core/AnswerValueHeld.h"
#include "foundation/core/Debug.h"
#include "foundation/core/TypeName.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"

namespace prefs_detail {

template <class T>
struct IsVector : std::false_type {};
template <class E, class A>
struct IsVector<std::vector<E, A>> : std::true_type {};

template <class T>
constexpr bool IsText = std::is_convertible_v<const T&, std::string_view> && !std::is_same_v<T, platform::Json>;

// The stored JSON of a value: a record's fields, a list's elements, or the value itself.
template <class T>
platform::Json ToStored(const T& value) {
    if constexpr (platform::Record<T>) {
        return platform::ToJson(value);
    } else if constexpr (IsVector<T>::value) {
        platform::Json out = platform::Json::array();
        for (const auto& e : value) out.push_back(ToStored(e));
        return out;
    } else if constexpr (std::is_enum_v<T>) {
        return platform::Json(static_cast<int64_t>(value));
    } else {
        return platform::Json(value);
    }
}

// Reads `json` into `value`; false (and `value` unchanged) when its kind does not fit.
template <class T>
bool FromStored(const platform::Json& json, T& value) {
    if constexpr (platform::Record<T>) {
        if (!json.is_object()) return false;
        platform::FromJsonOverwrite(json, value);
        return true;
    } else if constexpr (IsVector<T>::value) {
        if (!json.is_array()) return false;
        T items;
        for (const auto& e : json) {
            typename T::value_type item{};
            FromStored(e, item);
            items.push_back(std::move(item));
        }
        value = std::move(items);
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        // a stored number that is none of the type's values is no value
        using Under = std::underlying_type_t<T>;
        const std::optional<int64_t> n = json.is_number_integer() ? AnswerValue::Of<int64_t>(json) : std::nullopt;
        if (!n || std::cmp_less(*n, std::numeric_limits<Under>::min()) ||
            std::cmp_greater(*n, std::numeric_limits<Under>::max()))
            return false;
        value = static_cast<T>(AnswerValueHeld<Under>(*n));
        return true;
    } else if constexpr (std::is_same_v<T, platform::Json>) {
        value = json;
        return true;
    } else if constexpr (std::is_same_v<T, bool>) {
        if (!json.is_boolean()) return false;
        value = json.get<bool>();
        return true;
    } else if constexpr (std::is_arithmetic_v<T>) {
        if (!json.is_number()) return false;
        value = json.get<T>();
        return true;
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!json.is_string()) return false;
        value = json.get<std::string>();
        return true;
    } else {
        static_assert(sizeof(T) == 0, "this kind of value cannot be stored");
    }
}

template <class T>
std::string DefaultName() {
    if constexpr (IsText<T>) {
        return "String";
    } else {
        return ShortTypeName<T>();
    }
}

}  // namespace prefs_detail

class PlayerPrefsUtility {
  public:
    // The per-player key prefix; the device-wide settings service sets it with the player's uid.
    inline static std::string uid;

    // ---- per-player records ----
    // A text is stored as it is; anything else in record form.
    template <class T>
    static void SaveData(const T& data, std::string_view dataName = {}) {
        std::string key = PlayerKey(NameOr<T>(dataName));
        if constexpr (prefs_detail::IsText<T>) {
            Write(key, std::string_view(data));
        } else {
            Write(key, Dump(prefs_detail::ToStored(data)));
        }
    }
    // A new record read from the stored text; std::nullopt when the key is absent. A text comes back as
    // it was stored.
    template <class T>
    static std::optional<T> LoadData(std::string_view dataName = {}) {
        std::string key = PlayerKey(NameOr<T>(dataName));
        if (!HasKey(key)) return std::nullopt;
        if constexpr (std::is_same_v<T, std::string>) {
            return Read(key);
        } else {
            platform::Json json;
            if (!Parse(key, json)) return std::nullopt;
            T value{};
            if (!prefs_detail::FromStored(json, value)) return std::nullopt;
            return value;
        }
    }
    // Overwrites the fields of `data` whose members the stored text holds; nothing when the key is absent.
    template <class T>
    static void LoadDataOverwrite(T& data, std::string_view dataName = {}) {
        Overwrite(PlayerKey(NameOr<T>(dataName)), data);
    }
    // The stored text, or "" when the key is absent.
    static std::string LoadDataString(std::string_view dataName);
    template <class T>
    static void SaveArrayData(const std::vector<T>& data, std::string_view dataName = {}) {
        platform::Json wrapper = platform::Json::object();
        wrapper["array"] = prefs_detail::ToStored(data);
        Write(PlayerKey(NameOr<T>(dataName)), Dump(wrapper));
    }
    // The array read from the array form; std::nullopt when the key is absent.
    template <class T>
    static std::optional<std::vector<T>> LoadArrayData(std::string_view dataName = {}) {
        std::string key = PlayerKey(NameOr<T>(dataName));
        platform::Json json;
        if (!HasKey(key) || !Parse(key, json) || !json.is_object()) return std::nullopt;
        auto it = json.find("array");
        if (it == json.end() || !it->is_array()) return std::nullopt;
        std::vector<T> out;
        prefs_detail::FromStored(*it, out);
        return out;
    }
    // Deletes the per-player key when it exists; not flushed.
    static void Delete(std::string_view dataName);

    // ---- device-wide records ----
    template <class T>
    static void SaveDataWithoutUid(const T& data, std::string_view dataName = {}) {
        Write(std::string(NameOr<T>(dataName)), Dump(prefs_detail::ToStored(data)));
    }
    template <class T>
    static void LoadDataOverwriteWithoutUid(T& data, std::string_view dataName = {}) {
        Overwrite(std::string(NameOr<T>(dataName)), data);
    }
    template <class T>
    static void LegacySaveData(const T& data, std::string_view dataName = {}) {
        SaveDataWithoutUid(data, dataName);
    }
    template <class T>
    static void LegacyLoadDataOverwrite(T& data, std::string_view dataName = {}) {
        LoadDataOverwriteWithoutUid(data, dataName);
    }

    // ---- device-wide maps and lists (the name is required) ----
    // A text-keyed map: a platform::Json object, or a std::map of text to storable values.
    template <class Map>
    static void SaveDicDataWithoutUid(const Map& dic, std::string_view dataName) {
        platform::Json out = platform::Json::object();
        if constexpr (std::is_same_v<Map, platform::Json>) {
            if (dic.is_object()) out = dic;
        } else {
            for (const auto& [k, v] : dic) out[k] = prefs_detail::ToStored(v);
        }
        Write(std::string(dataName), Dump(out));
    }
    // When the key exists: empties `dic`, then adds every member of the stored object in order. A stored
    // text that is no JSON object leaves it empty and is reported as an error.
    template <class Map>
    static void LoadDicDataOverwriteWithoutUid(Map& dic, std::string_view dataName) {
        std::string key(dataName);
        if (!HasKey(key)) return;
        dic = Map{};
        if constexpr (std::is_same_v<Map, platform::Json>) dic = platform::Json::object();
        platform::Json json;
        if (!Parse(key, json)) return;
        if (!json.is_object()) {
            Debug::LogError("PlayerPrefsUtility: " + key + " does not hold a JSON object");
            return;
        }
        if constexpr (std::is_same_v<Map, platform::Json>) {
            dic = json;
        } else {
            for (const auto& [k, v] : json.items()) {
                typename Map::mapped_type value{};
                if (prefs_detail::FromStored(v, value)) dic[k] = std::move(value);
            }
        }
    }
    // A list: a platform::Json array, or a std::vector of storable values.
    template <class List>
    static void SaveListDataWithoutUid(const List& list, std::string_view dataName) {
        platform::Json out = platform::Json::array();
        if constexpr (std::is_same_v<List, platform::Json>) {
            if (list.is_array()) out = list;
        } else {
            out = prefs_detail::ToStored(list);
        }
        Write(std::string(dataName), Dump(out));
    }
    // When the key exists: empties `list`, then appends every element of the stored array in order. A
    // stored text that is no JSON array leaves it empty and is reported as an error.
    template <class List>
    static void LoadListDataOverwriteWithoutUid(List& list, std::string_view dataName) {
        std::string key(dataName);
        if (!HasKey(key)) return;
        list = List{};
        if constexpr (std::is_same_v<List, platform::Json>) list = platform::Json::array();
        platform::Json json;
        if (!Parse(key, json)) return;
        if (!json.is_array()) {
            Debug::LogError("PlayerPrefsUtility: " + key + " does not hold a JSON array");
            return;
        }
        if constexpr (std::is_same_v<List, platform::Json>) {
            list = json;
        } else {
            prefs_detail::FromStored(json, list);
        }
    }

    // ---- name-value texts ----
    // "name:value," for each entry in the map's order, without the trailing comma ("a:1,b:2").
    template <class Map>
    static std::string GetLine(const Map& dic) {
        std::string out;
        for (const auto& [name, value] : dic) {
            if (!out.empty()) out += ',';
            out += name;
            out += ':';
            out += std::to_string(static_cast<int64_t>(value));
        }
        return out;
    }
    // The map of a name-value text; a name that occurs again adds its value to the stored one. Throws
    // platform::FormatException for a name without a value or a value that is no integer
    // (platform::OverflowException beyond 64 bits).
    static std::map<std::string, int64_t> GetDicLong(std::string_view from);

  private:
    template <class T>
    static std::string NameOr(std::string_view dataName) {
        return dataName.empty() ? prefs_detail::DefaultName<T>() : std::string(dataName);
    }
    template <class T>
    static void Overwrite(const std::string& key, T& data) {
        if (!HasKey(key)) return;
        platform::Json json;
        if (!Parse(key, json)) return;
        prefs_detail::FromStored(json, data);
    }

    static std::string PlayerKey(std::string_view dataName);
    static bool HasKey(const std::string& key);
    static std::string Read(const std::string& key);
    // Writes and flushes.
    static void Write(const std::string& key, std::string_view text);
    // The stored text as JSON; false (and an error in the log) when it is not JSON.
    static bool Parse(const std::string& key, platform::Json& out);
    static std::string Dump(const platform::Json& json);
};
