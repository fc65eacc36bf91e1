// DartBoardReportProxy and DartBoardObjectPool: the settlement display of a finished dart board (it
// shows the gold to settle, then after a short delay moves it from the board to the player) and the pool
// of the board's effects (dart and score effects, taken by name and handed back after a delay).
//
//   report->TargetScore(gold); report->StartShow();   // by the board after its accounting wait
//   report->StartAccountingScore();                   // bound: the counters move after _delayTimeToStart
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class SceneObject;
class Transform;
}  // namespace platform

class DartBoardReportProxy : public MonoSingleton<DartBoardReportProxy> {
  public:
    // ---- fields ----
    int64_t _targetScore = 0;  // the gold to settle
    float _duration = 3.0f;
    float _delayTimeToStart = 1.0f;
    Event<> _OnShow;
    Event<> _OnStop;
    LongEvent _OnInitSetScore;
    LongEvent _OnAddTargetValue;
    LongEvent _OnSubTargetValue;
    LongEvent _OnReset;
    FloatEvent _OnInitDuration;

    // ---- operations ----
    int64_t TargetScore() const { return _targetScore; }
    void TargetScore(int64_t value) { _targetScore = value; }
    int32_t RoomId() const;
    void StartShow();
    void StartAccountingScore();
    void SkipPlaying();
    void ResetTarget();
    // The end of the display: the board is asked for again.
    void RefreshBoard();
    bool IsCounting() const { return _routine.isRunning(); }

  private:
    platform::Routine Count();
    platform::Coroutine _routine;
};

class DartBoardObjectPool : public MonoSingleton<DartBoardObjectPool> {
  public:
    std::map<std::string, platform::Ref<platform::SceneObject>> _templates;  // its children, by name
    bool _isInit = false;

    bool IsInit() const { return _isInit; }
    // A copy of the template `name` under `parent` at a world pose; null for an unknown name.
    platform::SceneObject* Take(const std::string& name, const platform::Vector3& position,
                                const platform::Quaternion& rotation, platform::Transform* parent);
    // The same, at the position and rotation of `node`.
    platform::SceneObject* Take(const std::string& name, const platform::Transform* node, platform::Transform* parent);
    // Hands a copy back after `delay` seconds.
    void Return(platform::SceneObject* copy, float delay);

  protected:
    void Start() override;
};
