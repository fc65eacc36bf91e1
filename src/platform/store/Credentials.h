// Credentials: the protected credential facade over the CredentialStore in the data folder
// ("Credentials.sqlite" in Application::persistentDataPath(), mode 0600). It holds the tokens and the
// own-account password, which never go to the preference store or a log. Same life as PlayerPrefs:
// changes are seen at once and written by Save() and when the engine closes.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class CredentialStore;

class Credentials {
  public:
    static bool HasKey(std::string_view key);
    static std::string GetString(std::string_view key, std::string_view defaultValue = "");
    static void SetString(std::string_view key, std::string_view value);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static void Save();

    static CredentialStore& Store();
};

}  // namespace platform
