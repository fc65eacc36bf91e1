/*
 * Reads one JSON entry into a ChatRoomData and decides which texts count as photo addresses.
 * FromEntry reports no failure: an entry that is not an object gives the default record, and a bad
 * title is dropped while the rest of the message is kept. The chat panels ask IsLoadablePhotoUrl
 * before they pass on an avatar or a photo message.
 */
#include "social/chat/ChatRoomData.h"

#include "foundation/core/AnswerValue.h"
#include "foundation/core/SafeJsonRead.h"

using platform::Json;

namespace {

// True only for a JSON number equal to 1: 1 and 1.0 pass, while 2 and the text "1" do not.
bool ChatNumberIsOne(const Json& dic, const char* key) {
    auto it = dic.find(key);
    return it != dic.end() && it->is_number() && AnswerValue::Of<double>(*it) == 1.0;
}

}  // namespace

ChatRoomData ChatRoomData::FromEntry(const Json& entry) {
    using namespace SafeJsonRead;
    ChatRoomData data;
    if (!entry.is_object()) return data;
    data.avatar = Text(entry, "avatar");
    data.message = Text(entry, "message");
    data.class1 = Text(entry, "class1");
    data.nickname = Text(entry, "nickname");
    // a time that is missing, unreadable or below 0 is none
    const std::optional<int64_t> time = AnswerValue::Read<int64_t>(entry, "time");
    data.timeStamp = time && *time > 0 ? *time : 0;
    data.uid = Text(entry, "uid");
    data.type = Text(entry, "type");
    data.isPremium = Flag(entry, "isPremium");
    data.accountType = Text(entry, "accountType");
    if (const Json* texture = Object(entry, "textureInfo")) {
        data.chatTextureData.isLimit = ChatNumberIsOne(*texture, "isLimit");
        // Separate from data.isPremium, which comes from the entry itself.
        data.chatTextureData.isPremium = ChatNumberIsOne(*texture, "isPremium");
        data.chatTextureData.type = Text(*texture, "type");
    }
    if (const Json* titles = List(entry, "titleList")) {
        for (const Json& t : *titles) {
            if (!t.is_object()) continue;
            // a title whose room or rank does not read is left out; one it leaves out is the title's own
            TitleItemData title;
            if (!AnswerValue::ReadOr(t, "room", title.room, title.room) ||
                !AnswerValue::ReadOr(t, "rank", title.rank, title.rank))
                continue;
            title.type = Text(t, "type");
            title.gameId = Text(t, "gameId");
            data.listTitleItemData.push_back(std::move(title));
        }
    }
    return data;
}

bool ChatRoomData::IsLoadablePhotoUrl(const std::string& url) {
    auto starts = [&](const char* prefix) {
        const std::string p(prefix);
        if (url.size() <= p.size()) return false;
        for (size_t i = 0; i < p.size(); ++i) {
            // Only the url's letter is lowered, so the prefixes must be written in lower case. The
            // cast is needed because tolower is undefined for negative char values.
            if (std::tolower(static_cast<unsigned char>(url[i])) != p[i]) return false;
        }
        return true;
    };
    return starts("http://") || starts("https://");
}
