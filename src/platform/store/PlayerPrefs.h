// PlayerPrefs: the engine's preference facade over the PreferenceStore in the data folder
// ("PlayerPrefs.sqlite" in Application::persistentDataPath()). Changes are seen at once and written
// by Save() (and when the engine closes); a crash loses what was not saved. A failed save is logged
// and its changes stay pending.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace platform {

class PreferenceStore;

class PlayerPrefs {
  public:
    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static void SetString(std::string_view key, std::string_view value);
    static void SetInt(std::string_view key, int32_t value);
    static void SetFloat(std::string_view key, float value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    // The store in use (opened when needed).
    static PreferenceStore& Store();
};

}  // namespace platform
