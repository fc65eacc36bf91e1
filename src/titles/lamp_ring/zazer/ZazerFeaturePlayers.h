// The Zazer and Dorivav titles' players around their feature game:
//   ZazerAndRirizuRozuChangeResponse  moves the feature game the server put on the first entry of a
//                                     two-entry spin to the second entry (TablePlay, before entry 0's pay
//                                     step), then gives the second entry's feature result the first
//                                     entry's trigger cells and symbols (WinPlay, after entry 1's pay)
//   ZazerFeatureGameFinish /          an entry that shows server symbol 4 ends the feature: the pooled
//   ExampleFeatureGameFinish          finish effect with the total win, its sound (another when a Queen is
//                                     in the window), and outside the main game the main result's feature
//                                     pair that started the free game made inert
//   DragonPlayer                      one pooled hint effect when the second entry's sp says "hint_flag"
//   Zazer::PlayEffectAudio            a numbered feature sound (counting from 1)
//   LineTurnAudios                    two line sounds in turn
// Every wait ends: a finish effect or hint effect that does not come from its pool is logged and not
// waited for, and one that never stops is waited for at most _EffectWaitLimit seconds.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class Transform;
}  // namespace platform

namespace SlotModule {

// The hand-over of both titles (one class, two namespaces).
class ChangeResponseHandOver : public platform::Component {
  public:
    SlotModule_SlotsResponseEvent _OnStop;
    void TablePlay(const std::shared_ptr<SlotModule_SlotsResponse>& response);
    void WinPlay(const std::shared_ptr<SlotModule_SlotsResponse>& response);
};

namespace Zazer {
class ZazerAndRirizuRozuChangeResponse : public ChangeResponseHandOver {};
}  // namespace Zazer
class ZazerAndRirizuRozuChangeResponse : public ChangeResponseHandOver {};

// The pooled finish effect (Zazer_FeatureGameFinishEffect, Example_FeatureGameFinishEffect).
class ZazerFinishEffect : public platform::Component {
  public:
    platform::Ref<platform::Animator> _Animator;
    StringEvent _OnStringKey;
    DoubleEvent _TotalWin;
    Event<> _OnEffectStop;
    void Play(double score, const std::string& title);
    void End() { _OnEffectStop.Invoke(); }
    Event<>& OnEffectStop() { return _OnEffectStop; }
};
class Zazer_FeatureGameFinishEffect : public ZazerFinishEffect {};
class Example_FeatureGameFinishEffect : public ZazerFinishEffect {};

class ZazerFinishPlayer : public platform::Component {
  public:
    bool HasBasicEffect = true;
    bool HasTransitionEffect = false;
    bool _TransitionEffectStop = false;
    platform::Ref<platform::Transform> _effectRoot;
    std::string Title = "FeatureGame Win";
    std::vector<std::shared_ptr<platform::AudioClip>> AudioClip;  // 0 plain, 1 with a Queen in the window
    Event<> _OnStart;
    SlotModule_SlotsResponseEvent _OnStop, _OnPass;
    float _duration = 1.0f;
    Event<> _OnPlayEffect;
    StringEvent _OnFinish;
    float _EffectWaitLimit = 15.0f;

    void Play(const std::shared_ptr<SlotModule_SlotsResponse>& response);
    void StopHasTransitionEffect() { _TransitionEffectStop = true; }
    void PlayBasicEffect(int32_t Mode);
    // Whether the entry being shown holds server symbol 4.
    static bool ShowsFinish(const SlotModule_SlotsResponse& response);

  protected:
    virtual const char* EffectName() const = 0;
    virtual bool DropsListeners() const = 0;

  private:
    platform::Routine Finish(std::shared_ptr<SlotModule_SlotsResponse> response);
};

class ZazerFeatureGameFinish : public ZazerFinishPlayer {
  protected:
    const char* EffectName() const override { return "Zazer_FeatureGameFinish"; }
    bool DropsListeners() const override { return true; }
};

class ExampleFeatureGameFinish : public ZazerFinishPlayer {
  protected:
    const char* EffectName() const override { return "Example_FeatureGameFinish"; }
    bool DropsListeners() const override { return false; }
};

class LineTurnAudios : public platform::Component {
  public:
    bool lineMusicType = false;
    platform::Ref<platform::AudioSource> AudioSource;
    std::vector<std::shared_ptr<platform::AudioClip>> LineAudioClip;
    void Play();
    void ResetLineCount() { lineMusicType = false; }
};

// The hint player of both namespaces.
class HintPlayer : public platform::Component {
  public:
    std::vector<SCRIPT_DATA_ST> scriptST;
    std::string EffectLogoName;
    platform::Ref<platform::Transform> _EffectRoot;
    Event<> _OnStart, _OnStop, _OnPass;
    float _EffectWaitLimit = 15.0f;

    const std::vector<SCRIPT_DATA_ST>& ScriptST() const { return scriptST; }
    void ScriptST(std::vector<SCRIPT_DATA_ST> v) { scriptST = std::move(v); }
    void Play();
    // "hint_flag" of the second entry's sp as an integer (a number or numeric text); 0 without it.
    int64_t HintFlag() const;

  private:
    platform::Routine Hint();
    int32_t count_ = 0;
};

}  // namespace SlotModule

namespace Zazer {
class DragonPlayer : public SlotModule::HintPlayer {};

class PlayEffectAudio : public platform::Component {
  public:
    platform::Ref<platform::AudioSource> _audio;
    std::vector<std::shared_ptr<platform::AudioClip>> _audionClip;
    void PlayAudio(int32_t index);
};
}  // namespace Zazer

class DragonPlayer : public SlotModule::HintPlayer {};
