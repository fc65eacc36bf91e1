// The title ZazOzirUzerizev: its two pick bonus games, the feature transition with the choice of bonus
// game 2's mode, the mode kept across scenes and sent with every request, the wild hint of reels 2 to 4
// and the background's random calls.
//
//   bonus game 1 (feature 2): one item opened per round, balls of three prize kinds collected, until an exit
//   bonus game 2 (feature 3): items hold 10, 8, 4, 2, 1 or the exit; every win is scaled by the mode
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"
#include "slot/core/SlotModule_SlotsResponse.h"
#include "slot/flow/SlotModule_BonusResponse.h"

namespace platform {
class Animator;
class AudioClip;
class SceneObject;
class Transform;
}  // namespace platform

// The longest a pick reveal waits for the scene's animation end before it goes on by itself (logged).
inline constexpr float kZazOzirUzerizevWaitLimit = 6.0f;

class ZazOzirUzerizevBoolArrEvent : public Event<std::vector<bool>> {};

namespace SlotModule {

// Ties a key to the event that starts an animation in the scene. Keys should be unique within a
// list, since the search stops at the first match.
struct EffectTrigger {
    std::string key;
    // Shared, so copies of a trigger raise the same event and a listener added through one copy is
    // heard through all.
    std::shared_ptr<Event<>> startEffect = std::make_shared<Event<>>();
};

// the effect keys of an item id: bonus game 1's opened item; bonus game 2's "init_", "open_" and "dark_"
std::string ZazOzirUzerizevBonus1Key(int32_t id);
std::string ZazOzirUzerizevBonus2Key(const std::string& prefix, int32_t id);

// One pick in bonus game 1. SelectObj only reports the item's index; the player then calls
// PlaySelect or PlayNonSelect, and the scene answers with EffectStop when the animation ends.
class ZazOzirUzerizev_BonusGameItem : public platform::Component {
  public:
    // Must equal the item's position in the player's list: the player finds the picked item by
    // position but skips it among the others by this number.
    int32_t _selectItemIndex = -1;
    std::vector<EffectTrigger> _EffectTriggers;
    IntEvent _NextRoundResult, _ItemRank;
    // Both get the same amount, _ItemScore before the animation for the item's own text and
    // _AddScoreEvent after it for the running score.
    DoubleEvent _ItemScore, _AddScoreEvent;
    Event<> _EffectOnStop, _NonSelectEffectOnStop;

    bool CurrentEffectStop() const { return _CurrentEffectStop; }
    void CurrentEffectStop(bool v) { _CurrentEffectStop = v; }
    void SelectObj() { _NextRoundResult.Invoke(_selectItemIndex); }
    void StartEffect(const std::string& key);
    void PlaySelect();
    void PlayNonSelect(int32_t index);
    // Ends the wait of the reveal in progress. If it is not called, the reveal goes on after the
    // time limit with a logged error.
    void EffectStop() { _CurrentEffectStop = true; }
    void ItemInit() { StartEffect("Reset"); }

  private:
    platform::Routine SelectRoutine();
    platform::Routine NonSelectRoutine(int32_t index);
    // Shared by both reveals, so run one at a time on an item: a second one clears the flag that
    // the first is still waiting for.
    bool _CurrentEffectStop = false;
};

// One pick in bonus game 2. It works like the other item but stays open between rounds, so it has
// an enabled state that tells which items can still be picked or revealed.
class ZazOzirUzerizev_BonusGame2Item : public platform::Component {
  public:
    int32_t _selectItemIndex = -1;
    std::vector<EffectTrigger> _EffectTriggers;
    IntEvent _NextRoundResult, _ItemRank;
    DoubleEvent _ItemScore;
    Event<> _EffectOnStop, _NonSelectEffectOnStop;
    BoolEvent _IsEnabledEvent;

    bool IsEnabled() const { return _IsEnabled; }
    // Raises the event on each call, even when the value has not changed, so it can also be used
    // to refresh the scene.
    void IsEnabled(bool v) {
        _IsEnabled = v;
        _IsEnabledEvent.Invoke(v);
    }
    bool CurrentEffectStop() const { return _CurrentEffectStop; }
    void CurrentEffectStop(bool v) { _CurrentEffectStop = v; }
    void SelectObj() { _NextRoundResult.Invoke(_selectItemIndex); }
    void StartEffect(const std::string& key);
    void PlaySelect();
    void PlayNonSelect(int32_t index);
    void EffectStop() { _CurrentEffectStop = true; }
    void ReconnectInitOpen(int32_t remainID);

  private:
    platform::Routine SelectRoutine();
    platform::Routine NonSelectRoutine(int32_t index);
    bool _IsEnabled = true;
    bool _CurrentEffectStop = false;
};

// Leads bonus game 1. Awake collects the items, then Init sets the reveal count and resets them,
// and PlaySelectObj plays the round for the index in selectItemIndex, which must be set first.
class ZazOzirUzerizev_BonusGamePlayer : public platform::Component {
  public:
    // One collected prize: its multiplier of the bet, its ball counter and its text. The loops
    // start at entry 1, so entry 0 is a placeholder that keeps index and prize id equal.
    struct CollectData {
        int32_t multi = 0;
        platform::Ref<platform::Animator> animator1;
        std::shared_ptr<DoubleEvent> scoreEvent = std::make_shared<DoubleEvent>();
    };
    int32_t selectItemIndex = -1;
    std::vector<CollectData> _CollectDatas;
    platform::Ref<platform::SceneObject> _ButtonMask;
    platform::Ref<platform::Transform> _BonusItemRoot;
    // The value of "rounds" at which ResetRoutine plays the added exit. A negative number turns it
    // off.
    int32_t _AddExitRound = 5;
    Event<> _SelectStartEvent, _SelectObjEffectOnStop, _ResetEvent;
    DoubleEvent _AddCollectScoreEvent;
    std::vector<platform::Ref<ZazOzirUzerizev_BonusGameItem>> _ZazOzirUzerizev_BonusGameItems;
    int32_t NonSelectItemCount = 0;
    // Ends of the picked item, the ball collection and the added exit. Each is cleared just before
    // its step starts and has to be set again when that step is over.
    bool SelectObjEffectStop = false, CollectEffectStop = false, AddExitEffectStop = false;
    // Balls per prize from the last roll, used by InitCollect only; during play the counts come
    // from the response instead.
    std::vector<int32_t> objsCount = std::vector<int32_t>(4, 0);
    // the ball counts last set on each counter ("BallCount"), for the scene's texts and the tests
    std::vector<int32_t> ballCounts = std::vector<int32_t>(4, 0);

    void CollectItems();
    void Init();
    void InitCollect();
    void SelectStart() { _SelectStartEvent.Invoke(); }
    void PlaySelectObj();
    void AddCollectScore();
    void ResetCollectCount();
    void Reset();
    // To be called once for each item whose dark reveal has ended; the round waits until the count
    // is zero or less.
    void ReduceNonSelectEffectPlayCount() { NonSelectItemCount -= 1; }
    void ButtonMaskActive(bool state);
    void AutoChooseRound();
    void InitReconnectProxy(const platform::Json& lastRoll);

  protected:
    // Fills the list before Init, which takes its count from the list's size.
    void Awake() override { CollectItems(); }

  private:
    platform::Routine RoundRoutine();
    platform::Routine BallRoutine();
    platform::Routine ResetRoutine();
    void SetBallCount(size_t i, int32_t count);
};

// Leads bonus game 2. InitReconnectProxy restores state, Init and InitCollect show it, and
// PlaySelectObj plays a round for the index set through selectItemIndex.
class ZazOzirUzerizev_BonusGame2Player : public platform::Component {
  public:
    platform::Ref<platform::Transform> _BonusItemRoot;
    // Seconds between the end of the picked item's reveal and what follows, on an exit as well as
    // in a plain round.
    float _SelectDoneDuration = 1.0f;
    BoolEvent _AfterSelectButton;
    DoubleEvent _WinScore, _TotalWinScore;
    Event<> _SelectObjEffectOnStop;
    IntEvent _MultiWinValueEvent, _selectItemIndexEvent;
    std::vector<platform::Ref<ZazOzirUzerizev_BonusGame2Item>> _ZazOzirUzerizev_BonusGameItems;
    // The second flag is for all the dark reveals together, so set it once the last of them has
    // ended; setting it after the first ends the round early.
    bool SelectObjEffectStop = false, NonSelectObjEffectStop = false;
    // Opened id per item position, 0 for an item not yet opened.
    std::vector<int32_t> selectedItemLists;

    int32_t selectItemIndex() const { return _selectItemIndex; }
    void selectItemIndex(int32_t v) {
        _selectItemIndex = v;
        _selectItemIndexEvent.Invoke(v);
    }
    void Init();
    void InitCollect();
    void PlaySelectObj();
    void AutoChooseRound();
    void ButtonMaskActive(bool state) { _AfterSelectButton.Invoke(state); }
    void InitReconnectProxy(const platform::Json& lastRoll);

  private:
    platform::Routine RoundRoutine();
    int32_t _selectItemIndex = -1;
};

// Books a round's win and passes the response on through _OnStop. The overloads without an
// argument use the response stored by InitBonusGameResponse; if none was stored they do nothing.
class ZazOzirUzerizev_BonusGamePayResultPlayer : public platform::Component {
  public:
    std::shared_ptr<SlotModule_BonusResponse> _GameResponse;
    DoubleEvent _OnBonusWin, _OnTotalWin;
    SlotModule_BonusResponseEvent _OnStop;

    void InitBonusGameResponse(std::shared_ptr<SlotModule_BonusResponse> response) { _GameResponse = std::move(response); }
    void WinAddToTotalWinBonusGameA(const std::shared_ptr<SlotModule_BonusResponse>& response);
    void WinAddToTotalWinBonusGameB(const std::shared_ptr<SlotModule_BonusResponse>& response);
    void WinAddToTotalWinBonusGameA() { WinAddToTotalWinBonusGameA(_GameResponse); }
    void WinAddToTotalWinBonusGameB() { WinAddToTotalWinBonusGameB(_GameResponse); }
};

// Sends the opening figures of the bonus scene. Init raises the start event, and EndInitLayout and
// the timer calls just pass the scene's signals on.
class ZazOzirUzerizev_BonusSelectLayoutInit : public platform::Component {
  public:
    DoubleEvent _OnBet, _OnTotalWin;
    Event<> _StartInitLayoutEvent, _EndInitLayoutEvent, _TimerStartEvent, _TimerStopEvent;

    void Init();
    void Init(const std::shared_ptr<SlotModule_BonusResponse>& response);
    void EndInitLayout() { _EndInitLayoutEvent.Invoke(); }
    void TimerStart() { _TimerStartEvent.Invoke(); }
    void TimerStop() { _TimerStopEvent.Invoke(); }
};

}  // namespace SlotModule

struct ZazOzirUzerizevSpData {
    // The mode's index, 0 to 3, not its multiplier; 0 is the mode with multiplier 1.
    int32_t SelectBonusGame2Mode = 0;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("SelectBonusGame2Mode", &ZazOzirUzerizevSpData::SelectBonusGame2Mode)};
    }
};

// Holds the chosen mode: Awake loads it, Start sends it out, and it is written back on pause and
// on destruction.
class ZazOzirUzerizevConnectManager : public MonoSingleton<ZazOzirUzerizevConnectManager> {
  public:
    // The key for both saving and loading; changing it leaves a stored mode unread.
    static constexpr const char* kStoreName = "ZazOzirUzerizevSpData";
    std::string inputData;
    ZazOzirUzerizevSpData _ZazOzirUzerizevSpData;
    IntEvent _SelectBonusGame2ModeEvent;
    DictionaryEvent _SetInputDataEvent;

    int32_t SelectBonusGame2Mode() const { return _ZazOzirUzerizevSpData.SelectBonusGame2Mode; }
    // Takes any number without a range check, since ModeValue treats unknown ones as multiplier 1.
    // The value is only in memory until Save runs.
    void SelectBonusGame2Mode(int32_t mode) {
        _ZazOzirUzerizevSpData.SelectBonusGame2Mode = mode;
        _SelectBonusGame2ModeEvent.Invoke(mode);
    }
    int32_t SelectBonusGame2ModeValue() const { return ModeValue(SelectBonusGame2Mode()); }
    static int32_t ModeValue(int32_t mode);
    // the request pairs of `inputData` with "bonus_multi_index"; text that is no object gives only that pair
    static platform::Json InputPairs(const std::string& inputData, int32_t mode);
    void Save();
    void Load();

  protected:
    void Awake() override;
    void Start() override;
    // Saves on the way into the background, as the app may be ended there without OnDestroy being
    // called.
    void OnApplicationPause(bool paused) override {
        if (paused) Save();
    }
    void OnDestroy() override;
};

// the mode multiplier of the bonus scenes: the manager's, 1 without one
int32_t ZazOzirUzerizevModeValue();

// Leads into a feature: PlayTransEffect stores the scene and starts the animation, LoadScene asks
// for the scene, and AllowSceneTrue opens it and names the feature.
class ZazOzirUzerizevFeatureGame : public platform::Component {
  public:
    platform::Ref<platform::Animator> animator;
    IntEvent _PlayTimesEvent, _SelectBonusGame2ModeEvent;
    StringEvent _LoadSceneEvent, _AllowSceneTrueEvent;
    Event<> _SetFreeGameEvent, _SetBonusGame1Event, _SetBonusGame2Event;
    // Guards the choice of the mode. Clear it before a new choice is offered, or that choice is
    // ignored.
    bool isSelect = false;

    int32_t FeatureID() const { return _FeatureID; }
    void FeatureID(int32_t v) { _FeatureID = v; }
    const std::string& FeatureScene() const { return _FeatureScene; }
    void PlayTransEffect(const std::string& featureScene);
    void LoadScene() { _LoadSceneEvent.Invoke(_FeatureScene); }
    void AllowSceneTrue();
    void SelectBonusGame2Mode(int32_t mode);
    void AutoSelectBonusGame2Mode();

  private:
    int32_t _FeatureID = 0;
    std::string _FeatureScene;
};

// Works out at the start of a spin how far the followed symbol fills a line, then picks the
// matching sound as each reel reports a symbol.
class ZazOzirUzerizevWildHintPlayer : public platform::Component {
  public:
    struct ReelIndexAudioData {
        int32_t reelIndex = 0;
        std::shared_ptr<platform::AudioClip> matchAudioClip, noMatchAudioClip;
    };
    struct WildHintData {
        SlotModule::SlotModule_SymbolRank symbolRank{};
        std::vector<ReelIndexAudioData> reelIndexAudioDatas;
    };
    struct PosData {
        int32_t reelIndex = 0;
        int32_t pos = 0;
    };
    struct LinePosData {
        // In line order; the first three places are compared, each by its cell number in the
        // window.
        std::vector<PosData> posDatas;
    };
    std::vector<WildHintData> _wildHintDatas;
    std::vector<LinePosData> _linePosDatas;
    ZazOzirUzerizevBoolArrEvent _matchListenReelEvent;
    AudioClipEvent _playAudioClipEvent;
    // One flag for each of the reels at index 1 to 3, filled from the left: {true, true, false}
    // means that two places match.
    std::vector<bool> MatchHintArray = std::vector<bool>(3, false);
    // the window's row count when no machine is there to ask (tests)
    int32_t _rows = 0;

    const std::vector<bool>& MatchListenReel() const { return _MatchListenReel; }
    void MatchListenReel(std::vector<bool> v) {
        _MatchListenReel = std::move(v);
        _matchListenReelEvent.Invoke(_MatchListenReel);
    }
    void OnInit(const std::shared_ptr<SlotModule::SlotModule_SlotsResponse>& response);
    void CheckWildHint(int32_t pos, int32_t scatterCount, int32_t reelIndex, SlotModule::SlotModule_SymbolRank symbolRank);

  private:
    std::vector<bool> _MatchListenReel = std::vector<bool>(5, false);
};

class ZazOzirUzerizevBackgroundProxy : public platform::Component {
  public:
    float randomMinSecond = 6.0f;
    float randomMaxSecond = 12.0f;
    Event<> _playRandomEvent;

  protected:
    void Start() override;

  private:
    platform::Routine RandomRoutine();
};
