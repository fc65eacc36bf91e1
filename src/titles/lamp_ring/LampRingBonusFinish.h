// The close of the lamp-ring titles' bonus. The next player, given the bonus response after a step,
// waits its delay and hands the response on for the next step (one bonus round fewer in the game state)
// or to the finish. The feature-game finish zeroes the score displays through its events, shows the
// feature's total win on the pooled end card "FeatureGameFinish", and when its transition is over hands
// the scene to load next (from the feature-scene table) to _OnFinish. DozevUvorad's finish also knows the
// title's dice double-up: a later SetScoreZero() from the scene clears the scores only while a double-up
// may still be made. A card that cannot be taken from the pool is logged and not waited for.
#pragma once

#include <memory>
#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/flow/SlotModule_BonusResponse.h"

namespace platform {
class Transform;
}

namespace SlotModule {

class DozevUvoradDoubleGame;
class SlotModule_PayTableParameter;

class LampRingBonusNextPlayer : public platform::Component {
  public:
    bool HasEffect = false;
    float _DelayTime = 0.0f;
    SlotModule_BonusResponseEvent _OnFinish;
    SlotModule_BonusResponseEvent _OnNext;
    bool _EffectStop = false;

    void Play(const std::shared_ptr<SlotModule_BonusResponse>& response);
    void EffectStop() { _EffectStop = true; }

  private:
    platform::Routine _Play(std::shared_ptr<SlotModule_BonusResponse> response);
};

class DozevUvoradBonusNextPlayer : public LampRingBonusNextPlayer {};
class Radureride_BonusNextPlayer : public LampRingBonusNextPlayer {};
class DodirAdad_BonusNextPlayer : public LampRingBonusNextPlayer {};

// The plain finish (Radureride's and DodirAdad's); DozevUvorad's below.
class LampRingFeatureGameFinish : public platform::Component {
  public:
    static constexpr const char* kFinishCard = "FeatureGameFinish";

    bool HasBasicEffect = true;
    platform::Ref<platform::Transform> _effectRoot;
    std::string Title = "FeatureGame Win";
    Event<> _OnStart;
    float _duration = 1.0f;
    Event<> _OnPlayEffect;
    bool HasTransitionEffect = false;
    DoubleEvent _OnPlayerChip;
    StringEvent _OnFinish;
    Event<> _OnClear;
    DoubleEvent _SetScoreZero;
    bool _TransitionEffectStop = false;
    // the feature-scene table's source (scene data)
    std::shared_ptr<const SlotModule_PayTableParameter> _PayTableParameter;

    virtual void Play();
    virtual void SetScoreZero();
    void StopHasTransitionEffect() { _TransitionEffectStop = true; }
    void DoubleGameFinish();
    // The scene to load next: the second row for a free-game-and-bonus spin finishing outside the main
    // game (both its feature results then cleared), else the first; "" when the table lacks the row.
    std::string NextScene() const;

  protected:
    static double TotalScore();
    virtual void OnRoutineStart() {}
    platform::Routine _Play();
};

class Radureride_FeatureGameFinish : public LampRingFeatureGameFinish {};
class DodirAdad_FeatureGameFinish : public LampRingFeatureGameFinish {};

class DozevUvoradFeatureGameFinish : public LampRingFeatureGameFinish {
  public:
    DoubleEvent _OnScoreEffect;
    DoubleEvent _SetBetScoreZero;
    platform::Ref<DozevUvoradDoubleGame> _doubleGame;
    bool _IsDoubleGameOver = false;

    void Play() override;
    void SetScoreZero() override;

  protected:
    void OnRoutineStart() override;
};

}  // namespace SlotModule
