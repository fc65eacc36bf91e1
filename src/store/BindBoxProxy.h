// The blind box: a limited-time store event in which the player buys one of several gift boxes with real
// money and receives the reward that the confirmed purchase reveals ("paytoshow"), beside a row of tiered
// prizes (tier 99 is the last prize, shown apart). The server runs the event and pushes its changes to
// every client on the database's root child "bindBox" ({"type": "sync", "data"}); a push that arrives
// during a purchase or an opening waits and is applied after it, in arrival order.
//
// BindBoxStatus is the lobby's entrance (whether an event runs and how long it lasts); BindBoxDownloadCtrl
// opens the feature; BindBoxProxy loads the event ("/api/buy/product/bindBox") and drives the gift and
// prize panels. A box is bought with the pack list id "<event id>:<box index>".
#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "content/SystemDownloadCtrl.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"
#include "services/realtime/RealtimeTopic.h"
#include "store/VipLevelUpData.h"

class RpcRequester;
class PrefabObjectPool;
namespace platform {
class SceneObject;
}

struct BindBoxListStruct {
    int32_t index = 0;  // 1-based position in the answer
    bool state = false;
    std::optional<platform::Json> reward;
};
struct BindBoxItemStruct {
    int32_t tier = 0;  // 99: the last prize
    int32_t current = 0;
    platform::Json reward;
};
struct BindBoxDataStruct {
    std::string id, productId, bundle, title, subTitle, notice;
    int64_t endTime = 0;
    std::vector<BindBoxListStruct> list;
    std::vector<BindBoxItemStruct> items;

    const BindBoxListStruct* GetBlindBoxListStruct(int32_t index) const;
    // Reads an event object (an answer or a push's data): each key replaces its field only when present.
    void Read(const platform::Json& object);
};
class BindBoxDataStructEvent : public Event<BindBoxDataStruct> {};
class BindBoxListStructEvent : public Event<BindBoxListStruct> {};
class BindBoxItemStructEvent : public Event<BindBoxItemStruct> {};

class BindBoxStatus : public platform::Component {
  public:
    std::string Id, Bundle;
    BoolEvent _LayoutBoolEvent;
    StringStringEvent _OpenBindBoxPanelEvent;
    LongEvent _OnEndTimeEvent, _OnEndTime0Event, _OnNoEndTimeEvent;

    void SetData(const platform::Json& answer);
    void OpenBindBoxPanel() { _OpenBindBoxPanelEvent.Invoke(Id, Bundle); }
};

class BindBoxProxy : public MonoSingleton<BindBoxProxy> {
  public:
    static constexpr const char* kEventPath = "/api/buy/product/bindBox";

    // ---- scene data ----
    platform::Ref<RpcRequester> _RpcRequester;
    platform::Ref<platform::SceneObject> _LoadingWaitPanel;
    std::string BindBoxTopic = "bindBox";
    std::string _testStr;
    Event<> _OpenPanelEvent, _ClosePanelEvent;
    StringEvent _IdEvent, _BundleEvent;
    Event<> _SetBindBoxDataEvent, _PayToShowStartEvent, _PayToShowEndEvent;

    // ---- state ----
    BindBoxDataStruct& bindBoxDataStruct() { return _bindBoxDataStruct; }
    const std::string& BindBoxId() const { return _bindBoxDataStruct.id; }
    const std::string& BindBoxProductId() const { return _bindBoxDataStruct.productId; }
    const std::string& BindBoxBundle() const { return _bindBoxDataStruct.bundle; }
    platform::Json paytoshow = platform::Json::object();
    bool IsInOpenBox = false;
    bool IsSubscribed() const { return _topic.subscribed(); }
    bool IsLoading() const { return _loading; }
    size_t PendingPushes() const { return _pending.size(); }

    // ---- operations ----
    void OpenPanel(const std::string& id);
    void ClosePanel();
    void OpenBindBoxProductId(const std::string& packId);
    void PayToShowResult(const VipLevelUpData& result);
    void OpenNormalAndChest();
    void PayToShowEnd();
    void TestData();
    // A pushed child's object: a "sync" push waits its turn, any other is ignored.
    void OnTopicChild(const platform::Json& child);

  protected:
    void Update() override;
    void OnDestroy() override;

  private:
    void Subscribe();
    void Unsubscribe() { _topic.Unsubscribe(); }
    void RequestEvent();
    void ApplyEvent(const platform::Json& object);
    BindBoxDataStruct _bindBoxDataStruct;
    RealtimeTopic::Subscription _topic;
    bool _loading = false;
    std::deque<platform::Json> _pending;  // pushes waiting for the purchase and the opening to end
};

// The feature's download gate: the first opening fetches the bundle, then every opening goes to the proxy.
class BindBoxDownloadCtrl : public SystemDownloadCtrl {
  public:
    std::string Id, Bundle;
    platform::Ref<BindBoxProxy> _proxy;

    void OpenPanel(const std::string& id, const std::string& bundle);
    void Initialize() override;
    void PayToShowResult(const VipLevelUpData& result) {
        if (_proxy) _proxy->PayToShowResult(result);
    }
};

class BindBoxGiftItem : public platform::Component {
  public:
    BindBoxListStruct _box;
    std::string _eventId;
    StringEvent _IAPPackId, _ClickIndexEvent;
    BoolEvent _GiftActiveOnEvent, _GiftActiveOffEvent;
    DictionaryEvent _RewardDataEvent;

    void SetData(const BindBoxListStruct& box, const std::string& eventId);
    void ClickIndex();
};

class BindBoxGiftPanel : public platform::Component {
  public:
    std::string GiftItem = "BindBoxGiftItem";  // the box template
    platform::Ref<platform::SceneObject> GiftLayout;
    platform::Ref<PrefabObjectPool> _PrefabObjectPool;
    StringEvent _TitleEvent, _SubTitleEvent, _CurrenyEvent, _NoticeEvent, _EndTimeEvent;

    void ShowBindBoxGiftPanel();
    void DespawnObject();
    static std::string NoticeText(const std::string& notice);
};

class BindBoxRewardItem : public platform::Component {
  public:
    struct TierData {
        int32_t tier = 0;
        Event<> _LayoutEvent;
    };
    BindBoxItemStruct _prize;
    std::vector<TierData> _TierDatas;
    IntEvent _SetTierAnimation, _CurrentEvent;
    DictionaryEvent _RewardDataEvent;

    void SetData(const BindBoxItemStruct& prize);
};

class BindBoxRewardPanel : public platform::Component {
  public:
    std::string RewardItem = "BindBoxRewardItem";
    platform::Ref<platform::SceneObject> RewardLayout;
    platform::Ref<PrefabObjectPool> _PrefabObjectPool;
    DictionaryEvent _LastRewardDataEvent;

    void ShowBindBoxRewardPanel();
    void DespawnObject();
};
