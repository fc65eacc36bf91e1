// ScoreTimesSelectPlayer: the free game's score multiplier pick. The player touches one of the boxes; it
// shows the won multiplier (the spin record's first script entry's "multi", or the scene's), then the
// other boxes show the other multipliers in a random order.
//
//   Play()   _OnPlay, _OnWaitSelect, wait for Select; the touched box shows the won multiplier,
//            _OnGetScoreTimes(text); wait for EndWait; _OnScoreTimes(text), the other boxes their values;
//            wait for EndWait; _endDelay seconds → _OnStop
//   ReconnectScoreExit(lastRoll)  the last "reel"."script" entry's "multi" becomes the record's only
//            entry; inside a running free game _OnScoreTimes(text) and _ReconnectScoreExit
//
// Every wait is bounded by kScoreTimesWaitLimit seconds (logged), so a scene that never answers delays
// the free game but never holds it.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class ScoreTimesSelectPlayer : public platform::Component {
  public:
    static constexpr float kScoreTimesWaitLimit = 60.0f;  // seconds

    bool _getMultiByResponse = false;
    float _endDelay = 2.0f;
    std::vector<int32_t> _scoreTimes;
    std::vector<IntEvent> _OnTimesEvents;  // one per box
    StringEvent _OnGetScoreTimes, _OnScoreTimes;
    Event<> _OnPlay, _OnWaitSelect, _OnStop, _ReconnectScoreExit;

    int32_t _times = 0;
    int32_t _select = -1;
    bool _wait = false;

    void Select(int32_t box) { _select = box; }
    void SetScoreTimes(int32_t times) { _times = times; }
    void Play();
    void EndWait() { _wait = false; }
    void ReconnectScoreExit(const platform::Json& lastRoll);

  private:
    platform::Routine PickRoutine();
};
