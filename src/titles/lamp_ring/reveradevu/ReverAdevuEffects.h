// The smaller players of the ReverAdevu title:
//   ReverAdevu_CountDownTimer            whole seconds counted down on unscaled real time, on a text, with
//                                        events on each tick and at the end
//   ReverAdevu_BonusDynamicEffectPlayer  a flying number effect for a prize, the prize added to the bonus
//   ReverAdevu_BonusEffectStop           stops the number effect when it shows its zero text
//   ReverAdevu_BonusSpecialEffect        glides an effect to the special effect root
//   ReverAdevuFeatureGameTrigger         the free-game or the bonus scene-change effect
//   ReverAdevu_KindOfKindPlayAudio       every window symbol's hit effect for an N-of-a-kind result
//   ReverAdevu_ResetRank                 the free game's cells marked for a symbol change become wilds
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class SceneObject;
class Text;
class Transform;
}  // namespace platform
class DynamicEffect;
class Effect;
class SlotModule_Symbol;

namespace SlotModule {

class ReverAdevu_CountDownTimer : public platform::Component {
  public:
    int32_t _countDownTime = 0;
    bool IsPass = false;
    platform::Ref<platform::Text> _timerText;
    // The display: with the default, the remaining seconds split into hours, minutes and seconds; any
    // other format gets the remaining seconds as its one value.
    std::string _format = "{0:D2}:{1:D2}:{2:D2}";
    Event<> _OnPlay, _OnStop, _OnTimer;
    int32_t _time = 0;

    int32_t CountDownTime() const { return _countDownTime; }
    void CountDownTime(int32_t v) { _countDownTime = v; }
    bool Running() const { return count_.isRunning(); }

    void Play();
    void TimerStop();
    void TimerPass();
    void TimerKill();
    void TimeReset(int32_t sec);
    void TimeStart();
    // The text of `remaining` seconds in the format.
    static std::string Display(const std::string& format, int32_t remaining);

  private:
    platform::Routine _Play();
    platform::Coroutine count_;
    bool handle_ = false;
};

class ReverAdevu_BonusDynamicEffectPlayer : public platform::Component {
  public:
    platform::Ref<platform::Transform> _transform;
    bool _AttachChild = false;
    float _Speed = 1;
    std::string _EffectName;
    DoubleEvent _Play;

    float Speed() const { return _Speed; }
    void Speed(float v) { _Speed = v; }
    const std::string& EffectName() const { return _EffectName; }
    void EffectName(const std::string& v) { _EffectName = v; }

    void Play(double value);
    static DynamicEffect* GetEffect(const std::string& effectName, platform::Transform* transform, bool attachChild);
};

class ReverAdevu_BonusEffectStop : public platform::Component {
  public:
    platform::Ref<DynamicEffect> dynamicEffect;
    void PlayEffectStop();
};

class ReverAdevu_BonusSpecialEffect : public platform::Component {
  public:
    platform::Ref<platform::SceneObject> _SpecialEffect;
    platform::Ref<platform::SceneObject> _SpecialEffectRoot;
    float _Speed = 0.1f;
    float _DelayTime = 0;
    float _RunEffectTime = 0;

    void Play(Effect* effect);

  private:
    platform::Routine _Play(platform::Ref<platform::SceneObject> effect);
};

class ReverAdevuFeatureGameTrigger : public platform::Component {
  public:
    Event<> _ShowFreeGameChangeEffect, _ShowBonusGameChangeEffect;
    void ShowChangeSceneEffect();
};

class ReverAdevu_KindOfKindPlayAudio : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;
    platform::Ref<platform::Transform> _EffectRoot;
    float _DespawnDelayTime = 0.016f;
    SlotModule_SlotsResponseEvent OnStart, OnStop, OnPass;
    float _EffectWaitLimit = 10.0f;

    void Play(Response response);
    Effect* PlayEffect(SlotModule_Symbol* symbol);
    void CheckReelAudioEnable(bool check);

  private:
    platform::Routine HitEffects(Response response);
    platform::Coroutine routine_;
};

class ReverAdevu_ResetRank : public platform::Component {
  public:
    SlotModule_SlotsResponseEvent _OnStop;
    void Play();
};

}  // namespace SlotModule
