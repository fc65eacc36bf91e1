// SettingPanelUIControl: the older settings panel beside the language choice: the player's id, the music
// and notification switches (each a knob that slides; a tap while it slides is ignored), the social
// link state, and buttons that open the store page, the operator's social pages and the terms of service.
// Addresses are opened only when they are http or https.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class RpcRequester;
class WebAddressPathParameter;
namespace platform {
class Transform;
}

class SettingPanelUIControl : public platform::Component {
  public:
    static constexpr const char* kSwitchNotificationPath = "setting.switchNotification";

    // ---- fields ----
    platform::Ref<RpcRequester> _RpcRequester;
    std::shared_ptr<WebAddressPathParameter> _WebAddressPathParameter;
    platform::Ref<platform::Transform> AudioButton;
    platform::Ref<platform::Transform> NotificationButton;
    float AudioSwitchDuration = 0.2f;
    float NotificationDuration = 0.2f;
    bool OnAudioButtonMoving = false;
    bool OnNotificationButtonMoving = false;
    Event<> _OpenSettingPanel, _CloseSettingPanel, _OpenAudio, _CloseAudio, _AudioResult, _OpenNotification,
        _CloseNotification, _NotificationResult, _OpenMultiLanguageChoose, _IsConnectFB, _NotConnectFB,
        _OpenDisConnectComfirm;
    StringEvent _OpenTermsofServices, _PlayerUID, _OpenConnectComfirm;

    // ---- the panel ----
    void OpenSettingPanel();
    void CloseSettingPanel() { _CloseSettingPanel.Invoke(); }
    void ClickRateNow() { OpenAddress("StorePage"); }
    void OpenFaceBookMessager() { OpenAddress("FacebookMessager"); }
    void OpenFaceBookFanPage() { OpenAddress("FacebookFanPage"); }
    void OpenTermsofServices();
    void ConnectFBOrNot(const std::string& key);
    void ReStartGame();

    // ---- switches ----
    void NotificationButtonState(int32_t Switch);
    void SwitchNotificationButton();
    void switchNotificationAPI(const std::string& Status);
    void NotificationButtonPlace(float EndPlace);
    void AudioButtonState(int32_t Switch);
    void SwitchAudioButton();
    void AudioButtonPlace(float EndPlace);

  private:
    // The production address of the row; "" without a row or for an address that is not http(s).
    std::string ProductionAddress(const std::string& key) const;
    void OpenAddress(const std::string& key);
    platform::Routine Slide(platform::Ref<platform::Transform> knob, float EndPlace, float duration, bool* moving);
};
