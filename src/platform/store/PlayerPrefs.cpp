#include "platform/store/PlayerPrefs.h"

#include "platform/store/PreferenceStore.h"
#include "platform/store/StoreHolder.h"

namespace platform {
namespace {

constexpr char kPlayerPrefsFileName[] = "PlayerPrefs.sqlite";
using PlayerPrefsHolder = store_detail::StoreHolder<PreferenceStore, kPlayerPrefsFileName>;

}  // namespace

PreferenceStore& PlayerPrefs::Store() {
    return PlayerPrefsHolder::Current().Get();
}

bool PlayerPrefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    return Store().GetString(key, defaultValue);
}
int32_t PlayerPrefs::GetInt(std::string_view key, int32_t defaultValue) {
    return Store().GetInt(key, defaultValue);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(key, value);
}
void PlayerPrefs::SetInt(std::string_view key, int32_t value) {
    Store().SetInt(key, value);
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    Store().DeleteAll();
}

void PlayerPrefs::Save() {
    try {
        Store().Save();
    } catch (const StoreError& e) {
        Log::Error(e.what());
    }
}

}  // namespace platform
