/*
 * Decides whether the player may send gold gifts and whether a new confirmation code may be asked
 * for yet. Results go out as events beside the returned bool, so screens can listen instead of
 * asking. The qualification check reads the player's condition map through readers that accept
 * several JSON kinds, and the wait for a code is worked out afresh from the UTC clock on each
 * call, since nothing counts down here. Pending gifts and the gift log share one list, so filling
 * it for one page replaces the content of the other.
 */
#include "social/gifts/GiftProxy.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <exception>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/UTC.h"
#include "foundation/state/PlayerProxy.h"
#include "platform/core/SceneObject.h"
#include "platform/data/Json.h"
#include "platform/text/Numbers.h"

namespace {

// A condition value, when the map carries one that is not null.
const platform::Json* GiftCondition(const platform::Json& map, const char* key) {
    // A map that is no object, a missing key and a null all give nullptr, which the caller takes
    // as a condition that does not block. The pointer leads into the map and holds only while the
    // map is unchanged.
    if (!map.is_object()) return nullptr;
    auto it = map.find(key);
    return it == map.end() || it->is_null() ? nullptr : &*it;
}

// Accepts a flag sent as a boolean, a number or a text: true, 2 and "1" are set, while "TRUE",
// "yes" and an array are not.
bool GiftConditionFlag(const platform::Json& value) {
    if (value.is_boolean()) return value.get<bool>();
    if (value.is_number()) return AnswerValue::Of<double>(value).value_or(0) != 0;
    if (value.is_string()) return value.get<std::string>() == "true" || value.get<std::string>() == "1";
    return false;
}

// Gives 0 for whatever does not read. As a required level or VIP level, 0 blocks nobody whose own
// value is 0 or more.
int64_t GiftConditionNumber(const platform::Json& value) {
    // a number beyond 64 bits (or not finite) is no condition: it counts for nothing, as null does
    if (value.is_number_integer()) return AnswerValue::Of<int64_t>(value).value_or(0);
    if (value.is_number()) {
        const std::optional<double> fraction = AnswerValue::Of<double>(value);
        return fraction ? AnswerValue::Whole(*fraction).value_or(0) : 0;
    }
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        int64_t out = 0;
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
        // from_chars alone would read "20a" as 20; the end check makes it 0. Leading blanks and an
        // empty text fail as well.
        if (ec == std::errc() && end == text.data() + text.size()) return out;
    }
    return 0;
}

}  // namespace

// Takes out the first record of this uid only; further gifts with the same player stay. The index
// of the records behind it is not renumbered, and an unknown uid changes nothing.
void GiftProxy::RemoveGiftMessageData(const std::string& uid) {
    auto it = std::find_if(_giftMessageData.begin(), _giftMessageData.end(),
                           [&](const GiftMessageData& d) { return d.uid == uid; });
    if (it != _giftMessageData.end()) _giftMessageData.erase(it);
}

// Without a player the answer is no, and no event tells why. IsTrx() passes without a look at the
// conditions. Otherwise the conditions are all read before the event goes out, so a screen can
// show every reason at once.
bool GiftProxy::CheckSelfQualifications() {
    if (!PlayerProxy::IsExist()) return false;
    PlayerProxy* player = PlayerProxy::Instance();
    if (player->IsTrx()) return true;
    // A record without a condition map reads as no condition: the server still checks every gift.
    const platform::Json& map = player->TrxCondition;
    // The type's own defaults are all true, that is, blocking. Starting from false keeps a
    // condition missing from the map from stopping the player.
    GiftQualifications data{false, false, false, false, false};
    if (const auto* v = GiftCondition(map, "frozen")) data.frozen = GiftConditionFlag(*v);
    if (const auto* v = GiftCondition(map, "tel"))
        data.tel = !GiftConditionFlag(*v) && player->GetTelStatus() != "verified";
    if (const auto* v = GiftCondition(map, "tel24")) data.tel24ok = !GiftConditionFlag(*v);
    // The comparison is strict: with a condition of 20, level 19 blocks and level 20 passes. VIP
    // works the same way.
    if (const auto* v = GiftCondition(map, "lv")) data.lv = player->Level() < GiftConditionNumber(*v);
    if (const auto* v = GiftCondition(map, "vip")) data.vip = player->Vip() < GiftConditionNumber(*v);
    if (data.frozen || data.tel || data.tel24ok || data.lv || data.vip) {
        _OnGiftQualificationsEvent.Invoke(data);
        return false;
    }
    return true;
}

bool GiftProxy::CheckGiftQualifications() {
    if (!CheckSelfQualifications()) return false;
    _OnShowLayout.Invoke();
    return true;
}

// Raises exactly one of its two events per call. An id that is not a whole number, such as "17x",
// or that is not in the list records nothing, but the wait is still worked out and reported.
bool GiftProxy::UpdateLastSendTime(const std::string& id, int64_t snsLastSendTime) {
    int32_t number = 0;
    auto [end, ec] = std::from_chars(id.data(), id.data() + id.size(), number);
    if (ec == std::errc() && end == id.data() + id.size()) {
        for (GiftMessageData& record : _giftMessageData)
            if (record.id == number) {
                record.snsLastSendTime = snsLastSendTime;
                break;
            }
    }
    int64_t remaining = 0;
    if (snsLastSendTime != -1) {
        // a time so far back that the span passes 64 bits is long enough ago
        int64_t span = 0;
        if (__builtin_sub_overflow(UTC::GetUtcTimeStamp(), snsLastSendTime, &span)) span = INT64_MAX;
        // A sending time ahead of the clock counts as this moment. With the 180 seconds, a code
        // sent 50 seconds ago leaves 130, one sent 180 ago leaves 0, and one dated 10 seconds
        // ahead leaves 180, not 190.
        const int64_t elapsed = std::max<int64_t>(0, span);
        remaining = elapsed >= MESSAGE_SEND_CD_TIME ? 0 : MESSAGE_SEND_CD_TIME - elapsed;
    }
    if (remaining < 1 || remaining > MESSAGE_SEND_CD_TIME) {
        _OnCanResend.Invoke();
        return true;
    }
    _OnSetWaitSec.Invoke(static_cast<int32_t>(remaining));
    return false;
}

void GiftProxy::CheckPageOpen() {
    // A page list that is too short or has an empty slot counts as a closed page. If both pages
    // were active, only the pending page would be updated.
    auto active = [this](size_t i) {
        return i < _GameObjPage.size() && _GameObjPage[i] && _GameObjPage[i]->activeInHierarchy();
    };
    if (active(1)) {
        _OnMessagePageUpdate.Invoke();
    } else if (active(2)) {
        _OnLogPageUpdate.Invoke();
    }
}

// Replaces the list with four sample records; the last, for instance, is "444" with 4000 gold.
// Both directions appear with status "0" and "1".
void GiftProxy::AddGiftMessageFakeData() {
    ClearGiftMessageList();
    const char* kinds[][2] = {{"send", "1"}, {"send", "0"}, {"receive", "0"}, {"receive", "1"}};
    for (int32_t i = 0; i < 4; ++i) {
        GiftMessageData d;
        d.index = i;
        d.nickname = std::string(3, static_cast<char>('1' + i));
        d.uid = "12345678";
        d.avatar = "/social/avatar/sample.png";
        d.gold = 1000.0 * (i + 1);
        d.type = kinds[i][0];
        d.status = kinds[i][1];
        AddGiftMessageData(d);
    }
}

void GiftProxy::AddGiftLogeFakeData() {
    ClearGiftMessageList();
    const char* kinds[][2] = {{"send", "3"},    {"send", "4"},    {"send", "3"},
                              {"receive", "4"}, {"receive", "4"}, {"receive", "4"}};
    for (int32_t i = 0; i < 6; ++i) {
        GiftMessageData d;
        d.index = i;
        d.nickname = std::string(3, static_cast<char>('1' + i));
        d.uid = "12345678";
        d.avatar = "/social/avatar/sample.png";
        d.gold = 1000.0 * (i + 1);
        d.type = kinds[i][0];
        d.status = kinds[i][1];
        // The pending samples keep the default logtype; this mark is what tells these records from
        // them in the shared list.
        d.logtype = GiftMessageData::LOGTYPE::eGiftLog;
        AddGiftMessageData(d);
    }
}
