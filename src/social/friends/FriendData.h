// The friend list's records: one followed player (FriendData), the list (FriendListMain), the add form's
// request (FriendAddorRemoveData) and their scene events. The block list keeps its uids in the same list
// record.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/data/Json.h"

struct FriendData {
    int32_t showType = 0;
    std::string nickName;
    // "offline", "lobby", another place's text, or a game text whose parts are joined by "_".
    std::string status;
    std::string avatar;
    std::string uid;
    int64_t lastLogin = 0;  // Unix seconds
    bool isBlocked = false;
    int32_t vip = 0;
    int32_t level = 0;
    std::string gameId;  // from slotMacGroupId
    std::string room;    // from slotMacGroupId
    std::string winType;
    int32_t winScore = 0;
    std::string slotMacGroupId;  // game id, "_", room, further parts
    std::string countryCode;
    std::string gameType;

    // The full record of one answer entry (the panel's list).
    static FriendData FromEntry(const platform::Json& entry);
    // The lookup record: nickname, status, game kind, avatar, last log-in, uid, VIP and level only.
    static FriendData LookupFromEntry(const platform::Json& entry);
};

struct FriendListMain {
    std::vector<FriendData> FriendDataList;
};

enum class eAddFriendType : int32_t { NickName = 0, ID = 1 };

struct FriendAddorRemoveData {
    eAddFriendType type = eAddFriendType::ID;
    std::string action;
    std::string value;  // the entered uid or nickname
};

class FriendDataEvent : public Event<FriendData> {};
class FriendListMainEvent : public Event<FriendListMain> {};
class FriendAddorRemoveDataEvent : public Event<FriendAddorRemoveData> {};

// Reads the entries of a list answer's "data" (entries that are no objects are left out); `lookup` reads
// the shorter record.
std::vector<FriendData> ReadFriendEntries(const platform::Json& answer, bool lookup);
// True when the answer carries the code text "200".
bool FriendAnswerIsOk(const platform::Json& answer);
