/*
 * Moves one subscription from topic to topic and turns each decoded entry into an event.
 * ListenTopic records the topic before subscribing, because TakeEntry compares every entry with
 * that record and drops those of another topic.
 */
#include "services/realtime/ChatTopicDataBaseProxy.h"

#include "foundation/core/Debug.h"
#include "foundation/state/SharedInformationProxy.h"
#include "platform/services/CrashReporter.h"

void ChatTopicDataBaseProxy::ListenTopic(const std::string& topic) {
    // Detaching comes before the early return, so an empty topic still ends the old listening.
    _subscription.Unsubscribe();
    _topic = topic;
    if (topic.empty() || !SharedInformationProxy::IsExist()) return;
    auto root = platform::services::RealtimeDatabase::Current().GetReference(
        SharedInformationProxy::Instance()->RealtimeDbEndPoint());
    platform::services::CrashReporter::Current().SetCustomKey(_crashKey, topic);
    platform::Ref<ChatTopicDataBaseProxy> self(this);
    _subscription.Subscribe(root, topic, RealtimeTopic::Kind::ValueChanged,
                            RealtimeTopic::ObjectListener(_crashKey, [self, topic](const platform::Json& entry) {
                                if (self) self->TakeEntry(topic, entry);
                            }));
}

void ChatTopicDataBaseProxy::CloseTopic(const std::string& topic) {
    // With topic B open, a late close of topic A returns here and B stays subscribed.
    if (topic != _topic) return;
    _subscription.Unsubscribe();
    _topic.clear();
}

void ChatTopicDataBaseProxy::TakeEntry(const std::string& topic, const platform::Json& entry) {
    if (topic.empty() || topic != _topic || !entry.is_object()) return;
    _OnChatRoomEvent.Invoke(topic, ChatRoomData::FromEntry(entry));
}
