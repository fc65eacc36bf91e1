/*
 * Drives the settings panel: it reads the state kept in the proxies and answers with events. The
 * two switches work alike: a tap flips a stored 0 or 1 and raises a result event, while a separate
 * call slides the knob and sets a flag that blocks taps until it arrives. The notification switch
 * also sends its new value to the server; the audio switch does not. Web addresses come from a
 * table and must be http or https to be used.
 */
#include "content/SettingPanelUIControl.h"

#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/state/SystemProxy.h"
#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "net/http/RpcServices.h"
#include "net/http/WebAddressPathParameter.h"
#include "platform/app/Application.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/text/Uri.h"

// ---- the panel ----

void SettingPanelUIControl::OpenSettingPanel() {
    _OpenMultiLanguageChoose.Invoke();
    _OpenSettingPanel.Invoke();
    // The panel has been opened by now, so without a player only the id and the link state are
    // missing.
    if (!PlayerProxy::IsExist()) return;
    _PlayerUID.Invoke(PlayerProxy::Instance()->Id());
    const int32_t link = PlayerProxy::Instance()->class1();
    // 0 is not linked and 1 is linked; another value raises neither event.
    if (link == 0) _NotConnectFB.Invoke();
    if (link == 1) _IsConnectFB.Invoke();
}

// Returns an empty string for a missing row, an empty address or one that is not a web address,
// and the callers then open nothing. Only the last case is logged.
std::string SettingPanelUIControl::ProductionAddress(const std::string& key) const {
    const ::Address* row = _WebAddressPathParameter ? _WebAddressPathParameter->Find(key) : nullptr;
    if (!row || row->ProductionAndroid.empty()) return {};
    if (!platform::Application::IsWebAddress(row->ProductionAndroid)) {
        Debug::LogErrorFormat("[LOG ERROR] The address of {0} is not http or https; it is not opened", key);
        return {};
    }
    return row->ProductionAndroid;
}

void SettingPanelUIControl::OpenAddress(const std::string& key) {
    std::string address = ProductionAddress(key);
    if (!address.empty()) platform::Application::OpenURL(std::move(address));
}

void SettingPanelUIControl::OpenTermsofServices() {
    const std::string address = ProductionAddress("TermsofServices");
    if (address.empty()) return;
    const std::string code = SystemProxy::IsExist() ? SystemProxy::Instance()->LanguageCode() : std::string();
    // The language is joined with "&", so the address in the table must already carry a query: one
    // ending in "?id=1" becomes "?id=1&lang=tw". Escaping keeps special characters in the code
    // from breaking the query.
    _OpenTermsofServices.Invoke(address + "&lang=" + platform::Uri::EscapeDataString(code));
}

void SettingPanelUIControl::ConnectFBOrNot(const std::string& key) {
    // The -1 for a missing player matches neither case, so no dialog opens.
    const int32_t link = PlayerProxy::IsExist() ? PlayerProxy::Instance()->class1() : -1;
    if (link == 0) _OpenConnectComfirm.Invoke(key);
    if (link == 1) _OpenDisConnectComfirm.Invoke();
}

void SettingPanelUIControl::ReStartGame() {
    rpc_services::RestartAtBoot();
}

// ---- switches ----

void SettingPanelUIControl::NotificationButtonState(int32_t Switch) {
    if (Switch == 1) _OpenNotification.Invoke();
    if (Switch == 0) _CloseNotification.Invoke();
}

void SettingPanelUIControl::SwitchNotificationButton() {
    if (OnNotificationButtonMoving || !PlayerProxy::IsExist()) return;
    PlayerProxy* player = PlayerProxy::Instance();
    // The setting changes at once and stays changed when the request fails.
    if (player->isPush() == 0) {
        player->isPush(1);
        switchNotificationAPI("1");
    } else if (player->isPush() == 1) {
        player->isPush(0);
        switchNotificationAPI("0");
    } else {
        // A stored value other than 0 or 1 is left alone: no request goes out and no result event
        // is raised.
        return;
    }
    _NotificationResult.Invoke();
}

void SettingPanelUIControl::switchNotificationAPI(const std::string& Status) {
    // Without a requester nothing is sent, although the caller has already changed the local
    // setting.
    if (!_RpcRequester) return;
    _RpcRequester->Request(
        kSwitchNotificationPath, platform::Json{{"isPush", Status}}, [](const platform::Json&) {},
        [](const ErrorInfo& error) { Debug::LogFormat("Code: {0} Message{1}", error.Code, error.Message); });
}

void SettingPanelUIControl::NotificationButtonPlace(float EndPlace) {
    // The pointer to the flag lets one routine serve both knobs. It points into this component, so
    // it is valid only while the component lives.
    StartCoroutine(Slide(NotificationButton, EndPlace, NotificationDuration, &OnNotificationButtonMoving));
}

void SettingPanelUIControl::AudioButtonState(int32_t Switch) {
    if (Switch == 1) _OpenAudio.Invoke();
    if (Switch == 0) _CloseAudio.Invoke();
}

void SettingPanelUIControl::SwitchAudioButton() {
    if (OnAudioButtonMoving || !SharedInformationProxy::IsExist()) return;
    SharedInformationProxy* shared = SharedInformationProxy::Instance();
    if (shared->IsMusic() == 0) {
        shared->IsMusic(1);
    } else if (shared->IsMusic() == 1) {
        shared->IsMusic(0);
    } else {
        return;
    }
    _AudioResult.Invoke();
}

void SettingPanelUIControl::AudioButtonPlace(float EndPlace) {
    StartCoroutine(Slide(AudioButton, EndPlace, AudioSwitchDuration, &OnAudioButtonMoving));
}

platform::Routine SettingPanelUIControl::Slide(platform::Ref<platform::Transform> knob, float EndPlace, float duration,
                                               bool* moving) {
    // Leaves before the flag is set, so a missing knob does not block the switch.
    if (!knob) co_return;
    *moving = true;
    platform::Vector3 position = knob->localPosition();
    const float start = position.x;
    // A knob already in place, or a duration of 0, skips the animation and goes straight to the
    // end position; this also keeps the division below from dividing by 0.
    if (EndPlace != start && duration > 0.0f) {
        float elapsed = 0.0f;
        // The knob is tested again on each round, because it may be destroyed while the routine
        // waits for the next frame.
        while (elapsed < duration && knob) {
            // Read anew each frame, so that only x is driven and changes made to y or z meanwhile
            // are kept.
            position = knob->localPosition();
            // From -20 to 20 in 0.2 seconds, after 0.05 seconds: -20 + 0.25 * 40 = -10.
            position.x = start + (elapsed / duration) * (EndPlace - start);
            knob->setLocalPosition(position);
            elapsed += platform::Time::deltaTime();
            co_await platform::NextFrame{};
        }
    }
    // Frame times rarely add up to the exact duration, so the end position is set outright. The
    // flag is cleared after this even if the knob is gone, which lets the switch take taps again.
    if (knob) {
        position = knob->localPosition();
        position.x = EndPlace;
        knob->setLocalPosition(position);
    }
    *moving = false;
}
