/*
 * Turns server answers into friend records. ReadFriendEntries walks the answer's "data" and builds
 * each record with one of two readers, the full one or the shorter lookup one. Members that are
 * missing or of the wrong kind fall back to defaults, so one odd entry does not spoil the rest of
 * the list. Callers check FriendAnswerIsOk first, as the reading itself ignores the code.
 */
#include "social/friends/FriendData.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/SafeJsonRead.h"

using platform::Json;

namespace {

// A text member; a value that is no text reads as none.
std::string FriendTextOf(const Json& entry, const char* key) {
    auto it = entry.find(key);
    return it != entry.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// A number member; missing, null or unreadable reads as 0.
template <class T>
T FriendNumberOf(const Json& entry, const char* key) {
    return AnswerValue::Read<T>(entry, key).value_or(T(0));
}

}  // namespace

FriendData FriendData::FromEntry(const Json& entry) {
    FriendData data;
    if (!entry.is_object()) return data;
    data.nickName = FriendTextOf(entry, "nickname");
    data.status = FriendTextOf(entry, "status");
    data.avatar = FriendTextOf(entry, "avatar");
    data.gameType = FriendTextOf(entry, "gameType");
    // "TW" stands in only when the key is absent; a null or a number under the key gives an empty
    // text.
    data.countryCode = entry.contains("countryCode") ? FriendTextOf(entry, "countryCode") : std::string("TW");
    data.lastLogin = FriendNumberOf<int64_t>(entry, "lastLogin");
    data.isBlocked = SafeJsonRead::Flag(entry, "isBlocked");
    data.uid = FriendTextOf(entry, "uid");
    data.vip = FriendNumberOf<int32_t>(entry, "vip");
    data.level = FriendNumberOf<int32_t>(entry, "lv");
    data.slotMacGroupId = FriendTextOf(entry, "slotMacGroupId");
    if (!data.slotMacGroupId.empty()) {
        const size_t first = data.slotMacGroupId.find('_');
        // For "12_3_5", first is 2 and gameId is "12"; second is 4, so room takes 4 - 2 - 1 = 1
        // character, "3". For "12_3" the room runs to the end, and for "12" the whole text is the
        // gameId and room stays empty.
        data.gameId = data.slotMacGroupId.substr(0, first);
        if (first != std::string::npos) {
            const size_t second = data.slotMacGroupId.find('_', first + 1);
            data.room = data.slotMacGroupId.substr(
                first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
        }
    }
    return data;
}

// Fields not read here keep their defaults: countryCode is empty rather than "TW", isBlocked is
// false, and gameId and room are empty.
FriendData FriendData::LookupFromEntry(const Json& entry) {
    FriendData data;
    if (!entry.is_object()) return data;
    data.nickName = FriendTextOf(entry, "nickname");
    data.status = FriendTextOf(entry, "status");
    data.gameType = FriendTextOf(entry, "gameType");
    data.avatar = FriendTextOf(entry, "avatar");
    data.lastLogin = FriendNumberOf<int64_t>(entry, "lastLogin");
    data.uid = FriendTextOf(entry, "uid");
    data.vip = FriendNumberOf<int32_t>(entry, "vip");
    data.level = FriendNumberOf<int32_t>(entry, "lv");
    return data;
}

std::vector<FriendData> ReadFriendEntries(const Json& answer, bool lookup) {
    std::vector<FriendData> list;
    if (const Json* data = SafeJsonRead::List(answer, "data")) {
        for (const Json& entry : *data) {
            if (!entry.is_object()) continue;
            list.push_back(lookup ? FriendData::LookupFromEntry(entry) : FriendData::FromEntry(entry));
        }
    }
    return list;
}

bool FriendAnswerIsOk(const Json& answer) {
    if (!answer.is_object()) return false;
    auto it = answer.find("code");
    // The code must be text; the number 200 does not pass.
    return it != answer.end() && it->is_string() && it->get<std::string>() == "200";
}
