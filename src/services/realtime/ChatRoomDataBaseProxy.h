// ChatRoomDataBaseProxy: the lobby chat listener over the realtime database. It survives scene loads: a
// scene change puts it into its loading state, keeping the chat room's messages and buffering the ones
// that arrive meanwhile; once a scene has loaded, its chat room takes the kept messages, then the buffered
// ones in arrival order, and while the channel is not yet listened to, its stored messages are asked for
// (the chat sync), after which the live listening starts. Each message also tells the community page.
#pragma once

#include <string>
#include <vector>

#include "foundation/core/MonoSingletonDontDestroyOnLoad.h"
#include "social/chat/ChatRoomData.h"
#include "platform/data/Json.h"

class ChatRoomDataBaseProxy : public MonoSingletonDontDestroyOnLoad<ChatRoomDataBaseProxy> {
  public:
    // Messages received and not yet shown, oldest first.
    std::vector<platform::Json> _newMessages;
    bool _isLoading = false;

    // The chat room's messages, kept across a scene change.
    std::vector<ChatRoomData> _ChatRoomNormalDataList;

    // Empties the buffer of new messages, marks the listener as loading and keeps the chat room's messages.
    void StateLoading();
    void FinishLoadingState() { StateNormal(); }
    // Only marks the listener ready; the subscription is SubscribeChatRoomTopic's.
    void Initialize() { RecvInit = true; }
    // A scene has loaded: the buffered messages go to its chat room; while the channel is not listened to,
    // its stored messages are loaded, then the live listening starts.
    void StateNormal();
    // The two ends of a scene change: the kept messages to the new scene's chat room, then the entries that
    // came during the change, in arrival order.
    void SetKeepData();
    void CreateNewKeepItem();

    // ---- the lobby channel (ChatRoomDataBaseProxyChannel.cpp) ----
    bool RecvInit = false;  // listening to the channel's topic
    // Listens to the topic of the player's channel (the current one when known, else the one of the
    // device language, else "en") and stores its code as the player's current channel.
    void SubscribeChatRoomTopic();
    // The channel code the listener takes: the current one when the log-in's list has it, else the one
    // for the device language, else "en".
    static std::string ChosenChannelCode();
    // Takes in one decoded entry: buffered while a scene loads, else handed to the scene's chat room.
    void MessageProcess(const platform::Json& dic);
    // Switches to another channel: drops the subscription, reopens the chat room and loads the channel.
    void ChangeChannel(const std::string& channel);

    // Stops listening to the channel's topic (a new channel, the log-out).
    void DropChatRoomTopic();
    void DestroyChatRoomCallBack() { DropChatRoomTopic(); }
    // Releases the listener: its topic is dropped and its object destroyed (a restart, the log-out).
    static void DestroyInstanceObject();

  protected:
    void Sceneloaded(platform::Scene& scene, platform::LoadSceneMode mode) override;
    void OnDestroy() override;

  private:
    int _chatListenerId = 0;
    platform::Json _chatLastEntry;  // the entry taken in last
};
