// The classic free-game run. FreeGameController moves the free games a result has won into the game
// state's counters (GameProxy.FreeGameTotalCount, FreeGameCurrentCount), asks for the next free spin
// (_OnSpin) while games are left and reports the run's end (_OnFinish). FreeGameScorePlayer is the free
// spin's score step: it settles the spin's win (the server's figure on a server result), and when the
// client's sum differs it stops auto spin and alerts ("00-01-1001"); the settled win joins the main
// game's result, which collects the run. JackpotPlayer shows a spin's jackpot symbols and credits the
// game's jackpot (four symbols) or the platform's (five); other counts credit nothing.
//
//   controller->Initialize();   // the main result that won the run: its games, then the first _OnSpin
//   controller->Play(r);        // after each free spin: its games won again, the next _OnSpin or _OnFinish
#pragma once

#include <cstdint>
#include <memory>

#include "classic_slot/core/SlotsResponse.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "lobby/Jackpot.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class Text;
class Transform;
}  // namespace platform

namespace Classic {

class FreeGameController : public platform::Component {
  public:
    float _AddTimesDuration = 0;
    platform::Ref<platform::Text> _chipPoolFrameText;
    FloatEvent _OnAddTimes;
    SlotsResponseEvent _OnSpin, _OnFinish;
    int32_t _PlayTime = 0;

    // The free games of the response's free-game entries (line ones, then scatter ones), which leave
    // their lists so that they count once; bonus entries stay.
    static int32_t GetFreeGameTimes(SlotsResponse& response);
    void Initialize();
    void Play(std::shared_ptr<SlotsResponse> response);
    void Next();
    // A run of 10 free games on the main result.
    void FreeSpin10();
    bool Running() const { return _Coroutine.isRunning(); }

  private:
    void Run(std::shared_ptr<SlotsResponse> response);
    platform::Routine Routine(std::shared_ptr<SlotsResponse> response);
    platform::Coroutine _Coroutine;
};

class FreeGameScorePlayer : public platform::Component {
  public:
    DoubleEvent _OnPlay;
    SlotsResponseEvent _OnStop, _OnPass;

    void Play(std::shared_ptr<SlotsResponse> response);
    // The win a result settles: the server's total on a server result, the client's sum on a local one.
    static double SettledScore(const SlotsResponse& response);
};

// The step of the JackpotPayResult flag. The wait for the celebration's end (Stop) is bounded by _stopLimit
// (logged).
class JackpotPlayer : public platform::Component {
  public:
    platform::Ref<platform::Transform> _EffectRoot;
    float _jackpotEffectDuration = 0;
    float _stopLimit = 30;
    JackpotEvent _OnJackpotEvent;
    SlotsResponseEvent _OnStop, _OnPass;
    Event<> _gettingJackpot4, _gettingJackpot5;
    HighScoreAutoEvent _OnJackpot5, _OnJackpot4;
    bool _IsStop = true;

    void Play(std::shared_ptr<SlotsResponse> response);
    void Stop() { _IsStop = true; }

  private:
    platform::Routine JackpotRoutine(std::shared_ptr<SlotsResponse> response);
    platform::Coroutine _Coroutine;
};

}  // namespace Classic
