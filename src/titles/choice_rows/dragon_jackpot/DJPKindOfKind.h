// The all-plate (kind-of-kind) win of the Rideru Zezedov title: DJPKindOfKindPayResultPlayer plays the
// win effect on every cell, names the kind, raises its sound and hands over to DJPKindOfKindEffectControl,
// which shows the banner DJPKindOfKindEffect with the prize for 7.11 s (14.22 s for kinds 4 to 6). The
// pay-result player books the prize once the banner has gone.
//
//   CheckAllword._Allword → DJPKindOfKindPayResultPlayer.Play(response)
//       _OnKindOfKindEffect → DJPKindOfKindEffectControl.Play … _OnEffectDespawn → StopEffect
//       … _OnStop(response)                                      (_OnPass: no all-plate kind)
//
// Both waits are bounded: an effect or a banner that never ends costs a pause and an error.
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
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/present/win/WinPlayer.h"

namespace platform {
class AudioClip;
class AudioSource;
class Sprite;
class Text;
class Transform;
}  // namespace platform

class DJPKindOfKindPayResultPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    using Clip = std::shared_ptr<platform::AudioClip>;

    // ---- scene data ----
    platform::Ref<platform::Transform> _EffectRoot;  // none: each effect is placed on its symbol
    float _effectDelayTime = 0.016f;
    std::shared_ptr<const SlotModule::SlotModule_PayTableParameter> _PayTableParameter;
    int32_t PlayEffectTime = 1;
    Clip DefaultClip;
    std::vector<SlotModule::IntAudioClipPair> _SymbolAudios;
    bool HasKindOfKindEffect = false;
    double GetScore = 0;
    bool _IsEffectStop = true;
    float _MaxWaitSeconds = 30.0f;

    SlotModule::SlotModule_SlotsResponseEvent _OnStart, _OnEnd, _OnKindOfKindEffect, _OnAudio, _OnStop, _OnPass;
    DoubleEvent _OnWinPrize;
    StringEvent _KindStringEvent;
    AudioClipEvent _AudioEvent, _OnAudio1, _OnAudio2;

    // ---- operations ----
    void Play(Response response);
    // Names the kind, raises its sound and hands over to the banner.
    void PlayKindOfKindEffect(Response response);
    // The banner has gone.
    void StopEffect() { _IsEffectStop = true; }

  private:
    platform::Routine Show(Response response);
};

class DJPKindOfKindEffect : public platform::Component {
  public:
    bool _Skip = false;
    platform::Ref<platform::AudioSource> _AudioSource;
    platform::Ref<platform::Text> SourceText;  // shows the prize
    Event<> _OnEffectStop;

    bool Skip() const { return _Skip; }
    void Skip(bool v) { _Skip = v; }
    Event<>& OnEffectStop() { return _OnEffectStop; }

    void Play();
    void End();
};

class DJPKindOfKindEffectControl : public platform::Component {
  public:
    // ---- scene data ----
    std::string _EffectName;  // the banner's object-pool name
    platform::Ref<DJPKindOfKindPayResultPlayer> DJPKindOfKindPayResultPlayer;
    std::vector<std::shared_ptr<platform::Sprite>> _SpriteTexture;  // [0] on the banner's first child
    platform::Ref<platform::Transform> _effectRoot;
    std::shared_ptr<platform::AudioClip> _Clip;
    std::string _KeyString;
    Event<> _OnEffectDespawn;

    const std::string& EffectName() const { return _EffectName; }
    void EffectName(std::string v) { _EffectName = std::move(v); }
    const std::shared_ptr<platform::AudioClip>& Clip() const { return _Clip; }
    void Clip(std::shared_ptr<platform::AudioClip> v) { _Clip = std::move(v); }
    const std::string& KeyString() const { return _KeyString; }
    void KeyString(std::string v) { _KeyString = std::move(v); }

    // the banner's wait before it shows and how long it stays, by kind
    static constexpr float kDelaySeconds = 2.4f;
    static constexpr float kShortSeconds = 7.11f;
    static constexpr float kLongSeconds = 14.22f;
    static float ShowSeconds(int32_t kind) { return kind >= 4 && kind <= 6 ? kLongSeconds : kShortSeconds; }

    void Play(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);

  private:
    platform::Routine Show(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);
};

// A prize written as a plain number, without digit grouping (350, 12.5).
std::string DJPPlainNumber(double value);
