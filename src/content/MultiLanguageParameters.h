// The editor-made text tables of a scene's MultilanguageManager: the server key of each language, the
// texts of special placeholders by index (room names), texts with one column per language, and the
// slot-symbol names. Every table is searched front to back and the first matching row wins.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "content/VexloSystemLanguage.h"
#include "platform/data/Record.h"

class MultiLanguageServerKeyParameter {
  public:
    struct KeyTable {
        VexloSystemLanguage Langues = VexloSystemLanguage::English;
        std::string ServerKey;
        bool android = true;
        bool iOS = true;

        static constexpr auto Fields() {
            return std::tuple{platform::Field("Langues", &KeyTable::Langues),
                              platform::Field("ServerKey", &KeyTable::ServerKey),
                              platform::Field("android", &KeyTable::android), platform::Field("iOS", &KeyTable::iOS)};
        }
    };
    std::vector<KeyTable> _Table;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_Table", &MultiLanguageServerKeyParameter::_Table)};
    }

    // The server key of the first row of that language; "en-US" when no row has it.
    std::string GetLanguageServerKey(VexloSystemLanguage Langues) const;
    // The languages of the rows offered on Android, in row order.
    std::vector<VexloSystemLanguage> GetLanguageLists() const;
};

class MultiLanguageKeyTypeParameter {
  public:
    struct KeyTable {
        std::string Type;              // a placeholder such as "{room_name}"
        std::vector<std::string> Key;  // the text for index 0, 1, ...

        static constexpr auto Fields() {
            return std::tuple{platform::Field("Type", &KeyTable::Type), platform::Field("Key", &KeyTable::Key)};
        }
    };
    std::vector<KeyTable> _Table;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_Table", &MultiLanguageKeyTypeParameter::_Table)};
    }

    // The index-th text of the first row of that type; none when no row has the type or the index is not a
    // number within the row.
    const std::string* GetValue(std::string_view type, std::string_view index) const;
};

class MultiLanguageParameter {
  public:
    struct KeyValuesPair {
        std::string Key;
        std::vector<std::string> Values;  // in _Langues order

        static constexpr auto Fields() {
            return std::tuple{platform::Field("Key", &KeyValuesPair::Key),
                              platform::Field("Values", &KeyValuesPair::Values)};
        }
    };
    std::vector<VexloSystemLanguage> _Langues;
    std::vector<KeyValuesPair> _Table;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_Langues", &MultiLanguageParameter::_Langues),
                          platform::Field("_Table", &MultiLanguageParameter::_Table)};
    }

    // The first row with the key; an empty row when none has it.
    KeyValuesPair GetValues(std::string_view key) const;
    // The text of the player's current language in the first row with the key; "" for an empty key, a
    // missing row, or a language without a column (the argument is not consulted).
    std::string GetValue(VexloSystemLanguage language, std::string_view key) const;
    // The player's current language's column; -1 when the table has no column for it.
    int32_t GetLanguageIndex(VexloSystemLanguage language) const;
};

class MultiLanguageTextParameter {
  public:
    struct KeyTextValues {
        std::string Key;
        std::string Values;
        std::string Values2;

        static constexpr auto Fields() {
            return std::tuple{platform::Field("Key", &KeyTextValues::Key),
                              platform::Field("Values", &KeyTextValues::Values),
                              platform::Field("Values2", &KeyTextValues::Values2)};
        }
    };
    std::vector<KeyTextValues> _TableList;

    static constexpr auto Fields() {
        return std::tuple{platform::Field("_TableList", &MultiLanguageTextParameter::_TableList)};
    }

    std::string GetValue(std::string_view key) const;
    std::string GetSecondValue(std::string_view key) const;
};

// Replaces texts pair by pair: MultiLanguageTool::Transform(text, {"{a}", "1", "{b}", "2"}).
class MultiLanguageTool {
  public:
    // An odd number of elements writes an error line and gives the text unchanged.
    static std::string Transform(std::string str, const std::vector<std::string>& obj);
    // Replaces every occurrence of `from` (nothing for an empty one).
    static void ReplaceAll(std::string& text, std::string_view from, std::string_view to);
};

// The player's current language (the stored code, else the device's, else the stored country's); English
// while no system service runs.
VexloSystemLanguage CurrentPlayerLanguage();
