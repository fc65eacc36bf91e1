// ChatRoomDataBaseProxy: the lobby chat listener over the realtime database. A scene change puts it into
// its loading state, so that messages that arrive meanwhile wait for the new scene's chat room; once a
// scene has loaded they go to it, and while the channel is not yet listened to, its stored messages are
// asked for (the chat sync), after which the live listening starts.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/MonoSingleton.h"
#include "platform/data/Json.h"

class ChatRoomDataBaseProxy : public MonoSingleton<ChatRoomDataBaseProxy> {
  public:
    // Messages received and not yet shown, oldest first.
    std::vector<platform::Json> _newMessages;
    bool _isLoading = false;

    // Empties the buffer of new messages and marks the listener as loading.
    void StateLoading();
    // A scene has loaded: the buffered messages go to its chat room; while the channel is not listened to,
    // its stored messages are loaded, then the live listening starts.
    void StateNormal();

    // ---- the lobby channel (ChatRoomDataBaseProxyChannel.cpp) ----
    bool RecvInit = false;  // listening to the channel's topic
    // Listens to the topic of the player's channel (the current one when known, else the one of the
    // device language, else "en") and stores its code as the player's current channel.
    void SubscribeChatRoomTopic();
    // Takes in one decoded entry: buffered while a scene loads, else handed to the scene's chat room.
    void MessageProcess(const platform::Json& dic);
    // Switches to another channel: drops the subscription, reopens the chat room and loads the channel.
    void ChangeChannel(const std::string& channel);

    // Stops listening to the channel's topic (a new channel, the log-out).
    void DropChatRoomTopic();
    // Releases the listener: its topic is dropped and its object destroyed (a restart, the log-out).
    static void DestroyInstanceObject();

  protected:
    void Awake() override;
    void OnDestroy() override;

  private:
    int _sceneLoadedId = 0;
    int _chatListenerId = 0;
    platform::Json _chatLastEntry;  // the entry taken in last
};
