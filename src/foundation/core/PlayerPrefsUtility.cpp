/*
 * Stores texts in PlayerPrefs under keys made of uid and a data name, so that each uid has its own
 * entries. LoadDataString and Delete take the bare name and build the key through PlayerKey;
 * HasKey, Read, Write and Parse expect the finished key and add no prefix.
 */
#include "foundation/core/PlayerPrefsUtility.h"

#include "foundation/core/AnswerValue.h"
#include "platform/data/JsonText.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/text/Errors.h"
#include "platform/text/Numbers.h"

std::string PlayerPrefsUtility::LoadDataString(std::string_view dataName) {
    std::string key = PlayerKey(dataName);
    return HasKey(key) ? Read(key) : std::string();
}

void PlayerPrefsUtility::Delete(std::string_view dataName) {
    std::string key = PlayerKey(dataName);
    if (HasKey(key)) platform::PlayerPrefs::DeleteKey(key);
}

// Both separators count the same and empty parts are skipped, so "a:1,,b:2" gives a = 1 and b = 2,
// and an empty text gives an empty map. A repeated name adds up: "a:1,a:2" gives a = 3.
std::map<std::string, int64_t> PlayerPrefsUtility::GetDicLong(std::string_view from) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    // Runs one step past the end so that the last part is closed without a trailing separator.
    for (size_t i = 0; i <= from.size(); ++i) {
        if (i == from.size() || from[i] == ':' || from[i] == ',') {
            if (i > start) parts.push_back(from.substr(start, i - start));
            start = i + 1;
        }
    }
    // "a:1,b" leaves three parts, and the error names b.
    if (parts.size() % 2 != 0) {
        throw platform::FormatException("the name " + std::string(parts.back()) + " has no value");
    }
    std::map<std::string, int64_t> out;
    for (size_t i = 0; i < parts.size(); i += 2) {
        int64_t value = platform::ParseInt64(parts[i + 1]);
        auto [it, added] = out.emplace(std::string(parts[i]), value);
        // A name twice adds up; a sum beyond 64 bits keeps the first value rather than failing the whole record.
        if (!added) AnswerValue::Add(it->second, value, "a stored name's values");
    }
    return out;
}

std::string PlayerPrefsUtility::PlayerKey(std::string_view dataName) {
    return uid + std::string(dataName);
}

bool PlayerPrefsUtility::HasKey(const std::string& key) {
    return platform::PlayerPrefs::HasKey(key);
}

std::string PlayerPrefsUtility::Read(const std::string& key) {
    return platform::PlayerPrefs::GetString(key);
}

void PlayerPrefsUtility::Write(const std::string& key, std::string_view text) {
    platform::PlayerPrefs::SetString(key, text);
    platform::PlayerPrefs::Save();
}

bool PlayerPrefsUtility::Parse(const std::string& key, platform::Json& out) {
    if (platform::TryParseJson(Read(key), out)) return true;
    Debug::LogError("PlayerPrefsUtility: the stored value of " + key + " is not JSON");
    return false;
}

std::string PlayerPrefsUtility::Dump(const platform::Json& json) {
    return platform::DumpJson(json);
}
