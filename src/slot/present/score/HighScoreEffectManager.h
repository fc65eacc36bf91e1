// HighScoreEffectManager: the staged big win of the global slot screen. The win's multiple of the bet is
// cut into stages by a table of gates; a pooled effect (HighScoreEffectItem) counts stage after stage,
// each to its own target over its own time, and the balance display counts along. A multiple at or above
// StopAutoSpinWinScore ends auto spin. The effect opens with the jackpot title while a spin that pays a
// jackpot runs, and with the all-plate title when the server named an all-plate kind. The effect's end
// sets the balance to the end value, hands the object back to the pool and raises _Stop.
//
//   gates {10, 20, 5}, {20, 50, 10}, {50, 0, 20}; bet 100, win 3500 (multiple 35):
//   stages (10.0001, 2000, 2 s) and (35, 3500, 1.5 s)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class DoubleCounter;
class ServerPlatformBackend;
namespace platform {
class Animator;
class Transform;
}  // namespace platform

// (amount, duration in seconds)
class DoubleFloatEvent : public Event<double, float> {};

struct HighScoreStruct {
    double minScoreTimesGate = 0;  // least multiple of the stage
    double maxScoreTimesGate = 0;  // multiple at which it is complete; 0 or less: open-ended
    double runRate = 1;            // multiples counted per second
};

struct ScoreTimesStruct {
    double scoreTimesGate = 0;
    double destinationScore = 0;
    double duration = 0;  // seconds
};

class HighScoreEffectItem : public platform::Component {
  public:
    platform::Ref<DoubleCounter> _Counter;
    platform::Ref<platform::Animator> _Animator;
    platform::Ref<platform::Animator> _SubAnimator;
    float _AutoSkipInTheEndState = 4;
    Event<> OnInitial;
    StringEvent _OpenAllKindTitle;
    Event<> _OpenJackpotWinTitle;
    DoubleFloatEvent OnAddInfo;
    Event<> OnSkipWashScore;
    Event<> _ShowShareBtnEvent;
    Event<> OnEnd;

    void Play(bool autoSkip, std::vector<ScoreTimesStruct> stages, const std::string& allKindTitle,
              bool isGetJackpotWin);
    void NextState();
    void Skip();
    void End() { OnEnd.Invoke(); }
    void Begin() {}
    void BeginThird() { _ShowShareBtnEvent.Invoke(); }
    void EndThird() {}
    int32_t currentStage() const { return _currentStage; }
    int32_t stageCount() const { return static_cast<int32_t>(_stages.size()); }
    bool isInTheEndState() const { return _isInTheEndState; }

  private:
    platform::Routine AutoSkipWait();
    std::vector<ScoreTimesStruct> _stages;
    int32_t _currentStage = 0;
    bool _isSkip = false;
    bool _isInTheEndState = false;
    bool _isAutoSkip = false;
};

class HighScoreEffectManager : public platform::Component {
  public:
    double score = 18000;
    double StopAutoSpinWinScore = 500;
    std::vector<::HighScoreStruct> HighScoreStruct;
    platform::Ref<::ServerPlatformBackend> ServerPlatformBackend;
    platform::Ref<platform::Transform> _Parent;
    std::string EffectName;
    platform::Ref<DoubleCounter> _InfoGold;
    IntEvent _PlayStartEffect;
    IntEvent _SetBetMultiEffect;
    Event<> _ShowShareBtnEvent;
    Event<> _Stop;

    void Play() { Play(score, false); }
    void Play(double totalWin, bool AutoSkip);
    // The stages of a win at the current bet; ends auto spin at a multiple of StopAutoSpinWinScore.
    const std::vector<ScoreTimesStruct>& CheckGate(double totalWin);
    // The stages of a win of `multiple` times `bet`.
    static std::vector<ScoreTimesStruct> Stages(const std::vector<::HighScoreStruct>& gates, double multiple,
                                                double bet, double totalWin);
    void SkipTheHighScoreEffect();
    bool isBigWinState() const { return _isBigWinState; }

  private:
    // A slot spin runs and its result pays a jackpot.
    static bool JackpotTitle();
    // The text of the server's all-plate kind (none when no kind is set or its text is missing, logged);
    // the kind is used up.
    std::string AllPlateTitle();

    platform::Ref<HighScoreEffectItem> _item;
    std::vector<ScoreTimesStruct> _stages;
    float InitialInfoGoldDuration = 0;
    bool _isBigWinState = false;
};
