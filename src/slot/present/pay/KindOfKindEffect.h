// The N-of-a-kind card and hit effects of the slot core:
//
//   KindOfKindEffect         the card: Play raises _OnStart, its text key and (from 1 up) its score, waits
//                            _StartDuration, plays its sound, stays for the sound's length (or TimeDuration
//                            without a clip) unless skipped, then sets the animation's "Exit"; End (the exit
//                            animation's end) stops the sound and raises OnEffectStop. With CanSkip off it
//                            leaves only by Skip.
//   KindOfKindEffectControl  takes a card from the scene-wide object pool at its root, fills and plays it,
//                            and hands it back when it ends (OnDespawn: _OnEffectDespawn).
//   KindOfKindHitPlayer      on an N-of-a-kind result (KindID 1 to 254): the hit effect of every window cell
//                            with "WinCount" the machine's reel count, _OnHitAudio, _OnStop once all ended.
//
// A card without an animation ends by itself at its exit; a control whose pool lacks
// the card raises _OnEffectDespawn at once, so that the step waiting on it goes on.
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
#include "slot/flow/features/SchemeSteps.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
}  // namespace platform

namespace SlotModule {

class KindOfKindEffect : public platform::Component {
  public:
    // ---- scene data ----
    bool _Skip = false;
    bool _CanSkip = true;
    float _TimeDuration = 4;
    float _StartDuration = 0;
    platform::Ref<platform::AudioSource> _AudioSource;
    platform::Ref<platform::Animator> _Animator;  // receives "Exit"; none: the card ends at its exit
    std::string KeyString;
    double Score = 0;
    Event<> _OnStart;
    StringEvent _OnStringKey;
    DoubleEvent _OnScore;
    Event<> _OnSkip;
    Event<> _OnEffectStop;

    bool Skip() const { return _Skip; }
    void Skip(bool v) { _Skip = v; }
    bool CanSkip() const { return _CanSkip; }
    void CanSkip(bool v) { _CanSkip = v; }
    float TimeDuration() const { return _TimeDuration; }
    void TimeDuration(float v) { _TimeDuration = v; }
    Event<>& OnEffectStop() { return _OnEffectStop; }
    Event<>& OnSkip() { return _OnSkip; }

    void Play();
    void End();

  private:
    platform::Routine Show();
    platform::Coroutine routine_;
};

class KindOfKindEffectControl : public platform::Component {
  public:
    // ---- scene data ----
    std::string _EffectName;
    platform::Ref<platform::Transform> _effectRoot;
    float _TimeDuration = 4;
    std::shared_ptr<platform::AudioClip> _Clip;
    std::string _KeyString;
    double _Score = 0;
    Event<> _OnSkip;
    Event<> _OnEffectDespawn;
    // ---- run-time state ----
    platform::Ref<KindOfKindEffect> _effect;  // the card last placed

    const std::string& EffectName() const { return _EffectName; }
    void EffectName(std::string v) { _EffectName = std::move(v); }
    float TimeDuration() const { return _TimeDuration; }
    void TimeDuration(float v) { _TimeDuration = v; }
    const std::shared_ptr<platform::AudioClip>& Clip() const { return _Clip; }
    void Clip(std::shared_ptr<platform::AudioClip> v) { _Clip = std::move(v); }
    const std::string& KeyString() const { return _KeyString; }
    void KeyString(std::string v) { _KeyString = std::move(v); }
    double Score() const { return _Score; }
    void Score(double v) { _Score = v; }
    Event<>& OnSkip() { return _OnSkip; }

    void Play();
    void OnDespawn();
};

class KindOfKindHitPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule_SlotsResponse>;

    platform::Ref<platform::Transform> _effectRoot;  // none: each effect is its symbol's child
    float _effectDelayTime = 0;
    SlotModule_SlotsResponseEvent _OnPlay;
    Event<> _OnHitAudio;
    SlotModule_SlotsResponseEvent _OnStop, _OnPass;

    void Play(Response response);

  private:
    platform::Routine HitRoutine(Response response);
    SchemeEffectCounter counter_;
};

// The kind ids an N-of-a-kind win may have.
constexpr bool IsKindOfKindId(int32_t id) {
    return id >= 1 && id <= 254;
}

}  // namespace SlotModule
