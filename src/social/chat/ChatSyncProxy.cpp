/*
 * Fetches a channel's stored messages and feeds them to the channel listener, which it then
 * subscribes.
 */
#include "social/chat/ChatSyncProxy.h"

#include "net/http/ErrorInfo.h"
#include "net/http/RpcRequester.h"
#include "platform/data/JsonText.h"
#include "services/realtime/ChatRoomDataBaseProxy.h"
#include "social/friends/FriendBlackProxy.h"

using platform::Json;

void ChatSyncProxy::GetChatSycn(const std::string& topicId) { StartCoroutine(SyncRoutine(topicId)); }

// The topic is taken by value because the coroutine can outlive the caller's string.
platform::Routine ChatSyncProxy::SyncRoutine(std::string topicId) {
    // This wait has no time limit.
    co_await platform::WaitUntil{[] { return FriendBlackProxy::IsExist() && FriendBlackProxy::Instance()->IsInit(); }};
    if (!_rpcRequester) co_return;
    _rpcRequester->Request(
        kSyncPath, "GET", Json(), Json{{"topicId", topicId}}, [](const Json& answer) { ReadAnswer(answer); },
        [](const ErrorInfo&) {});
}

void ChatSyncProxy::ReadAnswer(const Json& answer) {
    if (!ChatRoomDataBaseProxy::IsExist()) return;
    ChatRoomDataBaseProxy* listener = ChatRoomDataBaseProxy::Instance();
    if (auto it = answer.find("data"); it != answer.end() && it->is_array()) {
        for (const Json& text : *it) {
            if (!text.is_string()) continue;
            Json entry;
            // Each entry is JSON held as text inside the JSON answer, so it is parsed on its own;
            // a bad one is skipped without losing the rest.
            if (!platform::TryParseJson(text.get<std::string>(), entry) || !entry.is_object()) continue;
            listener->MessageProcess(entry);
        }
    }
    // Reached even when "data" is absent or not an array, so an empty history still starts the
    // listening.
    listener->SubscribeChatRoomTopic();
}
