// ScoreGroupControl: fronts the kept-score ledgers of the table's seats, one per client seat index.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fish/net/FishMachineEvents.h"
#include "fish/net/FishMachineRecords.h"
#include "fish/seat/ScoreController.h"
#include "platform/core/Component.h"

class ScoreGroupControl : public platform::Component {
  public:
    // Starts with four ledgers: indexes 0 to 3 find one, while -1 and 4 get null from Of.
    std::vector<ScoreController> _ScoreControlList = std::vector<ScoreController>(4);
    ShootingResponseEvent _OnScoreAddFinish, _OnScoreRemoveFinishBySpinId, _OnScoreRemoveFinishByCheckId;

    // The pointer leads into _ScoreControlList and stays owned by it, so don't keep it across a
    // change of the list's size.
    ScoreController* Of(int32_t index);
    double PlayerKeepScore(int32_t index);
    int32_t PlayerKeepScoreCount(int32_t index);
    void AddKeepScoreItem(const ShotResultResponse& response);
    // Raises no _OnScoreAddFinish, unlike the overload that takes a response.
    void AddKeepScoreItem(const std::string& spinId, int32_t index, double score);
    void CreateKeepScoreBoard(const std::string& spinId, int32_t type, int32_t index, double score);
    void RemoveKeepItem(int32_t index);
    void RemoveKeepItem(int32_t index, const std::string& spinId);
    // Ends the board in the ledger without an event; the two methods below check the key, call
    // this and then notify their own listeners.
    void ScoreBoardPlayEnd(int32_t index, const std::string& spinId);
    void ScoreBoardPlayEndBySpinId(const ShotResultResponse& response);
    void ScoreBoardPlayEndByFishId(const ShotResultResponse& response);
    void PlayKeepScoreItem(int32_t, const std::string&, int32_t, double) {}
};
