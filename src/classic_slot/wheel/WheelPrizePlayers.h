// The players that follow the light's landing on a classic wheel: WheelPayTable chooses the target
// grid's prize, WheelPayResultPlayer shows it (coins, exit, free rounds, or the lucky path that hands the
// round to the small slot), FreeWheelPayResultPlayer shows the prize of a free wheel spin,
// WheelSlotsWinPlayer pays the small slot's window from the line prize table,
// WheelLinePayResultPlayer shows the small slot's pay lines and link prize, and WheelScorePlayer books the round into
// the main game's record and checks it against the server's figure. Each passes the record on at once when its flag is
// not set.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "classic_slot/core/Linelegacy.h"
#include "classic_slot/core/SlotsMachineParameter.h"
#include "classic_slot/wheel/WheelResponse.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Routine.h"

namespace platform {
class AudioClip;
class RectTransform;
class Transform;
}  // namespace platform

class WheelPayTable : public platform::Component {
  public:
    std::shared_ptr<MaryParameter> _maryParameter;
    WheelResponseEvent _OnStop, _OnPass;

    void GeneratePrizes(std::shared_ptr<WheelResponse> response);
    static WheelPayResult WheelPrize(const std::vector<WheelSymbolIdentity>& wheelSymbolIdentity,
                                     const std::vector<WheelIndexAndPosition>& wheelIndexAndPosition,
                                     int32_t targetIndex, double bet);
};

// The ring's prize. A coin prize first lights the small slot's line symbols of the prize's rank (their win
// effect on a flute party, else their hit effect) and plays the rank's prize icon, waited for; the exit
// plays its effect at its place, waited for. Those waits end with the effect, or after
// kWheelPrizeEffectLimit seconds at most, so that an effect that never stops holds no round for good.
class WheelPayResultPlayer : public platform::Component {
  public:
    bool _isFluteParty = false;  // line symbols use their win effect instead of their hit effect
    std::shared_ptr<MaryParameter> _maryParameter;
    platform::Ref<Linelegacy> _line;  // the small slot's line, found among the children at creation
    std::string _exitName;            // blank: the exit plays no effect
    platform::Vector2 _effectSize{};  // the symbols' effects take this size when it is not zero
    platform::Ref<platform::RectTransform> _exitPosition;  // where the exit effect plays
    float _duration = 0;
    float _winDuration = 1, _exitDuration = 1, _luckyDuration = 1;
    platform::Ref<platform::Transform> _root;  // parent of the effects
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

  protected:
    void Awake() override;

  private:
    platform::Routine PrizeRoutine(std::shared_ptr<WheelResponse> response);
    platform::Routine ExitRoutine();
    platform::Coroutine _Coroutine;
};

// The prize of a free wheel spin (the record's WheelFreeTimePayResult): a coin prize is shown as the ring's
// is (the line symbols always with their win effect) and added to the record's CurrentScore; any other
// kind only waits. Its end is the ring prize's.
class FreeWheelPayResultPlayer : public platform::Component {
  public:
    std::shared_ptr<MaryParameter> _maryParameter;
    platform::Ref<Linelegacy> _line;  // the small slot's line, found among the children at creation
    std::string _exitName;
    platform::Vector2 _effectSize{};
    platform::Ref<platform::RectTransform> _exitPosition;
    float _duration = 0;
    float _winDuration = 1, _exitDuration = 1, _luckyDuration = 1;
    platform::Ref<platform::Transform> _root;
    std::shared_ptr<platform::AudioClip> _winPrizeAudio;
    DoubleEvent _OnWinPrize;
    Event<> _OnExit, _OnLuckyAudio;
    WheelResponseEvent _OnFreeGame, _OnLucky, _OnStop, _OnPass;
    Event<std::shared_ptr<platform::AudioClip>> _OnWinPrizeAudio;
    bool wheelIn = false;  // the free spin's light has landed

    void Play(std::shared_ptr<WheelResponse> response);
    void WheelStop() { wheelIn = true; }

  protected:
    void Awake() override;

  private:
    platform::Routine PrizeRoutine(std::shared_ptr<WheelResponse> response);
    platform::Coroutine _Coroutine;
};

// The longest wait of a prize for one of its effects.
inline constexpr float kWheelPrizeEffectLimit = 5.0f;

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

// The small slot's pay lines: each line result of a prize of 1 or more lights its symbols' hit effects
// and is announced (only counted while the machine skips); the link prize of the first line's length plays
// its effect; the lines' prizes join the record's CurrentScore.
class WheelLinePayResultPlayer : public platform::Component {
  public:
    std::shared_ptr<MaryParameter> _MaryParameter;
    platform::Ref<platform::Transform> _EffectRoot;
    platform::Vector2 _effectSize{0, 0};
    std::vector<platform::Ref<Linelegacy>> _Lines;  // the line objects among the children, found at creation
    DoubleEvent _OnLineWinPrize, _OnSkip;
    WheelResponseEvent _OnWheelStop, _OnWheelPass;

    void Play(std::shared_ptr<WheelResponse> response);

  protected:
    void Awake() override;

  private:
    platform::Routine LineRoutine(std::shared_ptr<WheelResponse> response);
    platform::Routine LineShow(std::vector<LinePayResult> results);
    platform::Routine LinkPrize(std::shared_ptr<WheelResponse> response);
    platform::Coroutine _Coroutine, _ShowCoroutine;
};

// Two events for the prize animations to raise.
class WinPrizeAnimaManager : public platform::Component {
  public:
    Event<> _OnWin, _WinStop;

    void Win() { _OnWin.Invoke(); }
    void WinStop() { _WinStop.Invoke(); }
};

class WheelScorePlayer : public platform::Component {
  public:
    DoubleEvent _OnPlay;
    WheelResponseEvent _OnStop, _OnPass;

    void Play(std::shared_ptr<WheelResponse> response);
    // The amount a round books: the server's for a Server round, the client's for a local one.
    static double BookedAmount(const WheelResponse& response);
};
