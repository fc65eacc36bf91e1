// The account panels of the boot scene (the terms panel, the first-nickname panel, the own-account log-in,
// registration and recovery forms) and the lobby's settings menu (its settings page with the switches and
// account rows, the help page and the FAQ page), connected as the boot and the lobby expect.
#pragma once

namespace platform {
class SceneObject;
}

class Bootstraper;
class CheckVertivication;

namespace scenes {

inline constexpr const char* kBootAccountButton = "AccountButton";
inline constexpr const char* kBootRulePrivacyPolicy = "RulePrivacyPolicy";
inline constexpr const char* kBootFirstLogin = "FirstLogin";
inline constexpr const char* kBootLoginAccount = "LoginAccount";
inline constexpr const char* kBootRegisterAccount = "RegisterAccount";
inline constexpr const char* kBootForgetPassword = "ForgetPassword";
inline constexpr const char* kPhoneNumberItem = "SampleItem_Btn_border";
inline constexpr const char* kLobbySettingButton = "SettingButton";
inline constexpr const char* kFeatureMainUI = "FeatureMainUI";

// Under the boot driver's `root` the panels' working objects, under `canvas` their panels (hidden until
// the boot asks for them); the own-account button joins the log-in choice `choice`.
void BuildBootAccountPanels(platform::SceneObject& root, platform::SceneObject& canvas, platform::SceneObject& choice,
                            Bootstraper* boot, CheckVertivication* check);

// The settings button and the settings menu under the lobby's canvas, with the log-out and deletion
// services they call.
void BuildLobbySettings(platform::SceneObject& canvas);

}  // namespace scenes
