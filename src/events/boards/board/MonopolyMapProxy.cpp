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
    std::vector<const Json*> out;
    if (const Json* list = rd::List(o, key))
        for (const Json& e : *list)
            if (e.is_object()) out.push_back(&e);
    return out;
}

int32_t MonopolyMapProxyIntOr(const Json& o, const char* key, int32_t fallback) {
    return rd::HasValue(o, key) ? rd::Number<int32_t>(o, key) : fallback;
}

MonopolyTunnelTaskDataRef MonopolyMapProxyTunnel(const Json& v) {
    auto task = std::make_shared<MonopolyTunnelTaskData>();
    task->status = rd::Number<int32_t>(v, "status");
    task->value = rd::Number<int32_t>(v, "value");
    task->threshold = rd::Number<int32_t>(v, "threshold");
    task->content = rd::Text(v, "content");
    if (const Json* reward = rd::Object(v, "reward")) task->reward->SetRewardData(*reward);
    return task;
}

MonopolyZone MonopolyMapProxyZone(const Json& z, int32_t zoneNumber) {
    MonopolyZone zone;
    int32_t g = 0;
    if (const Json* maps = rd::List(z, "map")) {
        for (const Json& e : *maps) {
            if (!e.is_object()) continue;
            MonopolyMap grid;
            grid.type = rd::Text(e, "type");
            grid.level = rd::Number<int32_t>(e, "level");
            grid.index = g++;
            grid.zoneIndex = zoneNumber;
            if (rd::HasValue(e, "value")) {
                if (grid.type == "reward") {
                    grid.rewardValue = MonopolyMapProxyDictionary(e, "value");
                } else if (grid.type == "house") {
                    grid.houseValue = rd::Number<int32_t>(e, "value");
                } else if (grid.type == "tunnel") {
                    if (const Json* v = rd::Object(e, "value")) grid.tunnelTask = MonopolyMapProxyTunnel(*v);
                }
            }
            zone.maps.push_back(std::move(grid));
        }
    }
    if (const Json* info = rd::Object(z, "zoneInfo")) {
        zone.zoneInfo.level = rd::Number<int32_t>(*info, "level");
        for (const Json* e : MonopolyMapProxyObjects(*info, "smallRewardList"))
            zone.zoneInfo.smallRewardList.push_back({MonopolyMapProxyIntOr(*e, "no", 0),
                                                     rd::Number<int32_t>(*e, "level"),
                                                     MonopolyMapProxyDictionary(*e, "reward")});
        for (const Json* e : MonopolyMapProxyObjects(*info, "bigRewardList"))
            zone.zoneInfo.bigRewardList.push_back(
                {MonopolyMapProxyIntOr(*e, "no", 0), MonopolyMapProxyIntOr(*e, "level", 0),
                 e->contains("wheel") ? rd::Number<int32_t>(*e, "wheel") : 0,
                 MonopolyMapProxyIntOr(*e, "premiumDays", -1), rd::Flag(*e, "rewardFlag")});
        for (const Json* e : MonopolyMapProxyObjects(*info, "upgradeList"))
            zone.zoneInfo.upgradeList.push_back(
                {rd::Number<int32_t>(*e, "level"), MonopolyMapProxyDictionary(*e, "value")});
    }
    for (const Json* e : MonopolyMapProxyObjects(z, "zoneReward"))
        zone.zoneRewards.push_back({rd::Number<int32_t>(*e, "level"), rd::Text(*e, "title"),
                                    MonopolyMapProxyDictionary(*e, "reward"), rd::Number<int32_t>(*e, "backgroundType"),
                                    rd::Number<int32_t>(*e, "landmarkType")});
    if (z.contains("landmarkDetail")) zone.landmarkDetail = rd::Text(z, "landmarkDetail");
    for (const Json* e : MonopolyMapProxyObjects(z, "landmarkUpgrade"))
        zone.landmarkUpgrades.push_back({rd::Number<int32_t>(*e, "level"), rd::Text(*e, "content")});
    return zone;
}

}  // namespace

void MonopolyMapProxy::SetInfoData(const Json& answer) {
    bundle(rd::Text(answer, "bundle"));
    remaining(rd::Number<int32_t>(answer, "remaining"));
}

void MonopolyMapProxy::SetMapData(const Json& answer) {
    // the points balance only as sent: one left out, null or a text keeps the held balance
    AnswerValue::Take<double>(answer, "ePoint", [this](double v) { ePoint(v); });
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
    nowZone(rd::Number<int32_t>(answer, "nowZone"));
    nowGrid(rd::Number<int32_t>(answer, "nowGrid"));
    if (const Json* need = rd::Object(answer, "playNeedInfo")) {
        MonopolyPlayNeedInfo info;
        info.playCount = rd::Number<int32_t>(*need, "playCount");
        for (const Json* e : MonopolyMapProxyObjects(*need, "data"))
            info.datas.push_back({rd::Number<int32_t>(*e, "start"), MonopolyMapProxyIntOr(*e, "end", -1),
                                  rd::Number<int32_t>(*e, "need")});
        monopolyInfo.playNeedInfo = std::move(info);
    }
    if (rd::HasValue(answer, "action")) monopolyInfo.action = rd::Text(answer, "action");
    if (const Json* exits = rd::List(answer, "exitList")) {
        monopolyInfo.exitList.clear();
        for (const Json& e : *exits)
            // an exit beyond 32 bits is no cell: skipped
            if (const std::optional<int32_t> exit = e.is_number() ? AnswerValue::Of<int32_t>(e) : std::nullopt)
                monopolyInfo.exitList.push_back(*exit);
    }
    if (const Json* zones = rd::List(answer, "zone")) {
        monopolyInfo.zones.clear();
        int32_t z = 0;
        for (const Json& e : *zones) {
            if (!e.is_object()) continue;
            monopolyInfo.zones.push_back(MonopolyMapProxyZone(e, z++));
        }
    }
}

const MonopolyZone* MonopolyMapProxy::Zone(int32_t zone) const {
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
    const MonopolyZoneReward* reward = GetMonopolyZoneReward(zone, zoneLevel);
    const MonopolyZone* z = Zone(zone);
    if (!reward || !z) return out;
    for (const auto& e : z->zoneInfo.bigRewardList)
        if (e.level <= reward->landmarkType) out.push_back(e);
    return out;
}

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
    return z ? z->zoneInfo.level : 0;
}

void MonopolyMapProxy::CheckHasEnoughAsset() {
    const double points = PlayerProxy::IsExist() ? PlayerProxy::Instance()->EPoint() : 0;
    _HasEnoughAssetEvent.Invoke(points >= playNeed());
}

// ---- the template table ----

const char* MonopolyMapTypeName(MonopolyMapType type) {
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
    if (v.is_number_integer()) return AnswerValue::Of<int32_t>(v).value_or(-1);
    if (!v.is_string()) return -1;
    for (int32_t i = 0; i < count; ++i)
        if (v.get<std::string>() == name(static_cast<E>(i))) return i;
    return -1;
}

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
        row.zoneIndex = rd::Number<int32_t>(*z, "zoneIndex");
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
    for (const auto& z : _MonopolyZoneInfoDatas)
        if (z.zoneIndex == zoneIndex) return &z;
    return nullptr;
}

std::string MonopolyMapParameter::GetMapItemPrefabNameByType(int32_t zoneIndex, const std::string& type) const {
    if (const auto* z = GetMonopolyZoneInfoData(zoneIndex))
        for (const auto& r : z->_MonopolyMapItemDatas)
            if (type == MonopolyMapTypeName(r.MapType)) return r.PrefabName;
    return {};
}

std::string MonopolyMapParameter::GetMapItemPrefabName(int32_t zoneIndex, MonopolyMapType type) const {
    return GetMapItemPrefabNameByType(zoneIndex, MonopolyMapTypeName(type));
}

std::string MonopolyMapParameter::GetSmallRewardPrefabNameByType(int32_t zoneIndex, const std::string& type) const {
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
    return GetBigRewardPrefabNameByType(zoneIndex, MonopolyBigRewardTypeName(type));
}
