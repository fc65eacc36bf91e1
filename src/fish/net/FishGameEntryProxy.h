// FishGameEntryProxy: logs the player into the seat of the table scene over the socket channel
// ("seat_entry"), leaves it ("seat_exit"), and looks after the app's absences: a short one fast-forwards
// the fish paths, one of `_needReloadTime` or longer reloads the table.
//
// Its operations are bound in the table scene to the socket's connect answer and to the received seat
// events. In the platform build the table and seat come from the table entry answer; development builds
// (tester builds only) log in by hand and ask for a seat with "get_seat".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fish/net/FishMachineRecords.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

namespace platform {
class SceneObject;
}

class FishGameEntryProxy : public platform::Component {
  public:
    enum class LoginState : int32_t { StateStart = 0, StateWait = 1, StateGetSeat = 2, StateReady = 3 };

    // ---- scene data and state ----
    float _needReloadTime = 10.0f;   // absences this long or longer reload the table
    float _checkFocusFalseTime = 0;  // real time since start-up when the app lost focus
    float _checkProcessRunTime = 0;  // game time when the app lost focus
    std::vector<platform::Ref<platform::SceneObject>> _NoReconnectPanelCheckList;
    Event<> _OnGameLogin;
    Event<> _OnGameStart;
    Event<> _OnBarrierUpdate;
    FloatEvent _OnRefreshFishGroupDirector;
    Event<> _OnFishGameReloadScene;
    IntEvent _OnFishChangeSeatByJoin;
    IntEvent _OnFishChangeSeatByHold;
    StringEvent _OnSeatEntryError;
    LoginState _state = LoginState::StateStart;
    platform::Coroutine _ConnectCoroutine;
    bool _isConnect = false;
    bool _isLogin = false;
    bool _isGetSeat = false;
    int32_t _inputSeatNumber = -1;

    // The shared seat log-in record, made on first use and kept for the whole run.
    static FishMachinePlayerData& PlayerData();

    // ---- properties ----
    void IsConnect(bool value) { _isConnect = value; }
    bool IsConnect() const { return _isConnect; }
    void IsLogin(bool value) { _isLogin = value; }
    bool IsLogin() const { return _isLogin; }
    LoginState State() const { return _state; }

    // ---- log-in ----
    void GlixGameInit();
    void StartConnect();
    void ReConnect();
#ifdef GLIX_TESTER_TOOLS
    void EntryGetSeat();
    void GetSeatResult(const platform::Json& resultDic);
#endif
    void LoginInit() {
        LoginInit(_inputSeatNumber);
    }
    void LoginInit(int32_t seatNumber);
    void ReadyLogin() {}
    void Exit();
    void StateReady() {
        _state = LoginState::StateReady;
    }
    void EntrySuccess() {
        _OnBarrierUpdate.Invoke();
    }
    void ReceivedSeatEntryError(const platform::Json& backDic);
    void OnFishChangeSeatByJoin(int32_t seatNumber) {
        _OnFishChangeSeatByJoin.Invoke(seatNumber);
    }
    void OnFishChangeSeatByHold(int32_t seatNumber, const std::string& uid);

    // ---- leaving and reloading ----
    void ReEntryGame();
    void ReEntrtGameWithAccount();
    void FishGameReloadScene();
    void FishGameReload() {
        ReEntryGame();
        FishGameReloadScene();
    }

  protected:
    void Start() override;
    void OnApplicationFocus(bool focused) override;

  private:
    bool IsPlatformBuild() const;
    // A development build that has no table, nickname or seat to log in with yet.
    bool NeedsHandLogin() const;
    platform::Routine StartRoutine();
    platform::Routine ConnectRoutine();
    platform::Routine ReConnectRoutine();
    platform::Coroutine _reconnectCoroutine;
};
