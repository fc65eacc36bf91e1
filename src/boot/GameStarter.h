// GameStarter: prepares the app when a scene after the boot scene is created (frame rate 60, no
// multi-touch, unreferenced assets released, ...) and announces that the scene may start. `Online` first
// asks the server for the player's profile ("/api/me/profile" on the device state's requester), spreads
// the answer over the player state and then raises _OnStart; `Single` raises it at once. Everything a
// scene does on start is bound to the starter's three events in the scene's data.
//
// While a spin runs, the profile overwrites neither the balances, the level nor the machine record: only
// premium state (and in a main-game scene the tutorial progress) follow the server. A profile request
// that the busy requester refuses is sent again once it is free; a failed one leaves the scene unstarted
// (the request layer shows its own dialogs or the error scene).
#pragma once

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

enum class GamePlayType { Online = 0, Single = 1 };

class GameStarter : public platform::Component {
  public:
    static constexpr const char* kProfilePath = "/api/me/profile";

    // ---- fields ----
    GamePlayType _GamePlayType = GamePlayType::Single;
    bool _isVertical = false;  // the orientation the scene wants: portrait when true
    Event<> _Awake;            // the creation steps are done
    Event<> _OnStart;          // the scene's start
    Event<> _OnDestroy;

    bool IsVertical() const { return _isVertical; }
    void IsVertical(bool v) { _isVertical = v; }

    // ---- operations ----
    void GameStart() { _OnStart.Invoke(); }
    // The profile request of the start.
    void GetUserDataByStart();
    // A balance refresh from the profile, for scenes to bind to their own events.
    void GetUserData();
    // The steps of the profile answer; each takes the whole decoded answer.
    void SetPlayerData(const platform::Json& answer);
    void SetPlayPremium(const platform::Json& answer);
    void SetPlayNewbie(const platform::Json& answer);
    void _checkAlert(const platform::Json& answer);
    // The start's answer: how much of it applies, then _OnStart and the count-down alert.
    void OnStartProfile(const platform::Json& answer);

    // A spin is being presented, so the profile must not overwrite what the spin will set.
    static bool IsSpinRunning();

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    // Sends the profile request, again each frame while the shared requester is busy or refuses it.
    platform::Routine SendProfile(bool atStart);
};
