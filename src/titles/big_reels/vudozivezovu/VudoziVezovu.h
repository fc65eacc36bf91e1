// The components of VudoziVezovu (game 9701), a slot title whose bonus is a wheel of cells round an inner
// window:
//
//   VudoziVezovu_MariJackpotPlayer   a bonus-chain player: CheckGsJP(answer) keeps an answer's jackpot
//                                    ("spinData" "gsPrizeType", "gsWin"); Play(round) passes at once
//                                    without one, else plays the win effects of the inner window's winning
//                                    cells in _PlayEffectTime passes, the special display, waits for the
//                                    scene's EndWait and adds the jackpot to the round's CurrentScore. The
//                                    jackpot is booked once: it is forgotten as it is added, so a later
//                                    round that no answer with a jackpot preceded passes.
//   VudoziVezovu_SpPlayer            a main-chain player: a result whose "sp" "hint" is 1 raises _OnObj with
//                                    its "obj" (−1 when missing) and waits for the scene's EndWait
//   VudoziVezovu_ReelBonusController the free-game count ("times" of the spin's first feature record, 1
//                                    without one) on a cell that holds the bonus symbol, with its hint,
//                                    loop and win effects
//   VudoziVezovu_BonusLoopEffect     a looping effect on one cell while it shows a given rank
//
// Missing keys read −1, so the players pass. Every wait ends: an effect that never stops is waited for at
// most _MaxWaitSeconds, and a scene that never releases a player is waited for as long (both logged).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/SlotModule_BonusResponse.h"

namespace platform {
class Image;
class SceneObject;
class Sprite;
class Text;
class Transform;
}  // namespace platform
class Effect;
class SlotModule_Reel;
class SlotModule_Symbol;

namespace SlotModule {

// A whole number of a result's free-form data; −1 when the key is missing or holds no number.
int32_t VudoziVezovuSpInt(const SlotSpDictionary& sp, const std::string& key);

class VudoziVezovu_MariJackpotPlayer : public platform::Component {
  public:
    // ---- scene data ----
    platform::Ref<platform::Transform> _EffectRoot;
    int32_t _PlayEffectTime = 1;
    float _DelayTime = 0;
    float _SpecialDelayTime = 0;
    bool _specailEffect = false;
    // ---- run time ----
    int32_t _jPType = -1;
    double _jPScore = -1;
    SlotModule_BonusResponseEvent _OnPlay, _OnStop, _OnPass;
    DoubleEvent _OnJPType, _OnEffectStop;
    bool _wait = false;
    std::shared_ptr<const SlotModule_SlotsMachineParameter> _slotsMachineParameter;
    // The symbols the inner positions index, in window order. Empty: the machine's window symbols (reel
    // after reel, each from the top).
    std::vector<platform::Ref<SlotModule_Symbol>> _windowSymbols;
    float _MaxWaitSeconds = 10.0f;

    void CheckGsJP(const platform::Json& spinData);
    void Play(std::shared_ptr<SlotModule_BonusResponse> response);
    void EndWait() { _wait = false; }
    bool Running() const { return running_.isRunning(); }

  protected:
    void Awake() override;

  private:
    platform::Routine JackpotRoutine(std::shared_ptr<SlotModule_BonusResponse> response);
    // The effects of pass `round` over the window; the last one started, null when none.
    Effect* PlayPass(const WheelResult& result, const std::vector<SlotModule_Symbol*>& window, int32_t round);
    platform::Coroutine running_;
};

class VudoziVezovu_SpPlayer : public platform::Component {
  public:
    IntEvent _OnObj;
    SlotModule_SlotsResponseEvent _OnPlay, _OnStop, _OnPass;
    bool _wait = false;
    float _MaxWaitSeconds = 10.0f;  // the longest wait for the scene's EndWait

    void Play(std::shared_ptr<SlotModule_SlotsResponse> response);
    void EndWait() { _wait = false; }
    bool Running() const { return running_.isRunning(); }

  private:
    platform::Routine HintRoutine(std::shared_ptr<SlotModule_SlotsResponse> response);
    platform::Coroutine running_;
};

class VudoziVezovu_ReelBonusController : public platform::Component {
  public:
    // ---- scene data ----
    std::shared_ptr<platform::Sprite> _normalImage, _darkImage;
    platform::Ref<platform::SceneObject> _reelSymbolObject;
    platform::Ref<platform::Text> _symbolTimesText, _symbolTimesDarkText;
    platform::Ref<platform::Transform> _effectRoot, _hintEffectRoot, _winEffectRoot;
    platform::Ref<SlotModule_Reel> _reel;
    platform::Ref<SlotModule_Symbol> _reelSymbol;
    std::string _timesBonusHintEffectName, _timesBonusWinEffectName, _timesBonusLoopEffectName;
    SlotModule_SymbolRank _targetSymbol{};
    Event<> _OnStartLoop, _OnEndLoop;
    // ---- run time ----
    platform::Ref<Effect> _loopEffect;
    int32_t _times = 0;

    // The count a spin's bonus symbol shows: "times" of the first feature record of its first entry, 1
    // without a response, entries or features.
    static int32_t TimesOf(const SlotModule_SlotsResponse* response);

    void CheckSymbol();
    void SpinStopBonus(SlotModule_SymbolRank symbol);
    void Dark();
    void White();
    void Hint();
    void Loop();
    void DespawnLoopEffect();
    void Win();

  private:
    bool HoldsTarget() const;
    // The pooled effect `name` on the cell, under `parent`, its number text showing the count.
    Effect* Spawn(const std::string& name, platform::Transform* parent);
    void ShowTimes();
};

class VudoziVezovu_BonusLoopEffect : public platform::Component {
  public:
    platform::Ref<platform::Transform> _effectRoot;
    SlotModule_SymbolRank _targetRank{};
    platform::Ref<SlotModule_Reel> _reel;
    platform::Ref<SlotModule_Symbol> _symbol;
    std::string _effectName;
    Event<> _OnStartLoop, _OnEndLoop;
    platform::Ref<Effect> _effect;

    void ShowLoop();
    void DespawnEffect();
};

}  // namespace SlotModule
