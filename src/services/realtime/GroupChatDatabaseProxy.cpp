/*
 * Listens to the chat topic that belongs to the player's current seat and raises an event for each
 * new message. Initialize stores the database root and subscribes at once; InitGroupChatTopic can
 * be called again later, and works out the path anew from the game type and seat each time. The
 * value already present when the listening starts is skipped, and later ones are decoded and
 * handed to Take. Without a path or a root nothing is subscribed.
 */
#include "services/realtime/GroupChatDatabaseProxy.h"

#include <exception>

#include "foundation/core/Debug.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/services/CrashReporter.h"
#include "slot/core/SlotMachineProxy.h"

void GroupChatDatabaseProxy::Initialize(const platform::services::DatabaseReference& reference) {
    if (_database) {
        Debug::LogError("[GroupChatDatabaseProxy] already holds a database root; the new one is refused");
        return;
    }
    // The root must be stored first, because InitGroupChatTopic returns without subscribing when
    // there is none.
    _database = reference;
    InitGroupChatTopic();
}

// An empty result means there is no chat to listen to: no player, a game type other than 0 and 2,
// or a missing path template or group.
std::string GroupChatDatabaseProxy::TopicPath() {
    if (!PlayerProxy::IsExist()) return {};
    PlayerProxy* player = PlayerProxy::Instance();
    const auto& seat = player->GetPlayerMachineInfo();
    switch (player->GetGameType()) {
        case 2:
            if (player->FishTableChat().empty()) return {};
            return RealtimeTopic::Fill(player->FishTableChat(), {{":gameId", seat.GameId},
                                                                 {":roomId", std::to_string(player->BetLevel())},
                                                                 {":tableId", seat.TableId}});
        case 0: {
            const std::string group =
                SlotMachineProxy::IsExist() ? SlotMachineProxy::Instance()->PlayerSlotMacGroup() : std::string();
            // a machine without a group has no group chat
            if (player->SlotMacGroupChat().empty() || group.empty()) return {};
            return RealtimeTopic::Fill(player->SlotMacGroupChat(), {{":groupId", group}});
        }
        default:
            return {};
    }
}

void GroupChatDatabaseProxy::InitGroupChatTopic() {
    // Each subscription skips its own first event, so the flag is cleared before subscribing. If
    // the topic holds A and then changes to B and C, only B and C are handed on.
    _checkInitChat = false;
    const std::string path = TopicPath();
    if (path.empty() || !_database) return;
    platform::services::CrashReporter::Current().SetCustomKey(kCrashKey, path);
    platform::Ref<GroupChatDatabaseProxy> self = this;
    // a second subscription detaches the first (RealtimeTopic::Subscription)
    _chat.Subscribe(_database, path, RealtimeTopic::Kind::ValueChanged,
                    [self](const platform::services::DatabaseEvent& event) {
                        if (!self) return;
                        // the value there at subscription is an old message
                        if (!self->_checkInitChat) {
                            self->_checkInitChat = true;
                            return;
                        }
                        if (event.failed()) {
                            Debug::LogError("[GroupChatDatabaseProxy] database error: " + event.error);
                            return;
                        }
                        platform::Json object;
                        // A value that does not decode to an object is dropped and the
                        // subscription stays.
                        if (RealtimeTopic::DecodeObject(event, object)) self->Take(object);
                    });
}

void GroupChatDatabaseProxy::Take(const platform::Json& value) {
    // The event is raised inside the try as well, so a std::exception that escapes a listener is
    // also recorded here and does not reach the database callback.
    try {
        _OnChatRoomEvent.Invoke(ChatRoomData::FromEntry(value));
    } catch (const std::exception& e) {
        platform::services::CrashReporter::Current().SetCustomKey(kCrashKey, e.what());
    }
}

// Only the subscription ends; the root is kept, so InitGroupChatTopic can start listening again.
void GroupChatDatabaseProxy::DestroyGroupChatTopic() {
    _chat.Unsubscribe();
    platform::services::CrashReporter::Current().SetCustomKey(kCrashKey, "Unsubscribe");
}

void GroupChatDatabaseProxy::OnDestroy() {
    // Detached before the root it was opened from is released.
    _chat.Unsubscribe();
    _database = {};
    MonoSingleton::OnDestroy();
}
