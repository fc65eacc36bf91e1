// Rivad's runs of equal symbols. GiveRowSamePlayer presents both: for a row-same result (cells flagged
// Symbol_Row) the panda's effect plays and those cells' reels stop at once; for an all-same result
// (All_Same, the whole window one symbol) every spinning reel stops, the big reel shows over the window,
// rolls for six seconds and stops with the all-same picture in its middle slot.
//
// BigReel is the big reel's strip of ten pictures on the "BigReelFrame" effect; BigReelKeepState, the
// callback of its keep state, schedules the stop on entering and scrolls the strip once per completed
// loop. PandaJackPotControl sends a spin either through the all-same chain or the normal one.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class Animator;
class Image;
class Sprite;
class Transform;
}  // namespace platform

namespace Rivad {

class GiveRowSamePlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    float DelayPlay = 0.5f;
    platform::Ref<platform::Transform> _PandaRoot;
    platform::Ref<platform::Transform> _BigReelRoot;
    platform::Ref<platform::Transform> _EffectRoot;
    platform::Ref<platform::Transform> _HightEffectRoot;
    IntEvent _OnOutFrame;
    BoolEvent _OnRect2D;
    Event<> _OnStart;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop, _OnPass;
    Event<> _OnPandaStop;
    Event<> _OnBigReelStart, _OnBigReelEnd;

    void Play(Response response);
    void StopAllEffect();
    void StopBigReel();
    void OpenOutFrameMask();

  private:
    platform::Routine RowSame(Response response);
    platform::Routine AllSame(Response response);
    platform::Ref<platform::Animator> _bigReelAnimator;
};

class BigReel : public platform::Component {
  public:
    std::vector<std::shared_ptr<platform::Sprite>> _images;  // picture index 0 … 9
    std::vector<platform::Ref<platform::Image>> _sprite;     // the strip's slots; 5 the window's middle
    float _stopTime = 6.0f;
    std::vector<int32_t> ranks;
    int32_t hitrank = 0;

    void Begin();
    static std::vector<int32_t> GetRandomNotRepeat(int32_t total, int32_t n);
    int32_t getAllSameRank() const;
    void TurnSymbol();
    void StopReel();
    // Begin's layout for a given all-same picture (what Begin does after drawing `ranks`).
    void LayOut(int32_t target);

  protected:
    void Awake() override;

  private:
    platform::Routine StopReelRoutine();
    void Show(size_t slot, int32_t picture);
};

class BigReelKeepState : public platform::StateMachineBehaviour {
  public:
    int32_t _Turn = 0;

    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateUpdate(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                       int layerIndex) override;
};

class PandaJackPotControl : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    bool _CheckPlayAllSame = false;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart, _OnAllSameStart, _OnStop, _OnAllSameStop, _OnKindOfKindStart,
        _OnKindOfKindStop;

    bool CheckPlayAllSame() const { return _CheckPlayAllSame; }
    void CheckPlayAllSame(bool v) { _CheckPlayAllSame = v; }
    void Play(Response response);
    void KindOfKindPlay(Response response);
    void OnStop(Response response);
};

// Folds the spin's line prizes into its N-of-a-kind prize, so that the kind is paid as one sum.
class KindOfkindScore : public platform::Component {
  public:
    SlotModule::SlotModule_SlotsResponseEvent _SlotModule_OnResponse;

    void Play(std::shared_ptr<SlotModule::SlotModule_SlotsResponse> response);
};

// Registers BigReelKeepState for the big reel's animation.
void RegisterRivadBigReelBehaviours();

}  // namespace Rivad
