// GameGroupDataBaseProxy: the realtime topic of the player's machine group (or fish table): the emojis and
// chat bubbles of the other seats, seat changes, wins, money bags and the dart board's pokes. Each changed
// child is a JSON text whose "action" (or "type") names its kind and whose "data" carries it; a child of
// an unknown kind or of the wrong shape is dropped, and the subscription stays.
//
//   proxy->Initialize(database.DatabaseReference());   // subscribes a fish table's topic by itself
//   proxy->InitGameGroupTopic(topicId);                // a machine group's topic, from its seat answer
#pragma once

#include <string>

#include "foundation/core/Event.h"
#include "foundation/core/Events.h"
#include "foundation/core/MonoSingleton.h"
#include "hall/DartBoardData.h"
#include "hall/SimpleChatPlayerStatus.h"
#include "platform/data/Json.h"
#include "platform/services/RealtimeDatabase.h"
#include "services/realtime/RealtimeTopic.h"
#include "social/chat/CannedMsgData.h"

class GameGroupDataBaseProxy : public MonoSingleton<GameGroupDataBaseProxy> {
  public:
    static constexpr const char* kCrashKey = "GameGroupDataBaseProxy";

    // ---- events ----
    SimpleChatEmojiPlayerDataEvent _OnSimpleChatEmojiPlayerDataEvent;
    SimpleChatPlayerStatusEvent _OnSimpleChatPlayerStatusEvent;
    SimpleChatPlayerStatusEvent _OnSimpleWinPlayerEvent;
    SimpleChatPlayerStatusEvent _OnSimpleMoneyBagPlayerEvent;
    DartBoardRealTimeDataEvent _OnDartBoardInfoUpdateEvent;
    StringStringEvent _OnTeamHintEvent;  // a seat of the team collected: its machine and object number
    Event<CannedMsgData> _OnCannedMsgDataEvent;

    // ---- subscriptions ----
    void Initialize(const platform::services::DatabaseReference& reference);
    void InitGameGroupTopic(const std::string& path);
    void DestroyGameGroupTopic();
    bool subscribed() const { return _group.subscribed(); }

    // ---- one child ----
    void Dispatch(const platform::Json& child);
    void PlayCannedMsgData(const platform::Json& data);

  protected:
    void OnDestroy() override;

  private:
    platform::services::DatabaseReference _database;
    RealtimeTopic::Subscription _group;
    std::string _pendingPath;  // asked for before the root arrived
    void Subscribe(const std::string& path);
    void PlayerPoke(const platform::Json& data);
};
