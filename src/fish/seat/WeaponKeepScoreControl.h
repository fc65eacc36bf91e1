// SpecialKeepScoreControl: the settlement of special weapons that hit many fish. A settlement waits for
// its hits that carry a score; when the last of them has been shown, its final board shows.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "fish/net/FishMachineEvents.h"
#include "fish/net/FishMachineRecords.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

// One settlement awaited.
class ShotResultResponseKeepData {
  public:
    int32_t _maxScoreCount = 0;  // the settlement's hits that carry a score
    int32_t _curScoreCount = 0;  // hits shown so far
    ShotResultResponse _response;
};

class SpecialKeepScoreControl : public platform::Component {
  public:
    std::vector<ShotResultResponseKeepData> _SpecialKeepScoreResponseList;
    // Pending direct settlements: the record and its routine.
    std::vector<std::pair<ShotResultResponse, platform::Coroutine>> _CoroutineDic;
    ShootingResponseEvent _OnReceiveFinishToShowEvent, _OnReceiveFinishToShowEventByKill, _OnScoreFinishBySpinIdEvent,
        _OnSpecialResponseRemove;

    void AddSpecialKeepData(const ShotResultResponse& response);
    void RemoveScoreCount(const ShotResultResponse& response);
    void ShowScoreBoardDirectly(const ShotResultResponse& response);
    void FinishScoreBoard(const ShotResultResponse& response) { _OnScoreFinishBySpinIdEvent.Invoke(response); }
    void RemoveCoroutineDic(int32_t seat);

  private:
    platform::Routine SettleDirectly(ShotResultResponse response);
};
