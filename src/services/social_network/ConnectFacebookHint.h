// ConnectFacebookHint: the panel that reminds a player whose account is not connected to the social
// network to connect it. Four reminder views, each opened by its own trigger: the buy-Kelvo reminder,
// the one on arriving in the lobby from the boot scene, the one when chips run out and the one at a
// large credit. The boot-to-lobby and large-balance reminders can be silenced for some hours. The panel
// queues itself through the scene's PanelOrderManager, so it never opens over another queued panel; its
// connect button raises FacebookLogin, which the scene binds to the social log-in.
//
// Silences are measured in UTC seconds, so a change of the device's zone or of daylight saving neither
// shortens nor lengthens them.
#pragma once

#include <cstdint>
#include <string>
#include <tuple>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/PanelProxy.h"
#include "platform/core/Object.h"
#include "platform/data/Record.h"

namespace platform {
class SceneObject;
}

class ConnectFacebookHint : public PanelProxy {
  public:
    // The stored record, one per player ("<uid>ConnectFacebookData").
    struct ConnectFacebookData {
        bool _isBootToLobbyHint = false;
        int64_t _BootToLobbyHintTimeStamp = 0;
        int64_t _TooMuchHintTimeStamp = 0;
        bool _PlayerPressDontHintTooMuch = false;
        bool _PlayerPressDontHintBootToLobby = false;

        static constexpr auto Fields() {
            using D = ConnectFacebookData;
            return std::tuple{platform::Field("_isBootToLobbyHint", &D::_isBootToLobbyHint),
                              platform::Field("_BootToLobbyHintTimeStamp", &D::_BootToLobbyHintTimeStamp),
                              platform::Field("_TooMuchHintTimeStamp", &D::_TooMuchHintTimeStamp),
                              platform::Field("_PlayerPressDontHintTooMuch", &D::_PlayerPressDontHintTooMuch),
                              platform::Field("_PlayerPressDontHintBootToLobby", &D::_PlayerPressDontHintBootToLobby)};
        }
    };
    static constexpr const char* kDataName = "ConnectFacebookData";

    // ---- scene data ----
    platform::Ref<platform::SceneObject> BuyKelvoHint;       // index 0
    platform::Ref<platform::SceneObject> BootToLobbyHint;    // index 1
    platform::Ref<platform::SceneObject> NotEnoughChipHint;  // index 2
    platform::Ref<platform::SceneObject> TooMuchHint;        // index 3
    double BootToLobbyHintHoursLimit = 24;
    double TooMuchHintHoursLimit = 24;
    double ChipLimit = 100000;
    IntEvent _SetGetFBChip;
    Event<> FacebookLogin;

    // ---- state ----
    int32_t openIndex = -1;
    bool _isBuyKelvoHint = false;
    ConnectFacebookData _data;

    // ---- the record's properties ----
    bool isBootToLobbyHint() const { return _data._isBootToLobbyHint; }
    void isBootToLobbyHint(bool v) { _data._isBootToLobbyHint = v; }
    int64_t BootToLobbyHintTimeStamp() const { return _data._BootToLobbyHintTimeStamp; }
    void BootToLobbyHintTimeStamp(int64_t v) { _data._BootToLobbyHintTimeStamp = v; }
    int64_t TooMuchHintTimeStamp() const { return _data._TooMuchHintTimeStamp; }
    void TooMuchHintTimeStamp(int64_t v) { _data._TooMuchHintTimeStamp = v; }
    bool PlayerPressDontHintTooMuch() const { return _data._PlayerPressDontHintTooMuch; }
    void PlayerPressDontHintTooMuch(bool v) { _data._PlayerPressDontHintTooMuch = v; }
    bool PlayerPressDontHintBootToLobby() const { return _data._PlayerPressDontHintBootToLobby; }
    void PlayerPressDontHintBootToLobby(bool v) { _data._PlayerPressDontHintBootToLobby = v; }
    bool isBuyKelvoHint() const { return _isBuyKelvoHint; }
    void isBuyKelvoHint(bool v) { _isBuyKelvoHint = v; }

    // ---- the record ----
    void _LoadData();
    void _SaveData();

    // ---- the triggers ----
    void ShowLobbyFacebookHint();
    void ShowBootToLobbyHint();
    void ShowTooMuchHint();
    void ShowBuyKelvoHint();
    void ShowNotEnoughChipHint();

    // ---- the panel ----
    void OpenFaceBookHintIndex();
    void CloseAllFacebookHint();
    void ClickFacebookLogin();
    void SetGetFBChip(int32_t chips) { _SetGetFBChip.Invoke(chips); }
    // Whether `limit` hours have passed since `old` (Unix seconds), both read in UTC; exactly `limit` counts.
    static bool isTimeStampMatchShow(int64_t old, double limit);

  protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

  private:
    static bool IsConnected();
    void Queue(int32_t index);
};
