// The lobby channel of the chat listener: the subscription to the channel's topic in the realtime
// database, the hand-over of each entry to the scene's chat room, and the channel switch.
#include "foundation/state/PlayerProxy.h"
#include "foundation/state/SharedInformationProxy.h"
#include "foundation/state/SystemProxy.h"
#include "platform/data/JsonText.h"
#include "platform/services/RealtimeDatabase.h"
#include "services/realtime/ChatRoomDataBaseProxy.h"
#include "social/chat/ChatChannels.h"
#include "social/chat/ChatRoomProxy.h"
#include "social/chat/ChatSyncProxy.h"
#include "social/chat/CommunityManager.h"

using platform::Json;

namespace {

const PlayerProxy::LobbyChatChannels* ChatChannelOf(const std::string& code) {
    if (!PlayerProxy::IsExist() || code.empty()) return nullptr;
    for (const auto& channel : PlayerProxy::Instance()->LobbyAllChannels()) {
        if (channel.langCode == code) return &channel;
    }
    return nullptr;
}

// The player's channel: the current one when known, else the chart's one for the device language, else "en"; null
// without such a channel in the log-in's list.
const PlayerProxy::LobbyChatChannels* ChatChosenChannel() {
    if (!PlayerProxy::IsExist()) return nullptr;
    const PlayerProxy::LobbyChatChannels* channel = ChatChannelOf(PlayerProxy::Instance()->CurrentChannels());
    if (!channel && SystemProxy::IsExist())
        channel = ChatChannelOf(
            ChatRoomChannelsChartParameter::Lobby().GetChannelKey(SystemProxy::Instance()->LanguageCode()));
    if (!channel) channel = ChatChannelOf("en");
    return channel;
}

}  // namespace

void ChatRoomDataBaseProxy::StateNormal() {
    if (_isLoading) {
        _isLoading = false;
        // the new scene's chat room takes the kept messages, then those that came during the change
        SetKeepData();
        CreateNewKeepItem();
    }
    if (RecvInit) return;
    // Not yet listening: the channel's stored messages first, then its live entries.
    const PlayerProxy::LobbyChatChannels* channel = ChatChosenChannel();
    if (channel && ChatSyncProxy::IsExist()) ChatSyncProxy::Instance()->GetChatSycn(channel->langCode);
}

void ChatRoomDataBaseProxy::SetKeepData() {
    // kept until a scene with a chat room takes them
    if (!ChatRoomProxy::IsExist()) return;
    ChatRoomProxy::Instance()->ChatRoomDataList(std::move(_ChatRoomNormalDataList));
    _ChatRoomNormalDataList.clear();
}

void ChatRoomDataBaseProxy::CreateNewKeepItem() {
    std::vector<Json> waiting;
    waiting.swap(_newMessages);
    for (const Json& entry : waiting) MessageProcess(entry);
}

std::string ChatRoomDataBaseProxy::ChosenChannelCode() {
    const PlayerProxy::LobbyChatChannels* channel = ChatChosenChannel();
    return channel ? channel->langCode : std::string("en");
}

void ChatRoomDataBaseProxy::SubscribeChatRoomTopic() {
    if (!PlayerProxy::IsExist()) return;
    DropChatRoomTopic();
    PlayerProxy* player = PlayerProxy::Instance();
    const PlayerProxy::LobbyChatChannels* channel = ChatChosenChannel();
    const std::string code = ChosenChannelCode();
    player->CurrentChannels(code);
    if (channel && !channel->topic.empty() && SharedInformationProxy::IsExist()) {
        auto root = platform::services::RealtimeDatabase::Current().GetReference(
            SharedInformationProxy::Instance()->RealtimeDbEndPoint());
        platform::Ref<ChatRoomDataBaseProxy> self(this);
        _chatListenerId =
            root.Child(channel->topic).AddValueChangedListener([self](const platform::services::DatabaseEvent& event) {
                if (!self) return;
                if (event.failed()) return;
                Json value;
                if (!platform::TryParseJson(event.json, value) || !value.is_object()) return;
                auto data = value.find("data");
                if (data == value.end() || !data->is_string()) return;
                Json entry;
                // The first value event repeats the entry stored last, which the sync may have given already.
                if (platform::TryParseJson(data->get<std::string>(), entry) && entry.is_object() &&
                    entry != self->_chatLastEntry) {
                    self->MessageProcess(entry);
                }
            });
    }
    RecvInit = true;
}

void ChatRoomDataBaseProxy::DropChatRoomTopic() {
    if (_chatListenerId > 0) platform::services::RealtimeDatabase::Current().Unlisten(_chatListenerId);
    _chatListenerId = 0;
    RecvInit = false;
}

void ChatRoomDataBaseProxy::MessageProcess(const Json& dic) {
    _chatLastEntry = dic;
    if (_isLoading) {
        _newMessages.push_back(dic);
        return;
    }
    if (CommunityManager::IsExist()) CommunityManager::Instance()->recvMessage();
    if (ChatRoomProxy::IsExist()) ChatRoomProxy::Instance()->recvChatRoomMessage(ChatRoomData::FromEntry(dic));
}

void ChatRoomDataBaseProxy::ChangeChannel(const std::string& channel) {
    if (PlayerProxy::IsExist()) PlayerProxy::Instance()->CurrentChannels(channel);
    DropChatRoomTopic();
    if (ChatRoomProxy::IsExist()) {
        ChatRoomProxy* room = ChatRoomProxy::Instance();
        room->DestroyAllData();
        room->Initialize();
        room->UpdateChannel();
    }
    // The new channel's stored messages, then its live entries.
    if (ChatSyncProxy::IsExist()) ChatSyncProxy::Instance()->GetChatSycn(channel);
}
