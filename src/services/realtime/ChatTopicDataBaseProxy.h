// ChatTopicDataBaseProxy: the listener of one conversation's topic in the realtime database (a private
// chat's or a GM chat's). The topic's value is the JSON text of the conversation's latest entry; every
// value, and the one present when the listening starts, becomes a ChatRoomData handed on with its topic.
// One topic at a time: listening to another detaches the one before, so two conversations never mix.
//
//   privateChat->_OnlistenTopic.AddPersistentListener(listener, &ChatTopicDataBaseProxy::ListenTopic);
//   privateChat->_OnCloseEvent.AddPersistentListener(listener, &ChatTopicDataBaseProxy::CloseTopic);
#pragma once

#include <string>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "services/realtime/RealtimeTopic.h"
#include "social/chat/ChatRoomData.h"

class ChatTopicMessageEvent : public Event<std::string, ChatRoomData> {};

class ChatTopicDataBaseProxy : public platform::Component {
  public:
    std::string _crashKey = "ChatTopicDataBaseProxy";  // the crash-report key of the listened path
    ChatTopicMessageEvent _OnChatRoomEvent;            // (the topic, its entry)

    // Listens to `topic` below the database root; the topic listened to before is detached first. An empty
    // topic only detaches.
    void ListenTopic(const std::string& topic);
    // Detaches `topic` when it is the one listened to (another topic's close changes nothing).
    void CloseTopic(const std::string& topic);
    // Hands one decoded entry of `topic` on, when it is the topic listened to.
    void TakeEntry(const std::string& topic, const platform::Json& entry);
    const std::string& Topic() const { return _topic; }

  protected:
    void OnDestroy() override { _subscription.Unsubscribe(); }

  private:
    std::string _topic;
    RealtimeTopic::Subscription _subscription;
};
