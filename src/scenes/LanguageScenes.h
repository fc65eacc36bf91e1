// The language choice and the localized parts of the screens: the settings page's language button and
// the language panel, the older settings panel's push switch, the menu captions taken from the text
// table, the boot screen's version label (and in tester builds the server and bundle chooser), the
// loading screens' tip and saying, and the older bundle pipeline that attaches the lobby's banner scene.
#pragma once

#include <string>
#include <vector>

class Bootstraper;
class FeatureMainUI_Setting;
namespace platform {
class SceneObject;
}

namespace scenes {

inline constexpr const char* kSelectLanguagePanel = "SelectLanguagePanel";
inline constexpr const char* kSelectLanguageLayoutRoot = "LayoutRoot";
inline constexpr const char* kSettingsLanguageButton = "LanguageButton";
inline constexpr const char* kSettingsNotificationButton = "Notification";
inline constexpr const char* kBootAppVersion = "AppVersion";
inline constexpr const char* kBootQuitButton = "QuitButton";
inline constexpr const char* kLobbyBannerBundle = "lobby_banner";
inline constexpr const char* kLobbyBannerScene = "LobbyBanner";
// The manifest bundle of the older bundle pipeline's folder.
inline constexpr const char* kOldBundleManifest = "assetbundles";

// A caption that the text table gives: the button's (or label's) text takes the text of `key` once the
// table is there.
void FetchCaption(platform::SceneObject& object, const std::string& key);
// The text of `key` in the player's language with its named placeholders filled from `args` in order, or
// `fallback` while the table has none for it (not loaded yet).
std::string CaptionOr(const std::string& key, const std::string& fallback, const std::vector<std::string>& args = {});

// The settings page's language button and notification switch, and the lobby's language panel.
void BuildLobbyLanguageChoice(platform::SceneObject& canvas, platform::SceneObject& settingPage,
                              FeatureMainUI_Setting& setting);
// The lobby's scene attach service on the older bundle pipeline, with its loaders and size control.
void BuildLobbyScenesAttach();
// "BootCanvas/AppVersion", and in tester builds the chooser panels.
void BuildBootLanguageParts(platform::SceneObject& canvas, Bootstraper& boot);
// The tip and the saying of the loading screens.
void BuildLoadingTexts(platform::SceneObject& normal, platform::SceneObject& game);
void RegisterLanguageScenes();

}  // namespace scenes
