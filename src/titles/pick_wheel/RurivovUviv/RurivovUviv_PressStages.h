// RurivovUviv's press stages. A spin comes as several result entries: the first is the base spin, the
// later ones the results of the press stages. Per entry:
//
// RurivovUviv_BonusGameTypeCheck announces the presses of a stage ("first_press_count" of the first
// entry's sp for the first entry, "second_press_count" for the later ones) and decides whether a later
// entry's win is a big prize (at _bigPrizeTimes the bet or more): the fishing animation shows with a meter
// that starts at _baseBigPrizePercent and climbs by 10 per CheckBigPrizeShow up to _maxBigPrizePercent,
// then the getting animation shows the catch.
//
// RurivovUviv_GetPlayer marks the cells where a fish was caught (the entry's "symbol", 255 for none):
// a cell's first fish is shown with its win effect, a cell still without one plays the no-fish effect,
// a cell caught before stays as it is.
//
//   entry chain: TypeCheck.Play → (EndWait by the scene) → _OnStop → GetPlayer.Play → … → _OnStop
//
// The waits on the scene's reports (EndWait, the getting animation hidden, the effects' ends) end after
// _MaxWaitSeconds, logged.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "slot/core/SlotModule_SlotsResponse.h"

namespace platform {
class Image;
class SceneObject;
class Transform;
}  // namespace platform

class RurivovUviv_BonusGameTypeCheck : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;

    std::string _firstPressCountKey = "first_press_count";
    std::string _secondPressCountKey = "second_press_count";
    float _bigPrizeTimes = 50;
    int32_t _baseBigPrizePercent = 40;
    int32_t _maxBigPrizePercent = 90;
    int32_t _topSymbolId = 3;
    platform::Ref<platform::SceneObject> _fishingAnimation, _gettingAnimation;
    int32_t _bigPrizePercent = 0;
    bool _bigPrizeCheck = false;
    bool _wait = false;
    int32_t _playTimes = 0;
    float _MaxWaitSeconds = 30.0f;

    SlotModule::SlotModule_SlotsResponseEvent _OnPlay, _OnStop;
    IntEvent _OnClickCount;
    DoubleEvent _OnScoreTimes;
    IntEvent _OnBigPrizePercent;
    IntEvent _OnPlayTimes;
    Event<> _OnTopSymbolEvnet;

    void Play(const Response& response);
    void EndWait() { _wait = false; }
    void CheckBigPrizeShow();
    void ShowPlayTimes();

    // The win of an entry in multiples of its bet: the N-of-a-kind prize when one is named, else the sum
    // of the line prizes; 0 without a bet.
    static double ScoreTimes(const SlotModule::SlotModule_SlotsResponse& response);

  private:
    platform::Routine _Play(Response response);
    platform::Routine WaitFor(std::function<bool()> done, const char* what);
};

class RurivovUviv_GetPlayer : public platform::Component {
  public:
    using Response = std::shared_ptr<SlotModule::SlotModule_SlotsResponse>;
    static constexpr int32_t kNoFish = 255;

    bool _waitBeforePlay = false;
    platform::Ref<platform::Transform> _effectRoot;
    std::string _noFishEffectName;
    std::vector<platform::Ref<platform::Image>> _symbolImages;  // one per window cell, reel-major
    std::vector<int32_t> _symbolsState;
    bool _wait = false;
    float _MaxWaitSeconds = 30.0f;

    SlotModule::SlotModule_SlotsResponseEvent _OnWaitBeforePlay, _OnPlay, _OnStop;

    void Play(const Response& response);
    void EndWait() { _wait = false; }
    void ResetState();

    // Adds an entry's catches to the per-cell counts (ids other than 255 count).
    static void CountCatches(std::vector<int32_t>& state, const std::vector<int32_t>& symbols);
    // What a cell shows for an entry, from its count after the entry and the entry's id there: its first
    // fish when this entry caught it, the no-fish effect while it has none; a cell caught before, by
    // this entry or an earlier one, keeps its symbol.
    enum class CellShow { FirstFish, NoFish, Kept };
    static CellShow ShowOf(int32_t count, int32_t id);

  protected:
    void Start() override;

  private:
    platform::Routine _Play(Response response);
};
