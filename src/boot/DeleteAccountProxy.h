// Account deletion: DeleteAccountProxy sends the deletion, remembers on the device when it happened and
// restarts the app at the boot scene; DeleteAccountManager is the deletion panel's controller with its
// guard of one deletion per 30 days on a device.
#pragma once

#include <cstdint>
#include <tuple>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"

class RpcRequester;

// Stored device-wide (without the uid prefix) under "DeleteAccountData".
class DeleteAccountData {
  public:
    int64_t lastTimeStamp = 0;  // Unix seconds (UTC) of the last successful deletion; 0 when none

    static constexpr auto Fields() {
        return std::tuple{platform::Field("lastTimeStamp", &DeleteAccountData::lastTimeStamp)};
    }
};

class DeleteAccountProxy : public MonoSingleton<DeleteAccountProxy> {
  public:
    static constexpr const char* kDeletePath = "/api/auth/delete";
    static constexpr const char* kDataName = "DeleteAccountData";

    // ---- fields ----
    DeleteAccountData _DeleteAccountData;
    int32_t CDDayTimes = 2592000;  // the cool-down between deletions, in seconds (30 days)
    platform::Ref<RpcRequester> _RpcRequester;
    Event<> _OnDeleteAccountEvent;  // after a successful deletion

    int64_t lastTimeStamp() const { return _DeleteAccountData.lastTimeStamp; }
    void lastTimeStamp(int64_t value) { _DeleteAccountData.lastTimeStamp = value; }

    // ---- operations ----
    // Whether the cool-down since the last deletion on this device (if any) has passed.
    bool CanDelete() const;
    void SendDeleteAccount();
    void LoadDeleteData();
    void SaveDeleteData();
    // Applies a deletion answer: only the code "200" counts.
    void OnDeleteAnswer(const platform::Json& answer);

  protected:
    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;
};

class DeleteAccountManager : public platform::Component {
  public:
    // ---- fields ----
    Event<> _OnShowUIEvent;
    Event<> _OnCloseUIEvent;
    Event<> _OnClickDelEvent;
    IntEvent _OnCountDownTimerEvent;
    int32_t _delCountDownSec = 0;  // seconds the count-down shows before the delete button acts

    // ---- operations called by the scene ----
    void Initialize();
    void ShowUI() { _OnShowUIEvent.Invoke(); }
    void CloseUI() { _OnCloseUIEvent.Invoke(); }
    void OnClickDel() { _OnClickDelEvent.Invoke(); }
};
