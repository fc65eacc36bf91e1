// The lucky wheel's rolls: a ring turns by an eased rotation through at least one whole turn onto its
// target cell, with a small random offset inside the cell, and can settle back onto the cell's centre;
// the core wheel plays the core prize (premium days, an amount, or a prize shown by a picture); the
// pointer's ticks play their clips in turn.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "social/rewards/CollectRewardData.h"

namespace platform {
class Animator;
class AudioClip;
class Sprite;
class Transform;
}  // namespace platform

class WheelRollController : public platform::Component {
  public:
    using Curve = std::function<float(float)>;  // 0..1 of the time to 0..1 of the turn

    float _startModificationAngle = 0;  // the ring angle at which cell 0 sits under the pointer
    platform::Ref<platform::Transform> _wheelPanel;
    int32_t _prizeCount = 1;
    int32_t _turnTimes = 1;
    int32_t _index = -1;
    float _time = 3;
    std::vector<Curve> _animationCurves;
    float _backSec = 0.3f;
    float _throughAngle = 0, _deviationAngle = 0, _tartgetAngle = 0;
    Event<> _OnPlay, _OnStop;

    bool IsRolling() const { return _rolling; }

    void SetPrizeCountAndIndex(int32_t prizeCount, int32_t index) {
        _prizeCount = prizeCount;
        _index = index;
    }
    void Roll();
    void RollBack();
    void SetTargetAngle();
    // The total turn from `current` (the ring's angle, 0..360) to `final` degrees with `turnTimes` whole
    // turns: the ring always turns forward.
    static float TurnOf(float current, float final, int32_t turnTimes);

  private:
    platform::Routine RollRoutine();
    platform::Routine RollBackRoutine();
    bool _rolling = false;
};

class CoreWheelRollController : public platform::Component {
  public:
    struct SpriteRow {
        std::string key;
        std::shared_ptr<platform::Sprite> sprite;
        std::string memo;  // the animation's "CoreWinInt" for that prize
    };

    platform::Ref<platform::Animator> _animator;
    std::vector<SpriteRow> spriteParameter;
    int32_t _PremiumDays = 0;
    std::map<std::string, int32_t> _coreParameters;  // "WheelTicketCost", "CoreWinInt"
    IntEvent _OnPremium;
    CollectRewardDataEvent _OnReward;
    Event<std::shared_ptr<platform::Sprite>> _OnNoPrimium;
    Event<> _OnPlayPremium, _OnPlayNoPrimium, _OnSpin;

    int32_t PremiumDays() const { return _PremiumDays; }
    void SetPrizeData(const std::string& prizeTitle, const CollectRewardDataRef& reward);
    void Roll();
    void FinishCoreWheelPlay();

  private:
    void SetCoreInt(const std::string& name, int32_t value);
};

class AudioPlayInTurn : public platform::Component {
  public:
    std::vector<std::shared_ptr<platform::AudioClip>> _audioClips;
    Event<std::shared_ptr<platform::AudioClip>> _audioPlaying;
    int32_t _turn = 0;

    void PlayAudioInTurn();
    void Reset() { _turn = 0; }
};
