/*
 * Turns server answers into the board held in monopolyInfo and answers lookups on it; a second
 * half reads the template table that maps cell and reward types to prefab names. An answer may be
 * partial, so several values change only when sent, and the price table and the zones are read
 * into locals and moved in once they read whole. Lookups on the board go through Zone, which
 * checks the range, and return copies or pointers into monopolyInfo. Such pointers last until
 * SetMapData takes a new zone list.
 */
#include "events/boards/board/MonopolyMapProxy.h"

#include <algorithm>
#include <optional>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/Debug.h"
#include "foundation/core/SafeJsonRead.h"
#include "foundation/state/PlayerProxy.h"

using platform::Json;
namespace rd = SafeJsonRead;

namespace {

// The object under `key`, else null (an absent, null or non-object value is no dictionary).
Json MonopolyMapProxyDictionary(const Json& o, const char* key) {
    const Json* d = rd::Object(o, key);
    return d ? *d : Json();
}

// The elements of the list under `key` that are objects.
std::vector<const Json*> MonopolyMapProxyObjects(const Json& o, const char* key) {
    // The pointers lead into o, so they may be used just as long as o lives unchanged.
    std::vector<const Json*> out;
    if (const Json* list = rd::List(o, key))
        for (const Json& e : *list)
            if (e.is_object()) out.push_back(&e);
    return out;
}

// A number of the board into `out`, `fallback` when it is missing; false when it is present but no number
// or beyond 32 bits, so that the record holding it is not taken.
bool MonopolyMapProxyNumber(const Json& o, const char* key, int32_t& out, int32_t fallback = 0) {
    return AnswerValue::ReadOr<int32_t>(o, key, fallback, out);
}

std::optional<MonopolyTunnelTaskDataRef> MonopolyMapProxyTunnel(const Json& v) {
    auto task = std::make_shared<MonopolyTunnelTaskData>();
    // A missing number reads as 0; one that is there but unreadable drops the task, and with it
    // the zone and the answer's whole zone list.
    if (!MonopolyMapProxyNumber(v, "status", task->status) || !MonopolyMapProxyNumber(v, "value", task->value) ||
        !MonopolyMapProxyNumber(v, "threshold", task->threshold))
        return std::nullopt;
    task->content = rd::Text(v, "content");
    if (const Json* reward = rd::Object(v, "reward")) task->reward->SetRewardData(*reward);
    return task;
}

// A zone read whole: nothing when one of its numbers does not read (the cells stand by their places, and
// the rows name levels and prices), so that the board held stays.
std::optional<MonopolyZone> MonopolyMapProxyZone(const Json& z, int32_t zoneNumber) {
    MonopolyZone zone;
    // Counts the cells taken, not the list's places: for an object, a null and an object the
    // indexes are 0 and 1, so index is also the place in zone.maps.
    int32_t g = 0;
    if (const Json* maps = rd::List(z, "map")) {
        for (const Json& e : *maps) {
            if (!e.is_object()) continue;
            MonopolyMap grid;
            grid.type = rd::Text(e, "type");
            if (!MonopolyMapProxyNumber(e, "level", grid.level)) return std::nullopt;
            grid.index = g++;
            grid.zoneIndex = zoneNumber;
            // What value means depends on the type: raw JSON for a reward, a number for a house, a
            // task record for a tunnel. Other types leave it unread, so an odd value there does
            // not cost the zone.
            if (rd::HasValue(e, "value")) {
                if (grid.type == "reward") {
                    grid.rewardValue = MonopolyMapProxyDictionary(e, "value");
                } else if (grid.type == "house") {
                    if (!MonopolyMapProxyNumber(e, "value", grid.houseValue)) return std::nullopt;
                } else if (grid.type == "tunnel") {
                    if (const Json* v = rd::Object(e, "value")) {
                        std::optional<MonopolyTunnelTaskDataRef> task = MonopolyMapProxyTunnel(*v);
                        if (!task) return std::nullopt;
                        grid.tunnelTask = *task;
                    }
                }
            }
            zone.maps.push_back(std::move(grid));
        }
    }
    // Without zoneInfo the level and the three lists keep their defaults, and the zone still
    // counts as read.
    if (const Json* info = rd::Object(z, "zoneInfo")) {
        if (!MonopolyMapProxyNumber(*info, "level", zone.zoneInfo.level)) return std::nullopt;
        for (const Json* e : MonopolyMapProxyObjects(*info, "smallRewardList")) {
            MonopolySmallRewardList row;
            if (!MonopolyMapProxyNumber(*e, "no", row.no) || !MonopolyMapProxyNumber(*e, "level", row.level))
                return std::nullopt;
            row.reward = MonopolyMapProxyDictionary(*e, "reward");
            zone.zoneInfo.smallRewardList.push_back(std::move(row));
        }
        for (const Json* e : MonopolyMapProxyObjects(*info, "bigRewardList")) {
            MonopolyBigRewardList row;
            // premiumDays falls back to -1, not 0, so a row that leaves it out differs from one
            // that sends 0.
            if (!MonopolyMapProxyNumber(*e, "no", row.no) || !MonopolyMapProxyNumber(*e, "level", row.level) ||
                !MonopolyMapProxyNumber(*e, "wheel", row.wheel) ||
                !MonopolyMapProxyNumber(*e, "premiumDays", row.premiumDays, -1))
                return std::nullopt;
            row.rewardFlag = rd::Flag(*e, "rewardFlag");
            zone.zoneInfo.bigRewardList.push_back(row);
        }
        for (const Json* e : MonopolyMapProxyObjects(*info, "upgradeList")) {
            MonopolyUpgradeList row;
            if (!MonopolyMapProxyNumber(*e, "level", row.level)) return std::nullopt;
            row.value = MonopolyMapProxyDictionary(*e, "value");
            zone.zoneInfo.upgradeList.push_back(std::move(row));
        }
    }
    for (const Json* e : MonopolyMapProxyObjects(z, "zoneReward")) {
        MonopolyZoneReward row;
        if (!MonopolyMapProxyNumber(*e, "level", row.level) ||
            !MonopolyMapProxyNumber(*e, "backgroundType", row.backgroundType) ||
            !MonopolyMapProxyNumber(*e, "landmarkType", row.landmarkType))
            return std::nullopt;
        row.title = rd::Text(*e, "title");
        row.reward = MonopolyMapProxyDictionary(*e, "reward");
        zone.zoneRewards.push_back(std::move(row));
    }
    if (z.contains("landmarkDetail")) zone.landmarkDetail = rd::Text(z, "landmarkDetail");
    for (const Json* e : MonopolyMapProxyObjects(z, "landmarkUpgrade")) {
        MonopolyLandmarkUpgrade row;
        if (!MonopolyMapProxyNumber(*e, "level", row.level)) return std::nullopt;
        row.content = rd::Text(*e, "content");
        zone.landmarkUpgrades.push_back(std::move(row));
    }
    return zone;
}

}  // namespace

void MonopolyMapProxy::SetInfoData(const Json& answer) {
    // bundle is set on each answer, unlike remaining below, which changes only when a number came.
    bundle(rd::Text(answer, "bundle"));
    // a time left that is missing or no number keeps the one held
    AnswerValue::Take<int32_t>(answer, "remaining", [this](int32_t v) { remaining(v); });
}

void MonopolyMapProxy::SetMapData(const Json& answer) {
    // the points balance only as sent: one left out, null or a text keeps the held balance
    AnswerValue::Take<double>(answer, "ePoint", [this](double v) { ePoint(v); });
    // Set on each answer, so unlike the values around it the held status is not kept when the key
    // is left out.
    monopolyInfo.playStatus = rd::Flag(answer, "playStatus");
    // a turn's price only as sent: one left out keeps the held price, which the next turn pays
    AnswerValue::Take<int32_t>(answer, "playNeed", [this](int32_t v) {
        // a negative price would pay the player for a turn: the held price stays
        if (v < 0) {
            Debug::LogError("MonopolyMapProxy: a negative \"playNeed\"; the held price stays");
            return;
        }
        playNeed(v);
    });
    // the token's place only as sent: one left out or no number keeps the held place
    AnswerValue::Take<int32_t>(answer, "nowZone", [this](int32_t v) { nowZone(v); });
    AnswerValue::Take<int32_t>(answer, "nowGrid", [this](int32_t v) { nowGrid(v); });
    if (const Json* need = rd::Object(answer, "playNeedInfo")) {
        // the price table read whole, or the held one stays
        MonopolyPlayNeedInfo info;
        // Once read turns false, the && skips the checks of later rows; those still go into info,
        // which is then dropped. end becomes -1 when left out, the mark of a range without upper
        // limit, and one negative need spoils the whole table.
        bool read = MonopolyMapProxyNumber(*need, "playCount", info.playCount);
        for (const Json* e : MonopolyMapProxyObjects(*need, "data")) {
            MonopolyPlayNeedInfoData row;
            read = read && MonopolyMapProxyNumber(*e, "start", row.start) &&
                   MonopolyMapProxyNumber(*e, "end", row.end, -1) && AnswerValue::Keep(*e, "need", row.need) &&
                   row.need >= 0;
            info.datas.push_back(row);
        }
        if (read) monopolyInfo.playNeedInfo = std::move(info);
    }
    if (rd::HasValue(answer, "action")) monopolyInfo.action = rd::Text(answer, "action");
    if (const Json* exits = rd::List(answer, "exitList")) {
        // A sent list replaces the held exits, so an empty one clears them; without a list they
        // stay.
        monopolyInfo.exitList.clear();
        for (const Json& e : *exits)
            // an exit beyond 32 bits is no cell: skipped
            if (const std::optional<int32_t> exit = e.is_number() ? AnswerValue::Of<int32_t>(e) : std::nullopt)
                monopolyInfo.exitList.push_back(*exit);
    }
    if (const Json* zones = rd::List(answer, "zone")) {
        // Collected apart, so that a bad third zone does not leave two new zones beside old ones.
        // The fields taken above stay changed even when this returns early.
        std::vector<MonopolyZone> read;
        int32_t z = 0;
        for (const Json& e : *zones) {
            if (!e.is_object()) continue;
            // z counts objects, which keeps each cell's zoneIndex equal to its zone's place in
            // monopolyInfo.zones, the place Zone looks up.
            std::optional<MonopolyZone> zone = MonopolyMapProxyZone(e, z++);
            if (!zone) {
                Debug::LogError("MonopolyMapProxy: a zone whose numbers do not read; the board held stays");
                return;
            }
            read.push_back(std::move(*zone));
        }
        // Pointers handed out earlier by Zone, Grid and the other lookups die here. An empty list
        // leaves a board without zones.
        monopolyInfo.zones = std::move(read);
    }
}

const MonopolyZone* MonopolyMapProxy::Zone(int32_t zone) const {
    // With 3 zones, 0 to 2 are valid; -1 and 3 give null, which the lookups below turn into null,
    // 0 or an empty list.
    if (zone < 0 || zone >= static_cast<int32_t>(monopolyInfo.zones.size())) return nullptr;
    return &monopolyInfo.zones[static_cast<size_t>(zone)];
}

const MonopolyMap* MonopolyMapProxy::Grid(int32_t zone, int32_t grid) const {
    const MonopolyZone* z = Zone(zone);
    if (!z) return nullptr;
    for (const MonopolyMap& m : z->maps)
        if (m.index == grid) return &m;
    return nullptr;
}

std::vector<MonopolySmallRewardList> MonopolyMapProxy::GetSmallRewardList(int32_t zone) const {
    const MonopolyZone* z = Zone(zone);
    return z ? z->zoneInfo.smallRewardList : std::vector<MonopolySmallRewardList>{};
}

std::vector<MonopolySmallRewardList> MonopolyMapProxy::GetSmallRewardListByLevel(int32_t zone, int32_t level) const {
    std::vector<MonopolySmallRewardList> out;
    for (const auto& e : GetSmallRewardList(zone))
        if (e.level == level) out.push_back(e);
    return out;
}

const MonopolySmallRewardList* MonopolyMapProxy::GetSmallRewardListByNo(int32_t zone, int32_t no) const {
    const MonopolyZone* z = Zone(zone);
    if (!z) return nullptr;
    for (const auto& e : z->zoneInfo.smallRewardList)
        if (e.no == no) return &e;
    return nullptr;
}

std::vector<Json> MonopolyMapProxy::GetSmallRewardReelList(int32_t zone, int32_t level) const {
    std::vector<Json> out;
    // Goes down from the level to 0, so level 2 yields the rewards of level 2, then 1, then 0,
    // each in list order. A negative level yields nothing.
    for (int32_t l = level; l >= 0; --l)
        for (const auto& e : GetSmallRewardListByLevel(zone, l)) out.push_back(e.reward);
    return out;
}

const MonopolyBigRewardList* MonopolyMapProxy::GetBigRewardListByNo(int32_t zone, int32_t no) const {
    const MonopolyZone* z = Zone(zone);
    if (!z) return nullptr;
    for (const auto& e : z->zoneInfo.bigRewardList)
        if (e.no == no) return &e;
    return nullptr;
}

const MonopolyZoneReward* MonopolyMapProxy::GetMonopolyZoneReward(int32_t zone, int32_t level) const {
    const MonopolyZone* z = Zone(zone);
    if (!z) return nullptr;
    for (const auto& e : z->zoneRewards)
        if (e.level == level) return &e;
    return nullptr;
}

std::vector<MonopolyBigRewardList> MonopolyMapProxy::GetBigRewardList(int32_t zone, int32_t zoneLevel) const {
    std::vector<MonopolyBigRewardList> out;
    // zoneLevel is not compared with the rows directly: it picks a zone reward, whose landmarkType
    // is the highest row level let through. If zone level 4 has landmarkType 2, rows of level 2
    // and below come back. No zone reward for that level means an empty list.
    const MonopolyZoneReward* reward = GetMonopolyZoneReward(zone, zoneLevel);
    const MonopolyZone* z = Zone(zone);
    if (!reward || !z) return out;
    for (const auto& e : z->zoneInfo.bigRewardList)
        if (e.level <= reward->landmarkType) out.push_back(e);
    return out;
}

// Gives one row as a pointer into the board; the overload with the zone alone returns a copy that
// outlives it.
const MonopolyUpgradeList* MonopolyMapProxy::GetUpgradeList(int32_t zone, int32_t level) const {
    const MonopolyZone* z = Zone(zone);
    if (!z) return nullptr;
    for (const auto& e : z->zoneInfo.upgradeList)
        if (e.level == level) return &e;
    return nullptr;
}

std::vector<MonopolyUpgradeList> MonopolyMapProxy::GetUpgradeList(int32_t zone) const {
    const MonopolyZone* z = Zone(zone);
    return z ? z->zoneInfo.upgradeList : std::vector<MonopolyUpgradeList>{};
}

int32_t MonopolyMapProxy::GetBigZoneInfoLevel(int32_t zone) const {
    const MonopolyZone* z = Zone(zone);
    // 0 also stands for an unknown zone, so a caller cannot tell that from a zone at level 0.
    return z ? z->zoneInfo.level : 0;
}

void MonopolyMapProxy::CheckHasEnoughAsset() {
    // Reads the balance of PlayerProxy, not the ePoint held here; without a player it counts as 0.
    // Equality passes: 50 points pay a price of 50.
    const double points = PlayerProxy::IsExist() ? PlayerProxy::Instance()->EPoint() : 0;
    _HasEnoughAssetEvent.Invoke(points >= playNeed());
}

// ---- the template table ----

const char* MonopolyMapTypeName(MonopolyMapType type) {
    // The order has to follow the enum, whose value is the index. A value outside the table gives
    // an empty text, a negative one too, as it turns into a huge size_t.
    static const char* names[] = {"house", "reward", "exit", "none", "landmark", "card", "tunnel"};
    const auto i = static_cast<size_t>(type);
    return i < 7 ? names[i] : "";
}

const char* MonopolySmallRewardTypeName(MonopolySmallRewardType type) {
    static const char* names[] = {"ePoint", "gold", "diamond", "propId"};
    const auto i = static_cast<size_t>(type);
    return i < 4 ? names[i] : "";
}

const char* MonopolyBigRewardTypeName(MonopolyBigRewardType type) {
    return type == MonopolyBigRewardType::all ? "all" : type == MonopolyBigRewardType::notAll ? "notAll" : "";
}

namespace {

// A type written as its member name or its number; -1 when it is neither.
template <class E>
int32_t MonopolyMapParameterType(const Json& v, const char* (*name)(E), int32_t count) {
    // An integer is taken as the type itself; one beyond 32 bits becomes -1, which makes the
    // caller drop the row.
    if (v.is_number_integer()) return AnswerValue::Of<int32_t>(v).value_or(-1);
    if (!v.is_string()) return -1;
    // Names have to match exactly, case included: "card" gives 5 with MonopolyMapTypeName, "Card"
    // gives -1.
    for (int32_t i = 0; i < count; ++i)
        if (v.get<std::string>() == name(static_cast<E>(i))) return i;
    return -1;
}

// One reader for the three row kinds: name gives the text of each E, and field tells which member
// of Row takes the type. A row whose type is missing or unknown is left out while the rest stay.
template <class Row, class E>
std::vector<Row> MonopolyMapParameterRows(const Json& zone, const char* key, const char* typeKey,
                                          const char* (*name)(E), int32_t count, E Row::*field) {
    std::vector<Row> rows;
    for (const Json* e : MonopolyMapProxyObjects(zone, key)) {
        const int32_t type = e->contains(typeKey) ? MonopolyMapParameterType<E>((*e)[typeKey], name, count) : -1;
        if (type < 0) continue;
        Row row;
        row.*field = static_cast<E>(type);
        row.PrefabName = rd::Text(*e, "PrefabName");
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

MonopolyMapParameter MonopolyMapParameter::FromJson(const Json& json) {
    MonopolyMapParameter p;
    for (const Json* z : MonopolyMapProxyObjects(json, "_MonopolyZoneInfoDatas")) {
        MonopolyZoneInfoData row;
        // a row without a readable zone index names no zone
        const std::optional<int32_t> zoneIndex = AnswerValue::Read<int32_t>(*z, "zoneIndex");
        if (!zoneIndex) continue;
        row.zoneIndex = *zoneIndex;
        // The 7, like the 4 and the 2 below, must match the number of names its name function
        // knows; with a smaller count the last names would no longer be recognised.
        row._MonopolyMapItemDatas = MonopolyMapParameterRows<MonopolyMapItemData, MonopolyMapType>(
            *z, "_MonopolyMapItemDatas", "MapType", MonopolyMapTypeName, 7, &MonopolyMapItemData::MapType);
        row._MonopolySmallRewardDatas = MonopolyMapParameterRows<MonopolySmallRewardData, MonopolySmallRewardType>(
            *z, "_MonopolySmallRewardDatas", "RewardType", MonopolySmallRewardTypeName, 4,
            &MonopolySmallRewardData::RewardType);
        row._MonopolyBigRewardDatas = MonopolyMapParameterRows<MonopolyBigRewardData, MonopolyBigRewardType>(
            *z, "_MonopolyBigRewardDatas", "RewardType", MonopolyBigRewardTypeName, 2,
            &MonopolyBigRewardData::RewardType);
        p._MonopolyZoneInfoDatas.push_back(std::move(row));
    }
    return p;
}

const MonopolyZoneInfoData* MonopolyMapParameter::GetMonopolyZoneInfoData(int32_t zoneIndex) const {
    // Searched by zoneIndex, not by place, so the rows may come in any order or with gaps. The
    // first of two equal indexes wins.
    for (const auto& z : _MonopolyZoneInfoDatas)
        if (z.zoneIndex == zoneIndex) return &z;
    return nullptr;
}

std::string MonopolyMapParameter::GetMapItemPrefabNameByType(int32_t zoneIndex, const std::string& type) const {
    // The first row of the type decides. An unknown zone, or a type without a row, gives an empty
    // name.
    if (const auto* z = GetMonopolyZoneInfoData(zoneIndex))
        for (const auto& r : z->_MonopolyMapItemDatas)
            if (type == MonopolyMapTypeName(r.MapType)) return r.PrefabName;
    return {};
}

std::string MonopolyMapParameter::GetMapItemPrefabName(int32_t zoneIndex, MonopolyMapType type) const {
    // Goes through the type's text, so both lookups give the same prefab: enum value 5 asks for
    // "card".
    return GetMapItemPrefabNameByType(zoneIndex, MonopolyMapTypeName(type));
}

std::string MonopolyMapParameter::GetSmallRewardPrefabNameByType(int32_t zoneIndex, const std::string& type) const {
    // Compares with the name of the stored enum value, so a row written with the number 3 is found
    // under "propId".
    if (const auto* z = GetMonopolyZoneInfoData(zoneIndex))
        for (const auto& r : z->_MonopolySmallRewardDatas)
            if (type == MonopolySmallRewardTypeName(r.RewardType)) return r.PrefabName;
    return {};
}

std::string MonopolyMapParameter::GetSmallRewardPrefabName(int32_t zoneIndex, MonopolySmallRewardType type) const {
    return GetSmallRewardPrefabNameByType(zoneIndex, MonopolySmallRewardTypeName(type));
}

std::string MonopolyMapParameter::GetBigRewardPrefabNameByType(int32_t zoneIndex, const std::string& type) const {
    if (const auto* z = GetMonopolyZoneInfoData(zoneIndex))
        for (const auto& r : z->_MonopolyBigRewardDatas)
            if (type == MonopolyBigRewardTypeName(r.RewardType)) return r.PrefabName;
    return {};
}

std::string MonopolyMapParameter::GetBigRewardPrefabName(int32_t zoneIndex, MonopolyBigRewardType type) const {
    // Goes by text as well, so here too the first matching row of the template decides between two
    // of one type.
    return GetBigRewardPrefabNameByType(zoneIndex, MonopolyBigRewardTypeName(type));
}
