// ChatSyncProxy: loads the messages already stored for a lobby channel ("/api/chat/sync") once the block
// list has finished its first load, hands each to the channel listener as a live entry, then starts the
// live listening. A failed load leaves the listener unsubscribed.
#pragma once

#include <string>

#include "foundation/core/MonoSingleton.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"
#include "platform/data/Json.h"

class RpcRequester;

class ChatSyncProxy : public MonoSingleton<ChatSyncProxy> {
  public:
    static constexpr const char* kSyncPath = "/api/chat/sync";

    platform::Ref<RpcRequester> _rpcRequester;

    void GetChatSycn(const std::string& topicId);
    // Takes in a sync answer: each text of "data" that decodes to an object, in order; then subscribes.
    static void ReadAnswer(const platform::Json& answer);

  private:
    platform::Routine SyncRoutine(std::string topicId);
};
