// JackAdventureWheelRunPlayer: the light round JackAdventure's outer ring. A normal round runs one lamp
// (start steps that speed up, whole laps, slow-down steps) onto the round's "outerIndex"; the special
// round runs a "train" of lamps one lap onto its "spIndex". Lamps are pooled effects on the ring's grids.
//
// A lamp run whose distance no number of added laps makes a whole number of steps (the step width shares
// a factor with the ring that the distance lacks) runs with a step width of 1, which always fits.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "events/boards/ticket_games/JackAdventureModel.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class Effect;
namespace platform {
class AudioClip;
class Transform;
}  // namespace platform

class JackAdventureWheelRunPlayer : public platform::Component {
  public:
    std::shared_ptr<const JackAdventureWheelGameParameter> _WheelGameParameter;
    std::vector<platform::Ref<Effect>> _effect;
    platform::Ref<platform::Transform> _EffectRoot;
    bool _mode1 = true;
    float _runingNextTime = 0.03f;
    bool _mode2 = false;
    float _startWait = 0.1f, _loopWait = 0.05f, _lastFirstWait = 0.1f, _lastWait = 0.05f;
    std::vector<int32_t> _startGrids{0};
    int32_t _startCount = 4;
    int32_t _lastCount = 6;
    int32_t _stopToCountRandom = 3;
    int32_t _skipGridCount = 0;
    int32_t _roundTimes = 0;
    float _startWaitTime = 0.1f;
    float _stopWaitTime = 0.3f;
    float _lastStop = 0.02f;
    std::vector<int32_t> _roundTimesType{1, 2, 2};
    bool _train_mode1 = true;
    float _train_runingNextTime = 0.03f;
    bool _train_mode2 = false;
    float _train_startWait = 0.1f, _train_loopWait = 0.05f, _train_lastWait = 0.1f;
    std::vector<int32_t> _startTrainGrids{0};
    int32_t _startTrainCount = 4;
    int32_t _lastTrainCount = 4;
    int32_t _startIndex = 0;
    int32_t _gridCount = 0;
    int32_t _targetGrid = 0;
    int32_t _lastGrid = 0;
    std::vector<std::shared_ptr<platform::AudioClip>> _startCountSounds, _lastCountSounds;
    std::shared_ptr<platform::AudioClip> _runningAudio;
    Event<std::shared_ptr<platform::AudioClip>> _OnRunning;
    Event<> _OnStartRolling, _OnLoopRolling, _OnLastRolling, _OnEndRolling;
    Event<> _OnStartTrainRolling, _OnStopTrainRolling;
    Event<> _OnWheelStop;
    float _startNextTime = 0, _train_startNextTime = 0;

    void Initialize(bool type);
    void Go(int32_t round, bool type);
    void SetResult(int32_t round);
    // The run's distance to grid `pos` past `currentRound` laps; false, and the run not set, when it does not fit.
    bool SetGrid(int32_t pos, int32_t currentRound);
    void SetTrainResult(int32_t round);
    bool SetTrainGrid(int32_t pos) { return SetGrid(pos, 1); }
    void CheckGridAndIndex();
    Effect* PlayEffect() { return PlayEffect(_startIndex); }
    Effect* PlayEffect(int32_t index);
    void PlayWheelItemAnimation(const std::string& animationName);
    void PlayCurrentWheelItemAnimation(int32_t winPos);
    void PlayCurrenSpWheelItemAnimation(int32_t winPos);
    void PlayLoopWheelItemAnimation(const std::vector<int32_t>& winPos);
    void StopWheelItemAnimation() { PlayWheelItemAnimation("Once"); }
    void EffectStop();
    // Announces a ring grid (the free-game or the special grid) with a lamp that plays "SpLoop".
    void ShowGrid(int32_t grid);

    // The slow-down length for a draw r of the spread.
    static int32_t SlowDownLength(int32_t lastCount, int32_t stopToCountRandom, int32_t r);
    int32_t StepWidth() const { return _stepWidth; }
    bool Running() const { return _running; }

  private:
    int32_t L() const;
    static void Fade(Effect* lamp);
    platform::Routine LampRun();
    platform::Routine TrainRun();
    platform::Coroutine _run;
    bool _running = false;
    int32_t _stepWidth = 1;
};
