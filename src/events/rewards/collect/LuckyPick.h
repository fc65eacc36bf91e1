// Lucky Pick: a card-pick reward of the lobby, filled on the gold treasure map. The map's answers carry
// the pick-five record (the finished progress slots and whether a pick is open); the pick request
// ("/api/gold/pick") answers with a ladder of card rows ("winMap"), the reward to show ("paytoshow") and
// the balances after it ("playerInfo"): the server pays. The player turns one card of the current row;
// the turned card always shows the row's hit. After the reward display closes the ladder may climb a row
// (double-up), up to TotalSelectCount rows.
//
// LuckyPickPanel is the request and the answer model; LuckyPickReward one card; LuckyPickRewardShow1 the
// reveal driver; LuckyPickStatus the lobby strip of progress slots.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "social/rewards/CollectRewardData.h"

namespace platform {
class Animator;
}  // namespace platform

class RpcRequester;
class VipLevelUpData;
namespace platform {
class SceneObject;
}

struct LuckyPickInfoData {
    int32_t finishCount = 0;
    bool status = false;  // a pick may be opened now
    int32_t treasureTotalCount = 0;
    int32_t treasureCompleteCount = 0;
};

struct LuckyPickRewardData {
    int32_t idx = -1;          // the card's identity in the ladder: the same idx in the next row is the same card
    bool status = false;       // the one card of the row that the pick hits
    bool isBigReward = false;  // the row's bonus card
    platform::Json reward = platform::Json::object();
};

struct LuckyPickRewardList {
    std::vector<LuckyPickRewardData> rewards;
};

struct LuckyPickMainData {
    std::vector<LuckyPickRewardList> winMap;  // row 0 first
    platform::Json paytoshow;                 // null: nothing to show
    platform::Json playerInfo;                // null: no balances
};

class LuckyPickInfoDataEvent : public Event<LuckyPickInfoData> {};
class LuckyPickRewardDataEvent : public Event<LuckyPickRewardData> {};
class LuckyPickRewardListEvent : public Event<LuckyPickRewardList> {};
class LuckyPickMainDataEvent : public Event<LuckyPickMainData> {};

class LuckyPickPanel : public MonoSingleton<LuckyPickPanel> {
  public:
    static constexpr const char* kPickPath = "/api/gold/pick";

    platform::Ref<RpcRequester> _RpcRequester;
    platform::Ref<platform::SceneObject> _LoadingWaitPanel;
    Event<> _OpenPanelEvent, _ClosePanelEvent, _PayToShowResultEvent;
    StringEvent _priceStrEvent;
    std::string _BuyGoldPickProductId = "com.rozirerazu.zqv20.199luckytake.c1";
    static constexpr const char* kPurchaseType = "luckyPick";  // the purchase answer's kind of this product
    LuckyPickMainData _luckyPickMainData;
    int32_t _CurrentIndex = 0;
    std::string testStr;

    // ---- the model ----
    LuckyPickMainData& luckyPickMainData() { return _luckyPickMainData; }
    std::vector<LuckyPickRewardList>& winMap() { return _luckyPickMainData.winMap; }
    const platform::Json& paytoshow() const { return _luckyPickMainData.paytoshow; }
    void paytoshow(platform::Json v) { _luckyPickMainData.paytoshow = std::move(v); }
    const platform::Json& playerInfo() const { return _luckyPickMainData.playerInfo; }
    void playerInfo(platform::Json v) { _luckyPickMainData.playerInfo = std::move(v); }
    int32_t CurrentIndex() const { return _CurrentIndex; }
    void CurrentIndex(int32_t v) { _CurrentIndex = v; }
    // The row of CurrentIndex (clamped to the rows); empty without rows.
    std::vector<LuckyPickRewardData> CurrentRewards() const;
    // The first card of the current row that the pick hits; null when none.
    const LuckyPickRewardData* CurrentHitReward() const;
    std::vector<LuckyPickRewardData> CurrentNotHitRewards() const;
    // The row after the current one (clamped: the last row when there is no next one).
    std::vector<LuckyPickRewardData> NextRewards() const;

    // ---- operations ----
    void OpenPanel() { _OpenPanelEvent.Invoke(); }
    void ClosePanel() { _ClosePanelEvent.Invoke(); }
    void _rpcGetGoldPick();
    // Reads an answer; one whose "code" is not "200", or with a card that does not read, changes nothing
    // and answers false.
    bool _rpcSetGoldPick(const platform::Json& answer);
    void SetGoldPickProductId();
    void BuyGoldPickProductId();
    void PayToShowResult(const VipLevelUpData& data);
    void UseTestStr();
    void TestPayToShowResultEvent() { _PayToShowResultEvent.Invoke(); }

  private:
    std::vector<LuckyPickRewardData> RowAt(int32_t index) const;
};

class LuckyPickReward : public platform::Component {
  public:
    // The card's animation sends "DoubleUpEnd" when a double-up's animation ends.
    LuckyPickReward();

    platform::Ref<platform::Animator> animator;  // the card's animation state machine
    std::string _lastTrigger;                    // the last trigger set on it
    StringEvent _OnTrigger;                      // the trigger, for the card's view
    Event<> _OnDoubleUpEnd;
    int32_t _ChooseIndex = 0;
    IntEvent _ChooseThisEvent;
    CollectRewardData reward;
    Event<CollectRewardData> _CollectRewardDataEvent, _BigRewardDataEvent;

    int32_t Idx() const { return _idx; }
    void Idx(int32_t v) { _idx = v; }
    bool BigReward() const { return _bigReward; }
    void BigReward(bool v) { _bigReward = v; }

    void ChooseThis() { _ChooseThisEvent.Invoke(_ChooseIndex); }
    void SetReward(const platform::Json& reward, int32_t idx, bool isBigReward);
    void PlaySelectAnimator(const platform::Json& reward, int32_t idx, bool isBigReward);
    void PlayNotSelectAnimator(const platform::Json& reward, int32_t idx, bool isBigReward);
    void PlayNextRewardAnimator(const platform::Json& reward);
    void PlayClose() { SetTrigger("Close"); }
    void SetTrigger(const std::string& trigger);

  private:
    int32_t _idx = -1;
    bool _bigReward = false;
};

class LuckyPickRewardShow1 : public platform::Component {
  public:
    std::vector<platform::Ref<LuckyPickReward>> _LuckyPickRewards;
    int32_t TotalSelectCount = 5;
    IntEvent _PlaySelectAnimatorEvent;
    int32_t ChooseIndex = 0;
    bool HasShowPayToShow = false;
    bool HasChooseIndex = false;
    int32_t doubleUpCount = 0;
    DoubleEvent _InitialBonusValueEvent, _PlayBonusDoubleUpEvent;
    Event<> _NoPlayBonusDoubleUpEvent, _HasBonusRewardEvent, _NotHasBonusRewardEvent, _OnLastCardEvent,
        _CheckToCloseYesEvent, _CheckToCloseNoEvent;
    // The longest the double-up waits for its card animations (seconds); then it goes on, logged.
    float doubleUpWaitLimit = 5.0f;

    void ShowCurrentRewards();
    void PlaySelectAnimator(int32_t index);
    void PlayNotSelectAnimator();
    void RandomSelectSelectAnimator();
    void ShowPayToShow();
    void CheckRewardDoubleUp();
    void RewardDoubleUpDone() { --doubleUpCount; }
    void CheckToClosePanel();
    void OnInitial();
    void SetRewardGroupTrigger(const std::string& trigger);
    void SetRewardGroupTrigger(int32_t index, const std::string& trigger);
    bool IsDoubleUpRunning() const { return _doubleUpRunning; }

    // A new list of the items in random order: each is inserted at a uniform place 0 .. count.
    template <class T>
    static std::vector<T> RandomSortList(const std::vector<T>& list) {
        std::vector<T> result;
        std::mt19937 random{std::random_device{}()};
        for (const T& item : list) {
            std::uniform_int_distribution<size_t> at(0, result.size());
            result.insert(result.begin() + static_cast<std::ptrdiff_t>(at(random)), item);
        }
        return result;
    }

  protected:
    void Update() override;

  private:
    std::vector<LuckyPickReward*> ShownCards() const;
    void _PlayRewardDoubleUpSecondStep();
    bool _doubleUpRunning = false;
    float _doubleUpWaited = 0;
};

struct LuckyPickUI {
    Event<> _OnInitialEvent, _StatusOpenEvent, _StatusClearEvent, _StatusUpdateAmount;
    FloatEvent _StatusFillAmount;
    int32_t treasureCompleteCount = -1;  // not yet shown

    void SetShownCount(int32_t count);
};

class LuckyPickStatus : public platform::Component {
  public:
    // A slot's clear animation sends "StatusClearEnd" when it ends.
    LuckyPickStatus();

    std::vector<LuckyPickUI> _LuckyPickUIs;
    Event<> _OpenEvent, _LuckyPickBtnOn, _LuckyPickBtnOff, _StatusClearBeginEvent, _StatusClearEndEvent;

    const LuckyPickInfoData& luckyPickInfoData() const { return _info; }
    void SetPickFiveInfoData(const LuckyPickInfoData& data) { _info = data; }
    void ShowUI();
    void CloseUI() { _routine = false; }
    void StopShowUI() { _routine = false; }
    void RpcGetGoldPick();
    void StatusFillAmount() { ShowUI(); }
    void StatusClearBegin();
    void StatusClearEnd() { _StatusClearEndEvent.Invoke(); }

  protected:
    void Update() override;

  private:
    void _ShowUI();
    LuckyPickInfoData _info;
    bool _routine = false;
};
