// The settings page of the settings menu and its small rows: the four switches (music, sound, vibration,
// chat preview), cache clearing and the sign-out row. Each row's operations are called by the scene's
// buttons; its events drive the row's widgets.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class FeatureMainUI_Setting : public platform::Component {
  public:
    Event<> _OpenPanel;
    Event<> _ClosePanel;
    StringEvent _SetUID;
    StringEvent _OnSetSelectLanguage;

    void OpenPanel();
    void SetPlayerUID();
    void ClosePanel() { _ClosePanel.Invoke(); }
};

// Shows a switch state: 1 the on event, 0 the off event, any other value nothing.
void ShowSwitchState(int32_t state, Event<>& on, Event<>& off);

class FeatureMainUI_Setting_Music : public platform::Component {
  public:
    Event<> AudioMusicOn;
    Event<> AudioMusicOff;

    void CheckAudioButtonState();
    void AudioButtonState(int32_t Switch) { ShowSwitchState(Switch, AudioMusicOn, AudioMusicOff); }
    void SwitchAudioButton(int32_t value);
};

class FeatureMainUI_Setting_Sound : public platform::Component {
  public:
    Event<> AudioMusicOn;
    Event<> AudioMusicOff;

    void CheckAudioButtonState();
    void AudioButtonState(int32_t Switch) { ShowSwitchState(Switch, AudioMusicOn, AudioMusicOff); }
    void SwitchAudioButton(int32_t value);
};

// The vibration switch.
class FeatureMainUI_Setting_Shock : public platform::Component {
  public:
    Event<> ShockOn;
    Event<> ShockOff;

    void CheckButtonState();
    void ButtonState(int32_t Switch) { ShowSwitchState(Switch, ShockOn, ShockOff); }
    void SwitcButton(int32_t value);
};

class FeatureMainUI_Setting_ChatPreview : public platform::Component {
  public:
    Event<> ShockOn;
    Event<> ShockOff;

    void CheckButtonState();
    void ButtonState(int32_t Switch) { ShowSwitchState(Switch, ShockOn, ShockOff); }
    void SwitcButton(int32_t value);
};

class FeatureMainUISettingClearCache : public platform::Component {
  public:
    Event<> _OnSuccessEvent;
    Event<> _OnFailedEvent;

    void ClearCatch();
    void ShowPrompt(const std::string& key);
};

// The sign-out row: asks for confirmation, then signs out. Hidden in free-game and bonus-game scenes.
class FeatureMainUI_Setting_SignOut : public platform::Component {
  public:
    Event<> OpenPanel;
    Event<> ClosePanel;
    Event<> SignOutRpc;

    void SignOut() { OpenPanel.Invoke(); }
    void SignOutOK() { SignOutRpc.Invoke(); }
    void SignOutCancel() { ClosePanel.Invoke(); }

  protected:
    void OnEnable() override;
};
