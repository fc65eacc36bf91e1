// The players that follow the light's landing on a classic wheel: WheelPayTable chooses the target
// grid's prize, WheelPayResultPlayer shows it (coins, exit, free rounds, or the lucky path that hands the
// round to the small slot), FreeWheelPayResultPlayer shows the prize of a free wheel spin,
// WheelSlotsWinPlayer pays the small slot's window from the line prize table,
// and WheelScorePlayer books the round into the main game's record and checks it against the server's
// figure. Each passes the record on at once when its flag is not set.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "classic_slot/core/SlotsMachineParameter.h"
#include "classic_slot/wheel/WheelResponse.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace platform {
class AudioClip;
}

class WheelPayTable : public platform::Component {
  public:
    std::shared_ptr<MaryParameter> _maryParameter;
    WheelResponseEvent _OnStop, _OnPass;

    void GeneratePrizes(std::shared_ptr<WheelResponse> response);
    static WheelPayResult WheelPrize(const std::vector<WheelSymbolIdentity>& wheelSymbolIdentity,
                                     const std::vector<WheelIndexAndPosition>& wheelIndexAndPosition,
                                     int32_t targetIndex, double bet);
};

class WheelPayResultPlayer : public platform::Component {
  public:
    std::shared_ptr<MaryParameter> _maryParameter;
    std::string _exitName;  // blank: the exit plays no effect
    float _duration = 0;
    float _winDuration = 1, _exitDuration = 1, _luckyDuration = 1;
    std::shared_ptr<platform::AudioClip> _winPrizeAudio;
    DoubleEvent _OnWinPrize;
    Event<> _OnExit, _OnLuckyAudio;
    WheelResponseEvent _OnFreeGame, _OnLucky, _OnStop, _OnPass;
    Event<std::shared_ptr<platform::AudioClip>> _OnWinPrizeAudio;
    bool wheelIn = false;  // the light has landed

    void Play(std::shared_ptr<WheelResponse> response);
    void PlayNew(std::shared_ptr<WheelResponse> response);
    void WheelStart() { wheelIn = false; }
    void WheelStop() { wheelIn = true; }

  private:
    platform::Routine PrizeRoutine(std::shared_ptr<WheelResponse> response);
    platform::Coroutine _Coroutine;
};

// The prize of a free wheel spin (the record's WheelFreeTimePayResult): a coin prize is shown and added to
// the record's CurrentScore; any other kind only waits. Its end is the ring prize's.
class FreeWheelPayResultPlayer : public platform::Component {
  public:
    std::shared_ptr<MaryParameter> _maryParameter;
    std::string _exitName;
    float _duration = 0;
    float _winDuration = 1, _exitDuration = 1, _luckyDuration = 1;
    std::shared_ptr<platform::AudioClip> _winPrizeAudio;
    DoubleEvent _OnWinPrize;
    Event<> _OnExit, _OnLuckyAudio;
    WheelResponseEvent _OnFreeGame, _OnLucky, _OnStop, _OnPass;
    Event<std::shared_ptr<platform::AudioClip>> _OnWinPrizeAudio;
    bool wheelIn = false;  // the free spin's light has landed

    void Play(std::shared_ptr<WheelResponse> response);
    void WheelStop() { wheelIn = true; }

  private:
    platform::Routine PrizeRoutine(std::shared_ptr<WheelResponse> response);
    platform::Coroutine _Coroutine;
};

class WheelSlotsWinPlayer : public platform::Component {
  public:
    float _duration = 0;
    std::shared_ptr<const PayTableParameter> _parameter;  // LinePrizes: the prize of each window symbol
    DoubleEvent _OnWinPriz;
    WheelResponseEvent _OnStop, _OnPass, _OnBack;

    void Play(std::shared_ptr<WheelResponse> response);

  private:
    platform::Routine WinRoutine(std::shared_ptr<WheelResponse> response);
    platform::Coroutine _Coroutine;
};

class WheelScorePlayer : public platform::Component {
  public:
    DoubleEvent _OnPlay;
    WheelResponseEvent _OnStop, _OnPass;

    void Play(std::shared_ptr<WheelResponse> response);
    // The amount a round books: the server's for a Server round, the client's for a local one.
    static double BookedAmount(const WheelResponse& response);
};
