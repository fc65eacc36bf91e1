/*
 * Feeds the settings page from the shared proxies and raises scene events for what it finds. The
 * switch classes share one path: a check reads the stored value and shows it, while a switch
 * stores the new value first and then shows it. Without the shared proxy, both do nothing. The
 * remaining classes handle the cache and the sign-out entry.
 */
#include "boot/FeatureMainUI_Setting.h"

#include "boot/AccountPanelSupport.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/state/SystemProxy.h"
#include "platform/assets/BundleCache.h"
#include "platform/core/SceneObject.h"

namespace {

// Null when the proxy does not exist, so callers test the result instead of calling Instance
// directly.
SharedInformationProxy* SettingShared() {
    return SharedInformationProxy::IsExist() ? SharedInformationProxy::Instance() : nullptr;
}

}  // namespace

void FeatureMainUI_Setting::OpenPanel() {
    std::string key;
    // The key stays empty if there is no system proxy or the language has no server key, and the
    // event is still raised. It goes out before the panel opens.
    if (SystemProxy::IsExist())
        key = MultilanguageManager::GetLanguageServerKey(SystemProxy::Instance()->Language()).value_or("");
    _OnSetSelectLanguage.Invoke(key);
    _OpenPanel.Invoke();
    SetPlayerUID();
}

void FeatureMainUI_Setting::SetPlayerUID() {
    PlayerProxy* player = account_panels::Player();
    // Without a player an empty text is sent, which replaces a UID shown earlier.
    _SetUID.Invoke(player ? player->Id() : std::string());
}

void ShowSwitchState(int32_t state, Event<>& on, Event<>& off) {
    // Only 1 and 0 raise an event; other values leave both looks unchanged.
    if (state == 1) {
        on.Invoke();
    } else if (state == 0) {
        off.Invoke();
    }
}

void FeatureMainUI_Setting_Music::CheckAudioButtonState() {
    if (SharedInformationProxy* shared = SettingShared()) AudioButtonState(shared->IsMusic());
}

void FeatureMainUI_Setting_Music::SwitchAudioButton(int32_t value) {
    SharedInformationProxy* shared = SettingShared();
    if (!shared) return;
    shared->IsMusic(value);
    // Read back from the proxy instead of using the argument, so the button shows what was
    // actually stored.
    AudioButtonState(shared->IsMusic());
}

void FeatureMainUI_Setting_Sound::CheckAudioButtonState() {
    if (SharedInformationProxy* shared = SettingShared()) AudioButtonState(shared->IsSound());
}

void FeatureMainUI_Setting_Sound::SwitchAudioButton(int32_t value) {
    SharedInformationProxy* shared = SettingShared();
    if (!shared) return;
    shared->IsSound(value);
    AudioButtonState(shared->IsSound());
}

void FeatureMainUI_Setting_Shock::CheckButtonState() {
    if (SharedInformationProxy* shared = SettingShared()) ButtonState(shared->IsShock());
}

void FeatureMainUI_Setting_Shock::SwitcButton(int32_t value) {
    SharedInformationProxy* shared = SettingShared();
    if (!shared) return;
    shared->IsShock(value);
    ButtonState(shared->IsShock());
}

void FeatureMainUI_Setting_ChatPreview::CheckButtonState() {
    if (SharedInformationProxy* shared = SettingShared()) ButtonState(shared->IsShowChatPreview());
}

void FeatureMainUI_Setting_ChatPreview::SwitcButton(int32_t value) {
    SharedInformationProxy* shared = SettingShared();
    if (!shared) return;
    shared->IsShowChatPreview(value);
    ButtonState(shared->IsShowChatPreview());
}

void FeatureMainUISettingClearCache::ClearCatch() {
    if (platform::Caching::ClearCache()) {
        _OnSuccessEvent.Invoke();
    } else {
        _OnFailedEvent.Invoke();
    }
}

void FeatureMainUISettingClearCache::ShowPrompt(const std::string& key) {
    // The argument is a text key, translated before it is shown.
    account_panels::Prompt(account_panels::Text(key));
}

void FeatureMainUI_Setting_SignOut::OnEnable() {
    // Runs at each enabling, so the entry turns itself off again whenever it is enabled in a bonus
    // scene.
    if (account_panels::InBonusScene()) sceneObject()->SetActive(false);
}
