// The seventy-two transformations click game of a "paipai" draw, for the own seat. The player taps; each
// stage has a number of taps to reach, and reaching it asks the server for the stage's win (a critical
// "draw"), shown in the crit panel; the normal win counts up in even steps; when time is up the server is
// told ("draw" with "action" 0) and its final message ends the game with its total. Every amount comes
// from the server.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fish/draw/DrawResultProxy.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

namespace platform {
class Animator;
class Text;
}  // namespace platform

// The common base of the begin, click and end players.
class DrawGamePlayer : public platform::Component {
  public:
    DrawResultResponseEvent _InitEvent, _StartEvent;
    Event<> _EndEvent;
    bool _isRunning = false;

    virtual void Play(const DrawResultResponse& response) = 0;
    virtual void Stop() = 0;
};

class SeventyTwoTransClickData {
  public:
    int32_t click = 0;
    double win = 0;
    int32_t multi = 0;
};

class SeventyTwoTransData {
  public:
    double normalWin = 0;
    double bonusWin = 0;
    int32_t stage = 0;
    std::vector<SeventyTwoTransClickData> clickData;
};

class SeventyTwoTransBeginPlayer : public DrawGamePlayer {
  public:
    int32_t _playCount = 20;
    int32_t _scriptMaxCount = 1;
    platform::Ref<platform::Animator> _scriptAnimator;
    Event<> _OnPlay;
    std::vector<DoubleEvent> _OnScorePlay = std::vector<DoubleEvent>(2);
    DoubleEvent _OnTotalScorePlay;
    IntEvent _OnScriptPlay;
    DrawResultResponseEvent _playEndEvent;
    SeventyTwoTransData _PlayData;
    DrawResultResponse _response;
    std::vector<double> _listPlayScore;
    int32_t _curScoreState = 0;

    void Init(const DrawResultResponse& response);
    void Play(const DrawResultResponse& response) override;
    void Stop() override {}
    void ScorePlay();
    void NormalPlay(double score);
    double TotalScore() const;
    void FinalResponseUpdate(const DrawResultResponse& response);
    void FinishPlay() { _playEndEvent.Invoke(_response); }
};

class SeventyTwoTransClickPlayer : public DrawGamePlayer {
  public:
    IntEvent _OnClickEvent, _OnClickUpToStandardEvent, _OnClickFinishEvent;
    Event<int32_t, double> _OnCriticalPlay;
    std::vector<int32_t> _listClickCount;
    bool _countDownTimerStart = true;
    SeventyTwoTransData _PlayData;
    DrawResultResponse _response;
    int32_t _curentCount = 0, _totalCount = 0, _state = 0;

    void Init(const DrawResultResponse& response) { SetResponseData(response); }
    void SetResponseData(const DrawResultResponse& response);
    void Reset();
    void ClickButton();
    void CheckSendTimeUp();
    void SendCritical();
    void SendTimesUp();
    void ReceiveCriticalResult(const DrawResultResponse& response);
    void Play(const DrawResultResponse&) override {}
    void Stop() override {}

  private:
    void SendDraw(bool timeUp);
};

class SeventyTwoTransCritControl : public platform::Component {
  public:
    int32_t _mapCount = 5;
    platform::Ref<platform::Animator> _criMapAnimator, _criAnimator;
    std::vector<platform::Ref<platform::Text>> _critScoreList;  // one per stage
    Event<> _OnCritEvent;
    int32_t _criticalCurPlayIndex = 0;

    void Reset();
    void SetRandMapIndex();
    void ReceiveCriticalPlay(int32_t state, double score) { PlayCritScore(state - 1, score); }
    void PlayCritScore(int32_t index, double score);
    void ReceiveFinalScore() {}
};

class SeventyTwoTransEndPlayer : public DrawGamePlayer {
  public:
    DoubleEvent _OnTotalWinEvent;

    void Play(const DrawResultResponse& response) override {
        _InitEvent.Invoke(response);
        _StartEvent.Invoke(response);
    }
    void Stop() override { _EndEvent.Invoke(); }
    void SetTotalWin(const DrawResultResponse& response);
};
