// ActionAllDataBaseProxy: the dispatcher of the servers' pushed actions. It listens to three topics of the
// realtime database (all players, this player, and in slot games the player's room), decodes each
// rewritten child {"type" or "action", "data", "time"} and turns its action into a call on the feature
// that owns it, a dialog, a marquee notice or one of its own events, to which the scene binds listeners.
//
// One per scene, destroyed with it (which unsubscribes). Listening starts when the scene hands it the
// database root (the database-ready event); the paths come from the log-in answer. Only rewrites of an
// existing child reach it; nothing missed while no scene listened is replayed.
#pragma once

#include <string>

#include "events/rewards/FlashMissionRealTimeData.h"
#include "events/rewards/HeartTimeList.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "lobby/MarqueeData.h"
#include "platform/data/Json.h"
#include "services/realtime/RealtimeTopic.h"

class ActionAllDataBaseProxy : public MonoSingleton<ActionAllDataBaseProxy> {
  public:
    // The topic a child arrived on; it decides which key names the action and which actions exist.
    enum class Topic { All, Player, Room };

    // crash-report keys of the three paths
    static constexpr const char* kAllTopicKey = "ActionAllDataBaseProxy_InitActionAllTopic";
    static constexpr const char* kPlayerTopicKey = "ActionAllDataBaseProxy_InitActionPlayerTopic";
    static constexpr const char* kRoomTopicKey = "ActionAllDataBaseProxy_InitActionRoomTopic";

    // ---- events, bound in the scene ----
    MarqueeDataEvent _OnMarqueeDataEvent;
    HeartTimeListEvent _OnHeartTimeDataEvent;
    Event<> _OnBoxNoticeEvent;
    Event<> _OnCollectBoxNoticeEvent;
    Event<> _OnGiftNoticeEvent;
    Event<> _OnGiftProgressStatusChangeEvent;
    Event<> _OnNewPrivateMessageEvent;
    Event<> _OnNewGMMessageEvent;
    Event<> _OnInteractiveEvent;
    Event<> _OnGMOnlineEvent;
    Event<> _OnActivityListEvent;
    Event<> _CloseMachineReserved;
    Event<> _OnAchievementEvent;
    Event<> _OnMaintainEvent;
    Event<> _OnMoneyBagStartEvent;
    DictionaryEvent _OnMoneyBagRemainEvent;
    Event<> _OnMoneyBagNoRemainEvent;
    DictionaryEvent _OnBuyInfo;
    Event<> _OnShowNewsRedDotEvent;
    Event<> _OnShowReferLinkRedDotEvent;
    DictionaryEvent _OnShowBindBoxEvent;
    FlashMissionRealTimeDataEvent _OnFlashMissionRealTimeDataEvent;
    BoolBoolEvent _OnMissionPassRealTimeDataEvent;
    StringEvent _OnMainQuestCompleteRealTimeDataEvent;

    // ---- state ----
    const platform::services::DatabaseReference& DatabaseReference() const { return _database; }
    const platform::services::DatabaseReference& ActionAllDB() const { return _all.reference(); }
    const platform::services::DatabaseReference& ActionPlayerDB() const { return _player.reference(); }
    const platform::services::DatabaseReference& ActionRoomDB() const { return _room.reference(); }
    bool isActionRoomInitialed = false;

    // ---- life cycle ----
    // Keeps the root and subscribes the topics; an empty root does nothing, a second root is refused.
    void Initialize(const platform::services::DatabaseReference& database);
    void DestroyActionPlayerTopicCallBack() { _player.Unsubscribe(); }
    void DestroyActionAllTopicCallBack() { _all.Unsubscribe(); }
    void DestroyActionRoomTopicCallBack() { _room.Unsubscribe(); }

    // Handles one decoded child as if it had arrived on `topic` (the topic handlers' shared step).
    void Dispatch(Topic topic, const platform::Json& child);

    // ---- developer operations ----
    void NoticeProcessTest();
    void TestCDWindow();

  protected:
    void OnDestroy() override;

  private:
    void HandleChild(Topic topic, const platform::services::DatabaseEvent& event);
    void DispatchAll(const std::string& action, const platform::Json& child);
    void DispatchPlayer(const std::string& action, const platform::Json& child);
    void DispatchRoom(const std::string& action, const platform::Json& child);
    void KickPlayer(const platform::Json& data);
    void BuildNotice(const std::string& action, const platform::Json& child);

    platform::services::DatabaseReference _database;
    RealtimeTopic::Subscription _all;
    RealtimeTopic::Subscription _player;
    RealtimeTopic::Subscription _room;
};
