// The whole-window wins of the older layer.
//
// AllOfAKindPayResultPlayer (flag AllOfAKindResult) and MixedKindPayResultsPlayer (flag MixedKindResult):
//   for a win (a non-zero SymbolRank) every window cell plays its hit effect with "WinCount" the reel
//   count, the prize is raised (_OnWinPrize) and the card is asked for (_OnAllOfKindEffect); the step ends
//   when the effects have stopped and Stop() has come (the end of the card). With nothing listening for
//   the card, no Stop() can come and the step ends with its effects. The prize is added to CurrentScore.
// AllOfKindEffectPlayer: shows the card (KindOfKindEffect from the object pool) with the win's caption
//   from the pay table's prize rows; a card that cannot be made counts as ended at once (Stop).
#pragma once

#include <memory>
#include <string>

#include "classic_slot/core/SlotsMachineParameter.h"
#include "classic_slot/core/SlotsResponse.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class AudioClip;
class Transform;
}  // namespace platform

// The twin steps; `Mixed` chooses the mixed-kind result, its flag and its sound cue.
class KindPayResultPlayerBase : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotsResponse>;

    platform::Ref<platform::Transform> _EffectRoot;
    DoubleEvent _OnWinPrize;
    SlotsResponseEvent _OnStop, _OnPass, _OnAllOfKindEffect;
    platform::Coroutine _Coroutine;
    bool _IsStop = true;

    void Play(Response response);
    void Stop() { _IsStop = true; }

  protected:
    explicit KindPayResultPlayerBase(bool mixed) : mixed_(mixed) {}
    virtual void BeforePrize() {}

  private:
    platform::Routine StepRoutine(Response response);
    bool mixed_;
};

class AllOfAKindPayResultPlayer : public KindPayResultPlayerBase {
  public:
    AllOfAKindPayResultPlayer() : KindPayResultPlayerBase(false) {}
};

class MixedKindPayResultsPlayer : public KindPayResultPlayerBase {
  public:
    MixedKindPayResultsPlayer() : KindPayResultPlayerBase(true) {}
    Event<> _OnAudio;

  protected:
    void BeforePrize() override { _OnAudio.Invoke(); }
};

class AllOfKindEffectPlayer : public platform::Component {
  public:
    std::string _effectName;
    platform::Ref<platform::Transform> _effectRoot;
    std::shared_ptr<const PayTableParameter> _PayTableParameter;
    std::shared_ptr<platform::AudioClip> _Clip;
    Event<> _OnEffectDespawn;
    platform::Coroutine _Coroutine;

    void Play(std::shared_ptr<SlotsResponse> response);
    void Stop() { _OnEffectDespawn.Invoke(); }
    const std::shared_ptr<platform::AudioClip>& Clip() const { return _Clip; }
    void Clip(std::shared_ptr<platform::AudioClip> clip) { _Clip = std::move(clip); }
};
