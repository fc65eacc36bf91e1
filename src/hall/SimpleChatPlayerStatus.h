// The records of a machine group's seats: a seated player, a seat, the seat list, a realtime change of a
// seat ("in", "free", or a win or money-bag kind) and a realtime emoji, with their event types.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Event.h"

struct SimpleChatPlayerData {
    int32_t slotMacNumber = 0;
    std::string uid;
    std::string avatar;
    std::string nickname;
    double score = 0;
    int32_t winTimes = 0;
    int64_t amount = 0;  // a money-bag amount
};

struct SimpleChatPlayerStatus {
    std::string status;  // "in", "free", or a win or money-bag kind
    std::string slotMacId;
    std::string fromUID;
    SimpleChatPlayerData simpleChatPlayerData;
    int32_t winReelIndex = 0;
};

// One emoji: its group ("SimpleChat") and its key within the group.
struct EmojiKeyInfo {
    std::string Index;
    std::string Key;
    int32_t type = 0;
};

struct SimpleChatEmojiPlayerData {
    std::string uid;
    std::string slotMacId;
    EmojiKeyInfo emojiKeyInfo;
};

struct SimpleChatMachineData {
    std::string slotMacId;  // the machine's id in the group
    SimpleChatPlayerData simpleChatPlayerData;
};

struct SimpleChatPlayerDataList {
    std::vector<SimpleChatMachineData> listSimpleChatPlayerData;
};

class SimpleChatPlayerStatusEvent : public Event<SimpleChatPlayerStatus> {};
class SimpleChatEmojiPlayerDataEvent : public Event<SimpleChatEmojiPlayerData> {};
class SimpleChatMachineDataEvent : public Event<SimpleChatMachineData> {};
class SimpleChatPlayerDataListEvent : public Event<SimpleChatPlayerDataList> {};
class EmojiKeyInfoEvent : public Event<EmojiKeyInfo> {};
