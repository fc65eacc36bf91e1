// The chat's shared records: one message (ChatRoomData) as the realtime database and the sync answer
// carry it, the send record (CahtRoomSendMessage), a read mark (ReadToInfo) and their scene events.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "foundation/widgets/ScrollRectContentTool.h"
#include "platform/data/Json.h"
#include "social/profile/TitleItemData.h"

struct ChatTextureData {
    bool isLimit = false;
    bool isPremium = false;
    std::string type;
};

struct ChatRoomData {
    std::string avatar;
    std::string message;  // text, photo address, or emoji group and key joined by "_"
    std::string class1;   // "0" lobby, "1" GM, "2" private, "3" machine group, "4" fish table
    std::string nickname;
    int64_t timeStamp = 0;  // Unix seconds
    std::string uid;
    std::string type;  // "0" text, "1" photo, "2" emoji, "3" gift request
    bool smallPic = false;
    bool isPremium = false;
    std::string accountType;  // "official": the operator's message
    ChatTextureData chatTextureData;
    std::vector<TitleItemData> listTitleItemData;

    // Builds the record of one decoded entry; keys that are absent leave the defaults.
    static ChatRoomData FromEntry(const platform::Json& entry);
    // A photo's address is loaded only when it is an http or https address.
    static bool IsLoadablePhotoUrl(const std::string& url);
};

struct CahtRoomSendMessage {
    std::string message;
    std::string topicId;
    std::string class1;
    std::string uid;  // "" sends null
    std::string type;
};

struct CahtRoomNickName {
    std::string nickname;
};

struct ReadToInfo {
    std::string class1;
    std::string topicId;
};

struct ChatRoomTitleData {
    std::string title;
    int32_t id = 0;
    int64_t startTime = 0;
    int64_t endTime = 0;
};

class ChatRoomDataEvent : public Event<ChatRoomData> {};
class ChatRoomDataListEvent : public Event<std::vector<ChatRoomData>> {};
class CahtRoomSendMessageEvent : public Event<CahtRoomSendMessage> {};
class CahtRoomNickNameEvent : public Event<CahtRoomNickName> {};
class ScrollElementInfoListEvent : public Event<std::vector<ScrollElementInfo>> {};
class ReadToInfoEvent : public Event<ReadToInfo> {};
class ChatRoomTitleDataEvent : public Event<ChatRoomTitleData> {};
