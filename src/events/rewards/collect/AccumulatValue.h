// Accumulated-value offers: lobby activities in which the player's value (counted by the server) fills a
// bar towards a maximum score, with rewards at score marks collected one by one. "/api/accumulateValue/
// list" gives the running activities (a red dot when any has a reward to collect), "info" {"eventId"} one
// activity's bar and rewards, "collect" {"eventId", "rewardId"} pays a reward and answers with the bar
// again and the balances after it. Every answer is used only when its "code" is "200".
//
// AccumulatValueProxy is the service; AccumulatValueChecker the lobby's red dot; AccumulatValueList the
// list screen with one AccumulatValueActivityElement per activity; AccumulatValueActivityManager the
// detail screen with one AccumulatValueRewardElement per reward; AccumulatValuePrefsUtility the player's
// stored record (the standing activity's one-time tip).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "events/rewards/timed/LobbyOffers.h"
#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "foundation/effects/AnimatorCtrl.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/data/Json.h"
#include "platform/data/Record.h"
#include "social/rewards/CollectRewardData.h"

class RpcRequester;
namespace platform {
class SceneObject;
}

struct AccumulatValueActivityData {
    std::string eventId, icon, type;
    int32_t remaining = 0;
    bool collectFlag = false;
};

struct AccumulatValueActivityList {
    std::vector<AccumulatValueActivityData> accumulatValueActivityData;
};

struct AccumulatValueRewardElementData {
    std::string eventId, id, type;  // type "big" or "small"
    int32_t score = 0;
    std::string status;  // "notFinish", "finish" or "collect"
    bool ShowFlag = false;
    CollectRewardData accumulatValueReward;
};

struct AccumulatValueActivityMainData {
    std::string eventId, banner, verticalBanner, type;
    int32_t remaining = 0, value = 0, maxScore = 0;
    bool isReset = false, finialFlag = false;
    std::vector<AccumulatValueRewardElementData> accumulatValueElementData;
};

struct AccumulatValuePrefsUtilityData {
    bool _accumulatValueVipTip = true;
    static auto Fields() {
        return std::tuple{platform::Field("_accumulatValueVipTip", &AccumulatValuePrefsUtilityData::_accumulatValueVipTip)};
    }
};

class AccumulatValueRewardElement;
class AccumulatValueActivityListEvent : public Event<AccumulatValueActivityList> {};
class AccumulatValueActivityDataEvent : public Event<AccumulatValueActivityData> {};
class AccumulatValueActivityMainDataEvent : public Event<AccumulatValueActivityMainData> {};
class AccumulatValueRewardElementDataEvent : public Event<AccumulatValueRewardElementData> {};
class AccumulatValueRewardElementEvent : public Event<AccumulatValueRewardElement*> {};

class AccumulatValueProxy : public platform::Component {
  public:
    using RunEvent = std::function<void(const AccumulatValueActivityList&)>;
    static constexpr const char* kListPath = "/api/accumulateValue/list";
    static constexpr const char* kInfoPath = "/api/accumulateValue/info";
    static constexpr const char* kCollectPath = "/api/accumulateValue/collect";

    platform::Ref<RpcRequester> _RpcRequester;
    int32_t FakeValue = 0;  // a developer's bar value; sent only by tester builds
    AccumulatValueActivityMainData _accumulatValueActivityMainData;
    Event<> _OnCollectFinalEvent, _OnCloseEvent;
    AccumulatValueActivityMainDataEvent _OnUpdateActivityDataEvent, _OnAccumulatValueActivityMainData;
    AccumulatValueActivityListEvent _OnAccumulatValueActivityListEvent, _OnUpdateAccumulatValueActivityListEvent;
    BoolEvent _OnRedDotEvent;

    void GetAccumulateValueInfo(const std::string& eventId);
    void GetAccumulateValueInfo(const SpecialiseActivityItemData& data) { GetAccumulateValueInfo(data.eventId); }
    void GetReward(AccumulatValueRewardElement* rewardElement);
    void GetActivityList() { _rpcGetActivityList([this](const auto& l) { InitializeActivityListCallBack(l); }); }
    void UpdateActivityList() { _rpcGetActivityList([this](const auto& l) { UpdateActivityListCallBack(l); }); }
    void _rpcGetActivityList(RunEvent runEvent);
    // The list of an answer whose "code" is "200" (false otherwise).
    static bool ReadList(const platform::Json& answer, AccumulatValueActivityList& list);
    // The detail of an answer; nothing when one of its counts is there but no number that fits.
    static std::optional<AccumulatValueActivityMainData> _processAccumulateValueInfo(const std::string& eventId,
                                                                                     const platform::Json& answer);
    void SetCollect(AccumulatValueRewardElement* rewardElement, const platform::Json& answer);
    void InitializeActivityListCallBack(const AccumulatValueActivityList& list) {
        _OnAccumulatValueActivityListEvent.Invoke(list);
    }
    void UpdateActivityListCallBack(const AccumulatValueActivityList& list) {
        _OnUpdateAccumulatValueActivityListEvent.Invoke(list);
    }
    void RedDotEvent(bool flag) { _OnRedDotEvent.Invoke(flag); }
    void Close() { _OnCloseEvent.Invoke(); }
    void TestListCode();
    void TestInfoCode();
};

class AccumulatValueChecker : public platform::Component {
  public:
    platform::Ref<RpcRequester> _RpcRequester;
    BoolEvent _OnRedDotEvent;

    void _rpcGetActivityList();
    void AccumulatValueRedDotStatus(bool flag) { _OnRedDotEvent.Invoke(flag); }

  protected:
    void Start() override { _rpcGetActivityList(); }
};

class AccumulatValueActivityElement : public platform::Component {
  public:
    AccumulatValueActivityData _data;
    StringEvent _OnIconEvent, _OnOpenInfoEvent;
    IntEvent _OnRemainingEvent;
    BoolEvent _OnCollectFlagEvent, _OnTypeEvent;

    bool CollectFlag() const { return _collectFlag; }
    void Initialize(const AccumulatValueActivityData& data);
    void SetCollectFlag(bool flag);
    void ClickOpen() { _OnOpenInfoEvent.Invoke(_data.eventId); }
    void Despawn() { platform::Object::DestroyImmediate(sceneObject()); }

  private:
    bool _collectFlag = false;
};

class AccumulatValueList : public platform::Component {
  public:
    Event<> _OnShowEvent, _OnCloseEvent;
    BoolEvent _OnRedDotEvent;
    platform::Ref<platform::SceneObject> _rect;
    // Makes a new entry under the list (the scene's "SampleItem_ActivityElement").
    std::function<AccumulatValueActivityElement*(platform::SceneObject& parent)> _spawnElement;
    std::vector<platform::Ref<AccumulatValueActivityElement>> _elements;

    void Initialize(const AccumulatValueActivityList& list);
    void UpdateActivity(const AccumulatValueActivityList& list);
    void UpdateActivityTip(const AccumulatValueActivityMainData& detail);
    void CheckCollectFlag();
    void Show() { _OnShowEvent.Invoke(); }
    void Close() { _OnCloseEvent.Invoke(); }
    void Despawn();

  private:
    void Spawn(const AccumulatValueActivityData& data);
};

class AccumulatValueRewardElement : public platform::Component {
  public:
    enum class eCollectStatus { eNotFinish = 0, eFinish = 1, eCollect = 2 };
    struct CollectStatusEvent {
        eCollectStatus State = eCollectStatus::eNotFinish;
        Event<> OnLayout;
    };

    std::vector<CollectStatusEvent> _OnStateEvents;
    Event<> _OnInitEvent, _OnRewardEffectEvent;
    IntEvent _OnScoreEvent;
    Event<CollectRewardData> _OnRewardEvent;
    AccumulatValueRewardElementEvent _OnCollectRewardEvent;
    StringEvent _OnCollectRewardByIdEvent;
    AnimatorCtrlInfoEvent _OnShowFlagEvent;
    BoolEvent _OnShowRewardEvent;
    platform::Json _rewardResult = platform::Json::object();
    AccumulatValueRewardElementData _data;

    eCollectStatus CollectStatus() const { return _status; }
    void Initialize(const AccumulatValueRewardElementData& data);
    void CollectReward() { _OnCollectRewardEvent.Invoke(this); }
    void CollectRewardById() { _OnCollectRewardByIdEvent.Invoke(_data.id); }
    void CollectRewardEffect(const platform::Json& answer);
    void CheckShowChestProxy();
    void Despawn() { platform::Object::DestroyImmediate(sceneObject()); }

  private:
    eCollectStatus _status = eCollectStatus::eNotFinish;
    int32_t _current = -1;
};

class AccumulatValueActivityManager : public platform::Component {
  public:
    static constexpr const char* kPriceProduct = "com.rozirerazu.zqv20.99d_1";

    bool _IsShowVerticalBanner = false;
    AccumulatValueActivityMainData _detail;
    platform::Ref<platform::SceneObject> _rectBigReward, _rectSmallReward;
    float _barWidth = 500;  // the bars' width
    // Makes a reward element under a bar ("SampleItem_BigReward" or "SampleItem_SmallReward").
    std::function<AccumulatValueRewardElement*(platform::SceneObject& parent, bool big)> _spawnReward;
    BoolEvent _OnTypeEvent, _OnBigRewardShowEvent, _OnSamllRewardShowEvent, _OnDescribeEvent, _OnFinalFlagEvent;
    Event<> _OnShowEvent, _OnCloseEvent, _OnFinishEvent, _OnResetActivityEvent, _OnTipEvent;
    IntEvent _OnValueEvent, _OnTipValueEvent, _OnMaxScoreEvent, _OnRemainingEvent;
    StringEvent _OnBannerEvent, _OnPriceTipEvent;
    std::vector<platform::Ref<AccumulatValueRewardElement>> _rewards;

    void Initialize(const AccumulatValueActivityMainData& detail);
    void UpdateData();
    void CheckFinish() { _OnFinalFlagEvent.Invoke(_detail.finialFlag); }
    void FinishReward();
    void Close() { _OnCloseEvent.Invoke(); }
    void Despawn();
    // A reward's place on its bar: bar width ÷ maxScore × score (0 without a max score).
    static float RewardX(float barWidth, int32_t maxScore, int32_t score);
    static std::string PriceTip();
};

class AccumulatValuePrefsUtility : public MonoSingleton<AccumulatValuePrefsUtility> {
  public:
    static constexpr const char* kDataName = "AccumulatValuePrefsUtilityData";
    AccumulatValuePrefsUtilityData _data;

    bool AccumulatValueVipTip() const { return _data._accumulatValueVipTip; }
    void AccumulatValueVipTip(bool v) { _data._accumulatValueVipTip = v; }
    void Save() const;

  protected:
    void Awake() override;
    void OnDestroy() override;
};
