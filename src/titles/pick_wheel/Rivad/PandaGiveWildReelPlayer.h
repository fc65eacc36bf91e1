// Rivad's wild columns. When the result makes whole columns wild (all three cells flagged Wild_Row),
// PandaGiveWildReelPlayer plays the panda's lead-in effects, then turns the wild columns wild one after
// another from the last column to the first: an effect runs over the column and, when its animation
// ends, the column's three cell reels stop. PandaHighPressurelegMove moves the leg figure over the wild
// columns, one column per animation state, and back to its rest place; PandaMoveState is the callback of
// the leg's animation states that drives it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/anim/StateMachineBehaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

class SlotModule_Reel;
namespace platform {
class Transform;
}

namespace Rivad {

class PandaGiveWildReelPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // One lead-in effect (editor data).
    struct WildEffectBefore {
        std::string EffectName;
        platform::Ref<platform::Transform> _EffectRoot;  // may be empty: the effect plays at the origin
        bool _WaitEffectEnd = false;
        float _waitSeconds = 0.0f;
    };

    std::vector<WildEffectBefore> _WildEffectBeforePlay;
    std::string WildEffectName;
    // one per column from the second column on: entry k belongs to column k + 1
    std::vector<platform::Ref<platform::Transform>> _ReelRoot;
    platform::Ref<platform::Transform> _WildRoot;
    float delayTime = 0.0f;
    Event<> _OnStart, _OnStop;
    SlotModule::SlotModule_SlotsResponseEvent _OnPass;
    Event<> _OnEffect;
    Event<> _OnWildEffect;
    int32_t effectCount = 0;
    int32_t reelCount = 0;

    const std::vector<WildEffectBefore>& WildEffectBeforePlay() const { return _WildEffectBeforePlay; }
    void WildEffectBeforePlay(std::vector<WildEffectBefore> v) { _WildEffectBeforePlay = std::move(v); }

    void Play(Response response);
    void StopReel(const std::vector<platform::Ref<SlotModule_Reel>>& reels);
    void ClearAllEffect();
    void ClearPandaEffect();

  private:
    platform::Routine _Play(Response response);
    // the reels of the columns whose effect has not ended yet, so that a wait that runs out stops them
    std::vector<std::shared_ptr<std::vector<platform::Ref<SlotModule_Reel>>>> _pending;
};

class PandaHighPressurelegMove : public platform::Component {
  public:
    platform::Vector3 UiStartPos{};
    // one per column from the second column on: entry k belongs to column k + 1
    std::vector<platform::Vector3> UiPos;
    bool _startMove = false;
    Event<> _OnStart, _OnStop;
    platform::Vector3 _endPos{};
    int32_t moveIndex = 0;
    int32_t WildRowCount = 0;
    std::vector<int32_t> WildReelIndex;

    void Begin();
    void PanadMove();
    platform::Routine StartMove(float t);
    void EndMove() {}

  protected:
    void Awake() override;
    void Update() override;
};

class PandaMoveState : public platform::StateMachineBehaviour {
  public:
    void OnStateEnter(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                      int layerIndex) override;
    void OnStateExit(platform::Animator* animator, const platform::AnimatorStateInfo& stateInfo,
                     int layerIndex) override;
};

}  // namespace Rivad
