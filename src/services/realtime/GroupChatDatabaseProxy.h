// GroupChatDatabaseProxy: the chat topic of the player's slot-machine group or fish table. The topic's
// value is the JSON text of its latest message; the value present when the topic is subscribed is an old
// message and is skipped, every later one is raised as a ChatRoomData. A value that is no JSON text of an
// object, or a database error, is dropped and the subscription stays. Since the first value is skipped, a
// line of the player's goes out only once it has come (GroupChatProxy waits for firstValueCame()): a line
// written before the subscription reached the database would be that first value, and never show.
//
//   proxy->Initialize(database.DatabaseReference());   // subscribes the group's or table's chat
//   proxy->_OnChatRoomEvent.AddPersistentListener(chat, &GroupChatProxy::recvChatRoomMessage);
#pragma once

#include <string>

#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"
#include "platform/services/RealtimeDatabase.h"
#include "services/realtime/RealtimeTopic.h"
#include "social/chat/ChatRoomData.h"

class GroupChatDatabaseProxy : public MonoSingleton<GroupChatDatabaseProxy> {
  public:
    static constexpr const char* kCrashKey = "GroupChatDatabaseProxy";

    ChatRoomDataEvent _OnChatRoomEvent;

    void Initialize(const platform::services::DatabaseReference& reference);
    void InitGroupChatTopic();
    void DestroyGroupChatTopic();
    // The chat topic of the player's game: the table's for a fish game, the machine group's for a slot
    // game, "" for any other game type or a missing template.
    static std::string TopicPath();

    const platform::services::DatabaseReference& GroupChatRef() const { return _chat.reference(); }
    bool subscribed() const { return _chat.subscribed(); }
    // Whether the subscription's first value (the skipped one, or an error) has come.
    bool firstValueCame() const { return _checkInitChat; }
    // One value of the topic (after the skipped first one).
    void Take(const platform::Json& value);

  protected:
    void OnDestroy() override;

  private:
    platform::services::DatabaseReference _database;
    RealtimeTopic::Subscription _chat;
    bool _checkInitChat = false;
};
