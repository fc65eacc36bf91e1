// Zidoriz's random wilds that spread sideways and their frames.
//
//   ZidorizGiveWildSymbolPlayer  reads the entry's "rand_wild_pos" (row-major, one value per cell; 1 a wild
//                                centre, 2 a wing cell) in window order (reel-major); turns the centres wild
//                                in the result with their effect, waits, then turns the wings beside a centre
//                                (same row, previous or next reel) wild with the centre's wing effect
//   ZidorizWildFramePlayer       frames every cell whose scheme carries SchemeType, from the last cell back
//                                to the first, pausing after each index that is a multiple of 4
//   ZidorizAnimationPlayer       forwards the scene's fly and big-win requests
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/effects/Effect.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/core/SlotModule_SymbolRank.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform
class SlotModule_Symbol;

class ZidorizGiveWildSymbolPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // ---- scene data ----
    std::string _onlyMidWild;
    std::string _midWildAndLeft;
    std::string _midWildAndRight;
    std::string _midWildAndLeftRight;
    SlotModule::SlotModule_SymbolRank _forceChangeRank = SlotModule::SlotModule_SymbolRank::WildAll;
    platform::Ref<platform::Transform> _EffectRoot;
    float _effectDelayTime = 0.032f;
    SlotModule::SlotModule_SlotsResponseEvent ChangeSymbolEffect;
    SlotModule::SlotModule_SlotsResponseEvent _OnPlayMidWild;
    float endMidWildDelayTime = 2.5f;
    float startLeftRightWildDelayTime = 0.0f;
    SlotModule::SlotModule_SlotsResponseEvent _OnPlayLeftRightWild;
    float endLeftRightWildDelayTime = 3.0f;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop;
    SlotModule::SlotModule_SlotsResponseEvent _OnPass;

    const std::vector<int32_t>& rand_wild_pos() const { return rand_wild_pos_; }

    void Play(Response response);
    void ChangeScatterWindowSymbol();
    void ChangeScatterWindowSymbol(Response response);
    void StopAllEffect();

    // "rand_wild_pos" of the response's current entry in window order; empty when absent or not one value
    // per cell of a rows × columns window.
    static std::vector<int32_t> ReadPositions(const SlotModule::SlotModule_SlotsResponse& response, int32_t columns,
                                              int32_t rows);

  private:
    platform::Routine WildRoutine(Response response);
    void SpawnAt(const std::string& name, int32_t cell);
    void SetRank(SlotModule::SlotModule_SlotsResponse& response, int32_t cell);

    std::vector<int32_t> rand_wild_pos_;
    int32_t rows_ = 0;
};

class ZidorizWildFramePlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    // ---- scene data ----
    SlotModule::Scheme SchemeType = SlotModule::Scheme::Wild_Rand;
    std::string _EffectName;
    platform::Ref<platform::Transform> _EffectRoot;
    float specialStartTime = 3.0f;
    float reelDelayDurationTime = 0.05f;
    float specialEndTime = 3.0f;
    platform::Ref<platform::SceneObject> Layout;
    SlotModule::SlotModule_SlotsResponseEvent _OnStart;
    Event<> _OnEffectStart;
    EffectEvent _OnEveryEffectStart;
    IntEvent _OnStopReel;    // kept for the scene's bindings; nothing raises it
    Event<> _OnEffectEnd;
    SlotModule::SlotModule_SlotsResponseEvent _OnStop;
    SlotModule::SlotModule_SlotsResponseEvent _OnPass;

    void Init();
    void Play(Response response);
    void ClearAllEffect();
    void AnimationEffectStop();
    bool IsRunning() const { return _routine.isRunning(); }

  private:
    platform::Routine FrameRoutine(Response response);

    bool _IsInit = false;
    std::vector<platform::Ref<SlotModule_Symbol>> _windowsSymbol;
    std::vector<platform::Ref<platform::Transform>> _rectLayouts;
    platform::Coroutine _routine;
};

class ZidorizAnimationPlayer : public platform::Component {
  public:
    Event<> _PlayZidorizFly;
    Event<> _PlayZidorizBigWin;

    void PlayZidorizFly() { _PlayZidorizFly.Invoke(); }
    void PlayZidorizBigWin() { _PlayZidorizBigWin.Invoke(); }
};
