// LittleMaryWheelRunPlayer: the lamp that runs around Zovavu Vozu's ring. Idle, it stands on one of the
// start cells; a result makes it run whole laps and then on to the cell of the award hit, each step
// jumping `_skipGridCount` cells, slowing down over the last cells, and flash there.
//
// The run length is made a whole number of steps by adding laps; where that cannot succeed (a ring size
// that is a multiple of the step, with a run length that is not) the laps stop at one step's worth and
// the lamp is put on the target at once. A result whose award names no cell of the ring, or a ring of no
// cells, runs nothing: the run ends at once with the result.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/rewards/minigames/LittleMaryRecords.h"
#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class LittleMaryAwardItem;
namespace platform {
class AudioClip;
}

class LittleMaryWheelRunPlayer : public platform::Component {
  public:
    // ---- editor data ----
    std::vector<int32_t> _startGrids;
    float _runingNextTime = 0.05f;  // the step interval base
    int32_t _startCount = 1;
    int32_t _skipGridCount = 0;  // cells jumped over per step
    int32_t _roundTimes = 2;     // whole laps before the target
    float _lestCount = 5;
    float _lestCountWaitTime = 0.05f;
    float _stopWaitTime = 0.5f;
    std::shared_ptr<platform::AudioClip> _runningAudio;

    // ---- run state ----
    float _startNextTime = 0;
    int32_t _targetGrid = 0;
    int32_t _startIndex = 0;
    int32_t _gridCount = 0;
    int32_t _awardCount = 0;
    std::vector<LittleMaryAwardData> _littleMaryAwardDatum;
    LittleMarySpinResponse _response;
    platform::Ref<LittleMaryAwardItem> _effect;

    Event<std::shared_ptr<platform::AudioClip>> _OnRunning;
    LittleMarySpinResponseEvent _WheelStop;
    LittleMaryAwardDataEvent _OnPlayPerformance, _OnAwardShow;
    Event<> _OnRunStop;

    bool IsRunning() const { return _running; }

    void Intialize();
    void Go(const LittleMarySpinResponse& response);
    void SetSpinResponse(const LittleMarySpinResponse& response);
    void Go();
    void PlayEffect();
    void PlayPerformance();
    void AwardShowGet(const LittleMarySpinResponse& response);

    // The run length from `start` to `target` on a ring of `count` cells: whole laps, then whole steps
    // of `step` cells; -1 when no number of laps makes it a whole number of steps.
    static int32_t RunLength(int32_t count, int32_t start, int32_t target, int32_t roundTimes, int32_t step);

  private:
    // False when the response's award names no cell of the ring.
    bool Prepare(const LittleMarySpinResponse& response);
    platform::Routine Run(LittleMarySpinResponse response);
    platform::Routine StopAfterWait(LittleMarySpinResponse response);
    int32_t Step() const { return _skipGridCount + 1 > 0 ? _skipGridCount + 1 : 1; }
    platform::Coroutine _run;
    bool _running = false;
};
