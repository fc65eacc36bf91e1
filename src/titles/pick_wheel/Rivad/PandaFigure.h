// Rivad's panda figure beside the reels and the spin features it gives. For random wilds (cells flagged
// Wild_Rand) PandaGiveWildPlayer plays the panda's punch and lands a wild effect, drawn from ten, on each
// flagged cell; for the symbol change (cells flagged Symbol_Change) GiveScatterPlayer fires the qigong:
// one effect flies from the panda to each flagged cell in turn while PandaQigongPlayer walks the figure
// through one aiming pose per cell. PandaAnimationPlayer gives the figure its idle variety, PandaCheer and
// PandaCheerPlayer its cheers; GameEffectPlayer plays one named effect for the scene.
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
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class Transform;
}

namespace Rivad {

class PandaGiveWildPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    SlotModule::Scheme _Scheme = SlotModule::Scheme::Wild_Rand;
    float DelayTime = 0.1f;
    float DelayPlay = 0.3f;
    std::vector<std::string> EffectName;                      // the wild effects, at least ten
    std::vector<platform::Ref<platform::Transform>> _UIRoot;  // one per cell, in cell order
    platform::Ref<platform::Transform> _PandaRoot;
    platform::Ref<platform::Transform> _EffectRoot;
    platform::Ref<platform::Transform> _HightEffectRoot;
    Event<> _OnStart;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop, _OnPass;
    Event<> _OnPlayWildAudio;

    SlotModule::Scheme Scheme() const { return _Scheme; }
    void Scheme(SlotModule::Scheme v) { _Scheme = v; }
    void Play(Response response);
    void StopAllEffect();

  private:
    platform::Routine RandomWilds(Response response);
};

class GiveScatterPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    SlotModule::Scheme _Scheme = SlotModule::Scheme::Symbol_Change;
    float DelayTime = 0.1f;
    float DelayPlay = 0.3f;
    std::string EffectName;  // the effect that flies to a cell
    platform::Ref<platform::Transform> _PandaRoot;
    platform::Ref<platform::Transform> _EffectRoot;
    platform::Ref<platform::Transform> _HightEffectRoot;
    Event<> _OnStart;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop, _OnPass;
    IntEvent _OnHideOutFrame;

    SlotModule::Scheme Scheme() const { return _Scheme; }
    void Scheme(SlotModule::Scheme v) { _Scheme = v; }
    void Play(Response response);
    void StopAllEffect();
    void StopRootEffect();

  private:
    platform::Routine Qigong(Response response);
};

class PandaQigongPlayer : public platform::Component {
  public:
    Event<> _OnPandaQigong;
    std::vector<std::string> _TriggerList;  // the poses still to play

    void Begin();
    // The pose of cell i for the r-th flagged cell: its letter and "_Left" (r even) or "_Right"; "" for a
    // cell outside the window.
    static std::string getTrigger(int32_t i, int32_t r);

  protected:
    void Awake() override;
};

class PandaAnimationPlayer : public platform::Component {
  public:
    void Begin();
    void End() {}
    void PandaPause();
    void PandaResume();

  protected:
    void Awake() override;
};

class PandaCheer : public platform::Component {
  public:
    bool _PlayAnimation = false;
    Event<> _OnStop;

    bool PlayAnimation() const { return _PlayAnimation; }
    void PlayAnimation(bool v) { _PlayAnimation = v; }
    void Play();
    void End();

  protected:
    void Awake() override;
};

class PandaCheerPlayer : public platform::Component {
  public:
    Event<> _OnStart, _OnStop;

    void PlayCheer() { _OnStart.Invoke(); }
    void StopCheer() { _OnStop.Invoke(); }
};

class GameEffectPlayer : public platform::Component {
  public:
    std::string _EffectName;
    platform::Ref<platform::Transform> _UIRoot;      // may be empty: this component's own place
    platform::Ref<platform::Transform> _EffectRoot;  // may be empty: at the origin under this component
    float _WaitSeconds = 0.0f;
    Event<> _OnStart, _OnStop;

    void Play();

  private:
    platform::Routine PlayEffect();
};

}  // namespace Rivad
