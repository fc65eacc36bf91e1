// The bingo card, its reward schedule and the sequence that follows a collect:
//   BingoQuestCollectEffect  the step sequencer (ball, drawn numbers and lines, rewards with the schedule,
//                            task change, then the upgrade's steps when the server moved the card on);
//   BingoQuestRollPanel      the card: its cells (BingoQuestRollObject) and line marks (BingoQuestLineObject);
//   BingoQuestSchedulePanel  the schedule of rewards by finished lines and the show of a collect's rewards.
// A step whose entry is missing counts as ended, and a step that never reports its end is given up after
// kStepTimeoutSeconds (logged): the sequence always ends.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "events/boards/bingo/BingoQuestProxy.h"
#include "events/rewards/StampAlbumTextureDataEvents.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

class PrefabObjectPool;
class Effect;
namespace platform {
class Transform;
}

// Walks through the steps of one collect in a fixed order, in a single coroutine at a time. It
// knows the steps only as events and end flags, so whatever shows a step has to report back with
// SetEffectEnd.
class BingoQuestCollectEffect : public platform::Component {
  public:
    // The timeout log prints these numbers. The order of play is set by SequenceRoutine and not by
    // the values.
    enum class eEffectState {
        None = 0,
        GetTaskBallEffect = 1,
        RollAndLineObject = 2,
        GetAwardAndScehdule = 3,
        ChangeTaskEffect = 4,
        BingoUpgradeEffect = 5,
        BingoUpgradeEffect2 = 6,
        BingoUpgradeGetAwardAndScehdule = 7,
    };
    struct EffectStateEvent {
        eEffectState EffectState = eEffectState::None;
        // False means the step is still to be played or is playing. InitialState sets it anew for
        // each show.
        bool IsEffectEnd = false;
        Event<> _PlayEvent;
    };
    // Counts for each step separately: if all seven steps are played and none reports its end, the
    // sequence takes at least 105 seconds.
    static constexpr float kStepTimeoutSeconds = 15.0f;

    std::vector<EffectStateEvent> _StateEvents;
    // _Initial fires at each reset and _End on both paths out of the sequence. _RefreshCLobbyInfo
    // follows a reward step that had something to show; _RefreshBingoInfo fires only when there is
    // no upgrade.
    Event<> _Initial, _End, _RefreshBingoInfo, _RefreshCLobbyInfo;

    void ShowCollectEffectState();
    void InitialState();
    void SetEffectStart(const std::string& key);
    void SetEffectEnd(const std::string& key) { SetEffectState(key, true); }
    void SetEffectState(const std::string& key, bool isEnd);
    // Null when the scene lists no entry for the step; callers have to check.
    EffectStateEvent* GetEffectStateEvent(const std::string& key);
    EffectStateEvent* GetEffectStateEvent(eEffectState state);
    bool IsRunning() const { return _running; }
    static eEffectState StateOfKey(const std::string& key);

  private:
    bool Ended(eEffectState state);
    void Mark(eEffectState state, bool ended);
    platform::Routine Play(eEffectState state);
    platform::Routine SequenceRoutine();

    platform::Coroutine _Coroutine;
    bool _running = false;
};

// One number on the card. It keeps the key and two flags and leaves all drawing to the listeners
// of its events.
class BingoQuestRollObject : public platform::Component {
  public:
    IntEvent _RollObjectNumber;
    Event<> _RollObjectUnReached, _RollObjectReached, _PlayGetAnimator;
    BoolEvent _RollObjectReadyEvent;

    int32_t RollObjectKey() const { return _RollObjectKey; }
    bool RollObjectReady() const { return _RollObjectReady; }
    // Fires the event even when the value has not changed, so a reused cell is brought up to date.
    void RollObjectReady(bool value) {
        _RollObjectReady = value;
        _RollObjectReadyEvent.Invoke(value);
    }
    bool Reached() const { return _reached; }

    void SetValue(const bingo::RollObject& obj);
    void SetNumberRoll() { _RollObjectNumber.Invoke(_RollObjectKey); }
    void SetNumberRoll(int32_t number) { _RollObjectNumber.Invoke(number); }
    void SetNumberRollOff(int32_t number);
    void PlayGetRollObject() { _PlayGetAnimator.Invoke(); }
    // Passes a value to the listeners without storing it; RollObjectReady() keeps returning the
    // value last set.
    void SetRollObjectReadyEvent(bool active) { _RollObjectReadyEvent.Invoke(active); }
    void SetRollObjectReadyFadeOut() {}

  private:
    int32_t _RollObjectKey = 0;
    bool _RollObjectReady = false;
    bool _reached = false;
};

class BingoQuestLineObject : public platform::Component {
  public:
    // Compared with an index into WinCheck.Detail, so the first line has key 0, which is also the
    // default.
    int32_t LineKey() const { return _LineKey; }
    void LineKey(int32_t value) { _LineKey = value; }

  private:
    int32_t _LineKey = 0;
};

class BingoQuestRollPanel : public platform::Component {
  public:
    // The position in _BingoRollLevelStruct is the layout index, and the order of LineObjects
    // follows the order of WinCheck.Detail.
    struct BingoRollLevelStruct {
        platform::Ref<platform::SceneObject> LineLayout;
        std::vector<platform::Ref<BingoQuestLineObject>> LineObjects;
    };

    platform::Ref<PrefabObjectPool> _RollObjectPool;
    platform::Ref<PrefabObjectPool> _EffectObjectPool;
    std::string RollObjectSample = "Sample_RollObject";
    std::string RollObjectHitEffect = "Sample_RollObjectHitEffect";
    std::string BingoUpgradeEffect = "Sample_BingoUpgradeEffect";
    platform::Ref<platform::Transform> RollObjectLayout;
    platform::Ref<platform::Transform> BingoUpgradeEffectLayout;
    std::vector<BingoRollLevelStruct> _BingoRollLevelStruct;
    Event<> _OpenBingoEndPanel, _CloseBingoEndPanel;
    IntEvent _remainingTime;
    Event<> _RollAndLineObjectEffectEnd;
    platform::Ref<platform::SceneObject> UpgradeEffect;
    // Indexes of lines already treated as won. An index may occur twice after repeated initial
    // shows; the lookup is not affected.
    std::vector<int32_t> WinCheckLineRecord;

    void ShowBingoQuestRollValueByInitial();
    void ShowBingoQuestRollValueByCollect();
    void ShowBingoQuestRollValue(const bingo::Info& info);
    // Turns the server's level into a layout index. SetRollObjectLevel expects this index and not
    // the raw level.
    int32_t GetBingoLevel(const bingo::Info& info) const { return bingo::CardLayoutIndex(info.Level); }
    void SetRollObjectLevel(int32_t level, const bingo::Info& info);
    std::vector<int32_t> GetNewWinLine(const std::vector<int32_t>& lines, bool initial);
    void DespawnObject();
    void ShowRollObjectHitEffect();
    void ShowLineHitEffect();
    void ShowBingoUpGrade();
    void ContinueUpgrade();
    void SetAllRollObjectReadyEvent(bool active);
    void SetAllRollObjectReadyFadeOut();
    std::vector<BingoQuestRollObject*> Cells() const;
};

class BingoQuestSchedulePanel : public platform::Component {
  public:
    // One step of the schedule. Step j counts as complete once more than j lines are finished.
    struct ScheduleObject {
        DictionaryEvent _SetAwardObjectEvent;
        Event<> IsCollect, IsUnCollect, PlayHitEffect, questing, questUnComplete, questComplete;
    };
    struct ExtraAwardListSetting {
        int32_t line = 0;
        DictionaryEvent _SetAwardObjectEvent;
    };

    std::vector<ScheduleObject> _ScheduleObjectSetting;
    std::vector<ExtraAwardListSetting> _ExtraAwardListSettings;
    std::vector<StampAlbumTextureDataEvent> _OnStampAlbumTextureDataEvent;
    Event<> _GetTextureValue;
    DictionaryEvent _OnGetAwardObjectEvent, _OnGetExtraAwardObjectEvent;
    Event<> _GetAwardAndScehduleEffectEnd, _BingoUpgradeGetAwardAndScehduleEffectEnd;

    // This and the fields down to needPlayGetScheduleEffect, apart from NowFinishLineAmount, are
    // the state of one reward show and are reset by InitialPlayGetRewardEffect.
    std::vector<bingo::Award> awards;
    std::vector<bingo::AwardTexture> awardTextures;
    std::shared_ptr<bingo::ExtraAward> extraAward;
    int32_t NowFinishLineAmount = 0;
    int32_t TotalRewardCount = 0;
    // Position in awards, and also the offset from NowFinishLineAmount to the schedule step that
    // lights up.
    int32_t NowEffectIndex = 0;
    // True for a collect's ordinary rewards, false for upgrade rewards. It decides both whether
    // the schedule advances and which end event closes the show.
    bool needPlayGetScheduleEffect = false;

    void ShowBingoQuestScheduleValueByInitial();
    void ShowBingoQuestScheduleValueByCollect();
    void ShowBingoQuestScheduleValue(const bingo::Info& info);
    void InitialPlayGetRewardEffect(bool isNormal);
    void PlayGetRewardEffect();
    void PlayNextGetRewardEffect();
    void PlayGetScheduleEffect();
};
