// DezUdur's bonus B: the wolf wheel. Each round of the bonus gives an outer result and an inner result on
// a small reel that shows "x1", "x2" or "Exit" (the round's WheelResultData, read by the framework's
// WheelPayTableProducer). The wolf reacts to the outer value with a big or a small animation (the outer
// keys marked big in _OuterCheck) and leaves on "Exit". DezUdur_WheelPayResultPlayer is the pay step of
// a round: the outer prize, the inner reel's stop, the wolf, the inner prize, the round's win into the
// record and the bonus count.
//
//   producer _OnBonusResponse → BonusBPlayer.ReelStartSpin, WheelPayResultPlayer.Play
//   OnReelStop → ReelStopSpin;  the reel's stop animation → WheelReelStop
//   OnWolfScore → WolfScoreAnimation;  OnWolfInnerScore → WolfInnerScoreAnimation
//
// Keys other than those the wheel shows (inner 0 to 2, outer 0 to 6) are logged and change nothing; the
// wait on the reel's stop ends after _MaxWaitSeconds.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotParameters.h"
#include "slot/flow/SlotModule_BonusResponse.h"

namespace platform {
class Animator;
class AudioClip;
}  // namespace platform

class DezUdurIntIntEvent : public Event<int32_t, int32_t> {};

// The key of the engine's symbol row whose rank is `rank` (its KeyString as a number); 0 when none.
int32_t DezUdurEngineKey(SlotModule::SlotModule_SymbolRank rank);

class DezUdur_WheelPayResultPlayer : public platform::Component {
  public:
    using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

    std::shared_ptr<const SlotModule::SlotModule_SymbolRankParameter> _outerSymbolRankParameter;
    float _WheelStopDelayTime = 0;
    float _PayResultFinDelayTime = 0;
    bool _isPayResult = false;  // the outer prize shows apart from the inner prize
    bool _isWheelReelStop = false;
    float _MaxWaitSeconds = 10.0f;

    SlotModule::SlotModule_BonusResponseEvent OnStart, OnStop;
    DoubleEvent OnOuterPrize, OnInnerPrize;
    IntEvent OnReelStop;
    DezUdurIntIntEvent OnWolfScore;
    IntEvent OnWolfInnerScore;

    void Play(Bonus response);
    void WheelReelStop() { _isWheelReelStop = true; }
    int32_t ChangeSymbolRank(SlotModule::SlotModule_SymbolRank rank) const { return DezUdurEngineKey(rank); }
    // The outer key: the first row of the outer table whose rank shares a bit with `outer`; 0 when none.
    int32_t OuterKey(SlotModule::SlotModule_SymbolRank outer) const;

  private:
    platform::Routine Pay(Bonus response);
    platform::Coroutine running_;
};

class DezUdur_BonusBPlayer : public platform::Component {
  public:
    using Bonus = std::shared_ptr<SlotModule::SlotModule_BonusResponse>;

    enum class DezUdur_BonusRank : int32_t {
        One = 1,
        Two = 2,
        Three = 4,
        Five = 8,
        Ten = 16,
        Twenty = 32,
        Fifty = 64,
    };

    platform::Ref<platform::Animator> _WolfAnimator;                     // "Big", "Small", "Exit", "Reset"
    platform::Ref<platform::Animator> _ReelAnimator;                     // int "StartSpin"; "x1", "x2", "Exit"
    int32_t _OuterCheck = static_cast<int32_t>(DezUdur_BonusRank::One);  // DezUdur_BonusRank flags
    int32_t _innerObj = 0;  // 0 unset, 1 first spin, then 1 + the last inner key; 3 stops the reel
    float _onInitWaitTime = 0;
    Event<> OnInit;
    std::vector<std::shared_ptr<platform::AudioClip>> _AudioClip;  // 0 the reel's x1/x2, 1 the wolf leaves
    AudioClipEvent _Audio;
    std::vector<std::shared_ptr<platform::AudioClip>> _wolfClip;
    AudioClipEvent _WolfAudio;
    bool isAudio = false;

    int32_t InnerObj() const { return _innerObj; }
    void InnerObj(int32_t v) { _innerObj = v; }

    void ReelStartSpin(const Bonus& response);
    void ReelStopSpin(int32_t inner);
    void WolfScoreAnimation(int32_t outer, int32_t inner);
    void WolfInnerScoreAnimation(int32_t inner);
    void WolfResetAni();
    void ReelResetAni();
    void OnInitWait();
    void WolfAudio();
    void ReelX1X2Audio();
    int32_t ChangeSymbolRank(SlotModule::SlotModule_SymbolRank rank) const { return DezUdurEngineKey(rank); }

  private:
    void PlayClip(size_t i);
    void WolfLeaves();
    platform::Routine InitLater();
    platform::Routine AudioGap();
};
