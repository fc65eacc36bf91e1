// JackAdventureGamePlayer: plays back the series of one play answer round by round (inner reels and
// outer wheel, the pay results, free games and the train round), then the score step, and drives the
// two balance counters. It also holds the inner reel set.
//
// The other steps report through stop flags that the scene's bindings set (InnerStop, OuterMaryStop,
// CommonPayResultStop, PayResultStop, ScorePlayerStop). Every wait for a flag is bounded: a step that
// never reports (a broken round, a missing effect) is logged and the series goes on.
#pragma once

#include <cstdint>
#include <vector>

#include "events/boards/ticket_games/JackAdventureModel.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class DoubleCounter;
class JackAdventure_Reel;

class JackAdventureGamePlayer : public MonoSingleton<JackAdventureGamePlayer> {
  public:
    // ---- counters and times ----
    platform::Ref<DoubleCounter> _OnPlayerGold;
    platform::Ref<DoubleCounter> _OnPlayerTicket;  // diamonds, counted in double precision
    float _SpinToPayResultTimeDelay = 0.3f;
    float _PayResultToSpTimeDelay = 0.5f;
    float _MaryWinAudioTimeDelay = 0.2f;
    int32_t _MaryWinAudioTimes = 3;
    float _FreeSpinAddTimeDelay = 0.5f;
    float _ToWinSpObjTimeDelay = 0.5f;
    float _ToDataTimeDelay = 0.5f;
    float _AutoSpinTimeDelay = 1.0f;
    // the longest wait for one step's stop flag
    float _StepLimit = 60.0f;

    // ---- events ----
    Event<> _OnAwake, _OnStart, _OnJackReset, _OnMarySpWinAudio, _OnPayResultStop, _OnScorePlayerBefore, _OnStop,
        _OnGameReset, _OnAutoStop, _OnNormalStop;
    IntEvent _OnSpin;
    IntBoolEvent _OnMarySpin;
    IntEvent _OnMarySpWin;
    IntEvent _OnFreeSpinPlayAdd;
    IntEvent _OnScorePlayer;
    DoubleEvent _OnPlayerGoldEvent;
    DoubleEvent _OnPlayerTicketEvent;

    // ---- stop flags ----
    bool _isInnerStop = false, _isCommonResultStop = false, _isOuterMaryStop = false, _isPayResultStop = false,
         _isScorePlayer = false;
    int32_t _FreeSpinTotalTimes = 0;

    // ---- the reel set ----
    std::vector<JackRank> _InitialRank;
    std::vector<platform::Ref<JackAdventure_Reel>> _JackAdventure_Reel;

    // ---- the sequence ----
    void Play();
    void StopCoro();
    void GameReset() { _OnGameReset.Invoke(); }
    void SetPlayerCredit(float delayTime);
    void SkipScorePlayer();
    void InnerStop() { _isInnerStop = true; }
    void CommonPayResultStop() { _isCommonResultStop = true; }
    void OuterMaryStop() { _isOuterMaryStop = true; }
    void PayResultStop() { _isPayResultStop = true; }
    void ScorePlayerStop() { _isScorePlayer = true; }
    bool Running() const { return _running; }

    // ---- reels ----
    void SlotInitialize();
    void SetTopSymbol();

  protected:
    void Start() override;

  private:
    platform::Routine Sequence();
    platform::Routine FreeGameAward(int32_t round);
    platform::Routine WinAudio();
    platform::Routine WaitFlag(bool* flag, const char* step);
    platform::Coroutine _sequence;
    bool _running = false;
};
