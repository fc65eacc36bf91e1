// HighScoreEffectPlayer and HighScoreEffect: the one-count big win of the global slot screen. The player
// takes the pooled effect object named EffectName, and the effect's animation calls its phases: "wash"
// (AnimationScorePlaySub) counts the win into the balance and the control panel's counters over a time
// that grows with the win's multiple of the bet, scaled by the room's DeltaTimes factor; End hands the
// object back to the pool and the player raises _Stop.
//
//   GetWinBetFactor(25000, 100) == 2.0   (250 bets, 2 whole hundreds: 1 + 0.5 * 2)
//   GetWinBetFactor(9999, 100) == 1.0
//   wash time = win / (bet * factor * room factor) seconds; a room without a row counts at a factor of 1
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "slot/present/score/HighScoreEffectManager.h"

class DoubleCounter;
namespace platform {
class Animator;
class SceneObject;
class Transform;
}  // namespace platform

// One room's speed-up of the big win's wash.
struct DeltaTimes {
    int32_t BetLevel = 0;  // the room
    double Factor = 1;
};

class HighScoreEffect : public platform::Component {
  public:
    HighScoreEffect();

    platform::Ref<DoubleCounter> _Counter;
    platform::Ref<platform::Animator> _Animator;
    bool IsAddInfoChip = true;
    bool IsAddControlChip = true;
    platform::Ref<platform::SceneObject> GoldValueEffect;  // shown to players who have paid
    IntEvent SetRoomImage;
    DoubleEvent _PlayEffect;
    Event<> OnEffectStop;
    Event<> OnEnd;
    Event<> ReadyWashScoreEvent;  // raised by ReadyWashScore
    Event<> WaitTakePicEvent;     // raised by WaitTakePic
    DoubleFloatEvent OnAddInfo;
    DoubleFloatEvent OnAddControl;

    void Play(double ValueScore, bool AutoSkip, double bet, double factor, bool playToGoldInfo);
    void InitialAnimatorTrigger();
    void Skip();
    void SkipWashScore();
    void AnimationScorePlaySub();
    void ReadyWashScore() { ReadyWashScoreEvent.Invoke(); }
    void WaitTakePic() { WaitTakePicEvent.Invoke(); }
    void AnimationStop();
    void End();
    void GetScore();
    void ScreenAndShare();

    bool IsInScorePlayState() const { return _IsInScorePlayState; }
    float InitialDuration() const { return _InitialDuration; }
    // value / (bet * factor) seconds; 0 when bet or factor give no positive pace
    static float WashDuration(double value, double bet, double factor);

  protected:
    void Start() override;

  private:
    bool _IsInScorePlayState = false;
    float _InitialDuration = 0;
    double Value = 0;
    double _Bet = 0;
    double Factor = 1;
    bool PlayToGoldInfo = false;
};

class AutoSpiner;

class HighScoreEffectPlayer : public platform::Component {
  public:
    HighScoreEffectPlayer();

    platform::Ref<platform::Transform> _Parent;
    std::string EffectName;
    platform::Ref<DoubleCounter> _InfoGold;
    platform::Ref<DoubleCounter> _CountrolChip;
    platform::Ref<DoubleCounter> _FreeSpinCountrolChip;
    Event<> _PlayStartEffect;
    Event<> _preparingAddChip;
    Event<> _readyToWashScore;
    Event<> _Stop;
    std::vector<::DeltaTimes> DeltaTimes;
    platform::Ref<AutoSpiner> _AutoSpiner;  // the scene's auto spin; the first one found when unset

    void Play(double value, bool AutoSkip);
    // Whether the effect skips its end by itself: never for a jackpot win while auto spin stops at jackpot
    // wins; otherwise while auto spin runs, or when asked.
    static bool AutoSkipOf(bool stopAtJpWin, double jackpotScore, int32_t autoCount, bool AutoSkip);
    // 1 + 0.5 per whole hundred bets in the win (both rounded to whole numbers first)
    static double GetWinBetFactor(double value, double bet);
    // The room's factor; 1 for a room without a row, or with a factor that is not above 0.
    double RoomFactor(int32_t room) const;
    void ClickGetScore();
    void SkipTheHighScoreEffect();
    void ResetAutoSkip();
    void SetHighEffectAnimatorGreatWin(int32_t n);
    void SetHighEffectAnimatorTrigger(const std::string& name);
    void ClearListeners(HighScoreEffect* effect);
    bool isBigWinState() const { return _isBigWinState; }
    bool isInWashState() const { return _isInWashState; }

  private:
    platform::Ref<HighScoreEffect> _effect;
    float _infoDuration = 0, _controlDuration = 0, _freeDuration = 0;
    bool _isBigWinState = false;
    bool _isInWashState = false;
};
