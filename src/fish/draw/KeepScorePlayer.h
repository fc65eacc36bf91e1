// KeepScorePlayer: the component on a score board. The board's animation sets its first and its kept
// score, ends it (the seat's kept win is released, and the own seat's marquees are sent if no reward sent
// them first) and returns the board to its pool.
#pragma once

#include <cstdint>
#include <string>

#include "fish/net/FishMachineEvents.h"
#include "fish/net/FishMachineRecords.h"
#include "fish/seat/ScoreController.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class KeepScorePlayer : public platform::Component {
  public:
    KeepScorePlayer();

    KeepScoreData _keepData;
    LongEvent _OnScorePlay, _OnScore;  // scores are 64-bit amounts
    IntEvent _OnWinBet;
    Event<int32_t, std::string> _OnPlayEnd;  // seat, keep id
    ShootingResponseEvent _OnResponseEnd;
    ShotResultResponse _response;

    double Score() const { return _keepData.score; }
    void Score(double value) { _keepData.score = value; }

    void SetInitScore();
    void SetScoreDirectly(double score) { _OnScore.Invoke(KeepScorePlayerWhole(score)); }
    void SetKeepScore();
    void SetScore(double score) { _OnScorePlay.Invoke(KeepScorePlayerWhole(score)); }
    void PlayEnd();
    void RemoveItem();
    void SetResponse(const ShotResultResponse& response);
    void SetData(const KeepScoreData&) {}
    void PlayFinishMarquee();
    void PlayBigWinMarquee();

    // An amount as a whole number, halves to the even one.
    static int64_t KeepScorePlayerWhole(double v);
};
