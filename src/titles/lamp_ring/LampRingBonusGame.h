// The lamp-ring bonus game of DozevUvorad, Radureride and DodirAdad: a ring of 26 lamps round four inner
// reels. Each round the inner reels spin and stop on the round's four objects while a light runs round
// the ring and stops on a lamp showing the round's outer object; the round's wins are then shown and
// added up (the inner win, four wild lights from the wild lamp, the stop lamp's match with the inner
// reels). Rounds follow while the result says some remain; then the game adds its total to the spin's
// total score, once, and raises _End.
//
// Where a round comes from (scene data): with _AskEngineForRounds the game asks the local engine itself
// (the lamp-ring input, DozevUvorad and Radureride on the local-engine backend); otherwise it raises
// _OnAskRound, which the scene binds to the round controller's bonus step, and reads the step's raw
// data (SetRoundRawData, bound to the engine service's bonus raw data). DodirAdad always takes the
// controller's steps: it fetches nothing itself.
//
// Every wait ends: a round that does not come (RoundResultFailed, a malformed answer, or no answer
// within _RoundWaitLimit seconds) ends the game with the total so far; effects that never stop are
// waited for at most _EffectWaitLimit seconds. The running total is kept as a number, never re-read from
// the win counter's text.
//
// The scene below the component: `Source` holds the 26 lamps (an image and an animator each, in ring
// order); each child of `SourceInside` holds an inner reel as its first child, whose child 1 is the
// result slot and child 3 the visible symbol.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Routine.h"
#include "titles/lamp_ring/LampRingRound.h"

namespace platform {
class Animator;
class AudioClip;
class AudioSource;
class Image;
class SceneObject;
class Text;
}  // namespace platform
class SlotModule_Symbol;

namespace SlotModule {

class LampRingInnerReel;

class LampRingBonusGame : public platform::Component, public LampRingRoundResult {
  public:
    // The engine function that answers the lamp-ring input.
    static constexpr const char* kLampRingFunction = "Rand_GetBonusGameResult";

    LampRingBonusGame();

    // ---- the ring and the inner reels ----
    std::vector<platform::Ref<platform::Image>> Reel;  // the 26 lamps, filled at start from Source
    int32_t OuterReelNumber = 0;                       // the lamp where the light stands
    int32_t RunCount = 0;                              // steps left in the light run
    int32_t RunWildCount = 0;                          // steps left in the wild light run
    std::vector<int32_t> Position;                     // the lamps of this round's wild lights
    std::vector<platform::Ref<LampRingInnerReel>> ReelInside;
    std::vector<platform::Ref<SlotModule_Symbol>> SymbolsStart;   // visible slot 3 of each inner reel
    std::vector<platform::Ref<SlotModule_Symbol>> SymbolsResult;  // result slot 1 of each inner reel
    bool WildRun = false;

    // ---- scene data ----
    std::vector<platform::Ref<platform::Animator>> LineRateImage;  // 0 left three, 1 all four, 2 right three
    std::vector<platform::Ref<platform::Animator>> RateImage;      // per prize object, index object − 3
    std::vector<platform::Ref<platform::Text>> UIText;             // 0 win, 1 bet, 2 rounds left, 3 diagnostic
    platform::Ref<platform::SceneObject> Source;
    platform::Ref<platform::SceneObject> SourceInside;
    Event<> _End;
    platform::Ref<platform::AudioSource> OuterReelScource;
    platform::Ref<platform::AudioSource> WinTipScource;
    std::vector<std::shared_ptr<platform::AudioClip>> OuterReelClip;  // 14 clips
    std::vector<std::shared_ptr<platform::AudioClip>> WinTipClip;     // small, middle, big, inner
#ifdef GLIX_TESTER_TOOLS
    bool BackDoor = false;  // ask the engine for the developer input
    bool BackDoorGet() const {
        return BackDoor;
    }
    void BackDoorGet(bool value) {
        BackDoor = value;
    }
#endif

    // ---- where rounds come from (scene data) ----
    bool _AskEngineForRounds = false;
    Event<> _OnAskRound;  // the next round from the round controller
    Event<> _OnStart;     // the set-up begins (the scene starts the round controller here)
    float _RoundWaitLimit = 30.0f;
    float _EffectWaitLimit = 10.0f;
    // Set: once a round's inner win has shown, the round raises _OnInnerWinShow (a title's own show of the
    // inner win) and goes on when InnerWinShown is called, or _InnerWinShowLimit seconds later.
    bool _WaitInnerWinShow = false;
    Event<> _OnInnerWinShow;
    float _InnerWinShowLimit = 30.0f;
    void InnerWinShown() {
        innerWinShown_ = true;
    }

    // ---- rounds ----
    // Fills the round record for the next round (DodirAdad: nothing).
    virtual void GetBonusGameResult();
    // A round controller's step as raw data: an object whose "bg_script" is the round.
    void SetRoundRawData(const std::string& text);
    // The round controller's step failed.
    void RoundResultFailed();
    void StartPlay();

    // ---- the light ----
    void Run();
    void RunFast();
    void RunFastWild();
    int32_t RandomObjectPositionSelect(int32_t Number);
    int32_t RandomWildObjectPositionSelect(int32_t Number, int32_t i);

    // ---- wins ----
    void WinSound();
    void WinWildSound(int32_t i);
    // The game's running total (the triggering spin's win and every win shown since).
    double TotalWin() const {
        return total_;
    }
    bool Ended() const {
        return ended_;
    }
    platform::RandomStream& random() {
        return random_;
    }

  protected:
    void Start() override;
    // Asks the engine for the next round with the title's inputs and reads its answer.
    virtual void AskEngine();
    // One engine request: the answer read into the record; false (error logged) when unusable.
    bool AskEngineWith(const platform::Json& input);
    // The next round from where this title's rounds come from.
    void RequestRound();
    double Bet() const;

  private:
    platform::Routine Round();
    platform::Routine Spin();
    platform::Routine Check();
    platform::Routine RoundWild();
    platform::Routine InnerLight(platform::Ref<platform::Animator> a);
    platform::Routine OuterLight(platform::Ref<platform::Animator> a, platform::Ref<platform::Animator> b);
    // Takes and plays the win effect of `object` on each listed inner reel (0..3), counted.
    void PlayWinEffects(int32_t object, const std::vector<int32_t>& reels);
    platform::Routine WaitEffects();
    void AddWin(double win);
    void EndGame();
    void LampImage(int32_t lamp, bool on);
    platform::Animator* LampAnimator(int32_t lamp) const;
    void SetUIText(size_t index, const std::string& text);
    void AppendText(size_t index, const std::string& text);
    void PlayOuterClip(size_t index);
    void PlayWinTip(size_t index);

    double total_ = 0;
    bool roundReady_ = false;
    bool roundFailed_ = false;
    bool ended_ = false;
    bool innerWinShown_ = false;
    int32_t effectCount_ = 0;
    int32_t effectGroup_ = 0;
    std::vector<int32_t> wildLamps_;  // the lamp of each wild light of the round, −1 when it did not run
    platform::RandomStream random_;
};

class DozevUvoradBonusMari : public LampRingBonusGame {
  protected:
    void AskEngine() override;
};

class Radureride_BonusMari : public LampRingBonusGame {
  protected:
    void AskEngine() override;
};

class DodirAdad_BonusMari : public LampRingBonusGame {
  public:
    // DodirAdad fetches no round itself: its rounds are the round controller's steps.
    void GetBonusGameResult() override {}
};

// The win counter's text of a total: whole numbers without a fraction.
std::string LampRingTotalText(double total);

}  // namespace SlotModule
