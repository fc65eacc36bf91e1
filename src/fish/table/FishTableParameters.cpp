/*
 * Answers the lookups of the parameter tables by walking their row lists directly; no index is
 * built, so a lookup by key costs a scan and duplicate keys resolve to the earliest row. Two
 * helpers carry the row access: one finds the first row that passes a test, the other checks a
 * position before using it. Both return a pointer into the table's own list, or null, and the
 * methods turn null into the empty result of their return type. Nested lists are reached by
 * chaining the position helper, each step skipped once an outer one fails. Apart from the
 * renumbering of lock orders, nothing here changes a table.
 */
#include "fish/table/FishTableParameters.h"

#include <string>

namespace {

// Rows are tested in list order and the scan stops at the first match, so the order of rows in an
// asset decides between duplicates. The result points into `rows`: it must not be given a
// temporary list, and the pointer dies once the list is resized or replaced.
template <class Rows, class Pred>
auto FishParamFirst(const Rows& rows, Pred pred) -> const typename Rows::value_type* {
    for (const auto& row : rows)
        if (pred(row)) return &row;
    return nullptr;
}

// The element at a position, or null when the position lies outside the list.
template <class Rows>
auto FishParamAt(const Rows& rows, int32_t position) -> const typename Rows::value_type* {
    // The vector's subscript does not check bounds, so both ends are tested first. With 3 rows,
    // positions 0 to 2 pass, while -1 and 3 give null, as does every position of an empty list.
    if (position < 0 || static_cast<size_t>(position) >= rows.size()) return nullptr;
    return &rows[static_cast<size_t>(position)];
}

}  // namespace

// ---- template tables ----

std::string BasicPrefabParameter::GetPrefabNameByIndex(int32_t index) const {
    // The argument is compared with the row's `_index`, not used as a position: rows indexed 5 and
    // 2 answer to 5 and 2, whatever their order.
    auto* row = FishParamFirst(_BasicPrefabDataList, [&](const auto& r) { return r._index == index; });
    return row ? row->_prefabName : std::string();
}
std::string BasicPrefabParameter::GetPrefabNameByName(const std::string& name) const {
    auto* row = FishParamFirst(_BasicPrefabDataList, [&](const auto& r) { return r._name == name; });
    return row ? row->_prefabName : std::string();
}
// Same row choice as the template name by index, but it hands out `_prefab`. An empty result may
// mean a missing row or a row whose field is empty.
std::string BasicPrefabParameter::GetRoleByIndex(int32_t index) const {
    auto* row = FishParamFirst(_BasicPrefabDataList, [&](const auto& r) { return r._index == index; });
    return row ? row->_prefab : std::string();
}
std::string BasicPrefabParameter::GetRoleByName(const std::string& name) const {
    auto* row = FishParamFirst(_BasicPrefabDataList, [&](const auto& r) { return r._name == name; });
    return row ? row->_prefab : std::string();
}

// The four lookups here follow the scheme of the basic prefab table on their own rows, with
// `_rolePrefab` as the role.
std::string FishMachineRoleParameter::GetPrefabNameByIndex(int32_t index) const {
    auto* row = FishParamFirst(_FishMachineRoleDataList, [&](const auto& r) { return r._index == index; });
    return row ? row->_prefabName : std::string();
}
std::string FishMachineRoleParameter::GetPrefabNameByName(const std::string& name) const {
    auto* row = FishParamFirst(_FishMachineRoleDataList, [&](const auto& r) { return r._name == name; });
    return row ? row->_prefabName : std::string();
}
std::string FishMachineRoleParameter::GetRoleByIndex(int32_t index) const {
    auto* row = FishParamFirst(_FishMachineRoleDataList, [&](const auto& r) { return r._index == index; });
    return row ? row->_rolePrefab : std::string();
}
// The name must match exactly, case included; an empty name is not screened out and would match a
// row whose `_name` is empty.
std::string FishMachineRoleParameter::GetRoleByName(const std::string& name) const {
    auto* row = FishParamFirst(_FishMachineRoleDataList, [&](const auto& r) { return r._name == name; });
    return row ? row->_rolePrefab : std::string();
}

// ---- bets ----

int32_t BetParameter::GetTotalBetCount(int32_t type) const {
    // `type` picks the entry by position; its `_type` field is not consulted.
    const BetMainLevel* main = FishParamAt(_betMainLevel, type);
    if (!main) return 0;
    size_t total = 0;
    // Sums over the levels because each may hold a different number of bets: levels with 3, 0 and
    // 2 bets give 5.
    for (const auto& level : main->_betLevelDetail) total += level._betValue.size();
    return static_cast<int32_t>(total);
}
int32_t BetParameter::GetTotalTypeLevelCount(int32_t type) const {
    const BetMainLevel* main = FishParamAt(_betMainLevel, type);
    return main ? static_cast<int32_t>(main->_betLevelDetail.size()) : 0;
}
int32_t BetParameter::GetTotalTypeBetCount(int32_t type, int32_t level) const {
    const BetMainLevel* main = FishParamAt(_betMainLevel, type);
    // The level is looked up only when the type was found, since there is no list to index
    // otherwise.
    const BetLevelDetail* detail = main ? FishParamAt(main->_betLevelDetail, level) : nullptr;
    return detail ? static_cast<int32_t>(detail->_betValue.size()) : 0;
}
int64_t BetParameter::GetBetValue(int32_t type, int32_t level, int32_t subIndex) const {
    const BetMainLevel* main = FishParamAt(_betMainLevel, type);
    const BetLevelDetail* detail = main ? FishParamAt(main->_betLevelDetail, level) : nullptr;
    // Third link of the chain type, level, bet; a null at one link passes on to the next, so one
    // test at the end covers the three positions. With bets {10, 20} at type 0, level 1, the
    // arguments 0, 1, 1 give 20 and 0, 1, 2 give 0.
    const int64_t* value = detail ? FishParamAt(detail->_betValue, subIndex) : nullptr;
    return value ? *value : 0;
}

// ---- bullets and cannons ----

std::string BulletsParameter::GetBulletSprite(int32_t color, int32_t size) const {
    // Colour and size must match in the same row; there is no fallback to another size of the same
    // colour.
    auto* row = FishParamFirst(_bulletSprite, [&](const auto& r) { return r._color == color && r._size == size; });
    return row ? row->_sprite : std::string();
}
std::string BulletsParameter::GetNetName(int32_t color, int32_t size) const {
    auto* row = FishParamFirst(_bulletNet, [&](const auto& r) { return r._color == color && r._size == size; });
    return row ? row->_netName : std::string();
}

// Here the level is a text compared with `_level2`, whereas the effect lookup compares the number
// `_level`. The two can therefore pick different rows unless the table keeps both fields in step.
std::string CannonParameter::GetPrefabName(const std::string& type, const std::string& level, int32_t index) const {
    auto* row = FishParamFirst(_CannonType, [&](const auto& r) {
        // With -1 the index test is skipped and the first row of that type and level wins. For
        // rows with index 0 and 1, in that order, an index of 1 gives the second, -1 the first and
        // 2 none.
        return r._type == type && r._level2 == level && (index == -1 || r._index == index);
    });
    return row ? row->_PrefabName : std::string();
}
std::string CannonParameter::GetPrefabEffectName(const std::string& type, int32_t level, int32_t index) const {
    auto* row = FishParamFirst(_CannonType, [&](const auto& r) {
        return r._type == type && r._level == level && (index == -1 || r._index == index);
    });
    return row ? row->_PrefabEffectName : std::string();
}

std::string CannonStatusParameter::GetPrefabName(PlayerStatusControl::FortStatus status) const {
    // None is also the status a row has by default, so this keeps a row with no status set from
    // matching. It also lets the None that the cannon level table gives for no match pass through
    // as "".
    if (status == PlayerStatusControl::FortStatus::None) return "";
    auto* row = FishParamFirst(_CannonType, [&](const auto& r) { return r._status == status; });
    return row ? row->_PrefabName : std::string();
}

PlayerStatusControl::FortStatus NormalCannonLevelParameter::GetEnumStatusName(const std::string& type,
                                                                              const std::string& level) const {
    auto* row = FishParamFirst(_CannonLevelType,
                               [&](const auto& r) { return r._type == type && std::to_string(r._level) == level; });
    return row ? row->_EnumStatusName : PlayerStatusControl::FortStatus::None;
}

// ---- paths and scenes ----

std::string DirectorParameter::GetPlayableControl(const std::string& key) const {
    // A row with an unset key holds "", so an empty request is turned away before it could match
    // such a row.
    if (key.empty()) return "";
    auto* row = FishParamFirst(_playableDataList, [&](const auto& r) { return r._key == key; });
    return row ? row->_playableAsset : std::string();
}

const SceneData* FishMachineSceneDataParameter::GetSceneDataByName(const std::string& name) const {
    // Hands out the row itself, not a copy; it stays valid only while `SceneDataList` is left
    // unchanged.
    return FishParamFirst(SceneDataList, [&](const auto& r) { return r._name == name; });
}
std::string FishMachineSceneDataParameter::GetSceneBGByName(const std::string& name) const {
    const SceneData* row = GetSceneDataByName(name);
    return row ? row->_sceneSprite : std::string();
}

// ---- names ----

const PrefabNamData* PrefabNameParameter::ById(int32_t id) const {
    // An id at or past the number of rows names no row, whatever ids the rows carry.
    if (id < 0 || static_cast<size_t>(id) >= _PrefabNamDataList.size()) return nullptr;
    // Within that limit the id is still matched against `_Id`, not used as a position: with ids 2,
    // 0, 1 in the list, id 2 gives the first row.
    return FishParamFirst(_PrefabNamDataList, [&](const auto& r) { return r._Id == id; });
}
const PrefabNamData* PrefabNameParameter::ByName(const std::string& name) const {
    // Keeps an empty name from matching a row whose `_originalName` is unset; the lookups by name
    // then treat it as not found.
    if (name.empty()) return nullptr;
    return FishParamFirst(_PrefabNamDataList, [&](const auto& r) { return r._originalName == name; });
}
std::string PrefabNameParameter::GetOriginalName(int32_t id) const {
    const PrefabNamData* row = ById(id);
    return row ? row->_originalName : std::string();
}
// The row is found by the same field that is returned, so the result is the argument itself when a
// row carries it and "" otherwise.
std::string PrefabNameParameter::GetOriginalName(const std::string& id) const {
    const PrefabNamData* row = ByName(id);
    return row ? row->_originalName : std::string();
}
std::string PrefabNameParameter::GetSpecialName(int32_t id) const {
    const PrefabNamData* row = ById(id);
    return row ? row->_specialName : std::string();
}
std::string PrefabNameParameter::GetSpecialName(const std::string& id) const {
    const PrefabNamData* row = ByName(id);
    return row ? row->_specialName : std::string();
}
std::string PrefabNameParameter::GetSpecialName2(int32_t id) const {
    const PrefabNamData* row = ById(id);
    return row ? row->_specialName2 : std::string();
}
std::string PrefabNameParameter::GetSpecialName2(const std::string& id, const std::string& type) const {
    if (id.empty()) return "";
    if (!type.empty()) {
        // The first row with both name and type is preferred, and only that one is tried. With
        // rows ("a", "X", "s1") and ("a", "Y", "s2"), type "Y" gives "s2".
        auto* typed =
            FishParamFirst(_PrefabNamDataList, [&](const auto& r) { return r._originalName == id && r._type == type; });
        if (typed && !typed->_specialName2.empty()) return typed->_specialName2;
    }
    // Reached with no type, no typed row or an empty text in it; the type is then ignored. In the
    // example above, type "Z" gives "s1", from the first row named "a".
    const PrefabNamData* row = ByName(id);
    return row ? row->_specialName2 : std::string();
}
int32_t PrefabNameParameter::GetPrefabIndex(const std::string& key) const {
    // Tells an empty key (-1) from an unknown one (0). As 0 can also be a row's id, it does not
    // prove that the key is missing.
    if (key.empty()) return -1;
    const PrefabNamData* row = ByName(key);
    return row ? row->_Id : 0;
}
std::string PrefabNameParameter::GetType(const std::string& key) const {
    const PrefabNamData* row = ByName(key);
    return row ? row->_type : std::string();
}

int32_t RewardSizeParameter::GetRewardSize(const std::string& type) const {
    // Same convention as the prefab index: -1 for an empty type, 0 for one without a row, else the
    // row's `_Id`.
    if (type.empty()) return -1;
    auto* row = FishParamFirst(_rewardSizeDataList, [&](const auto& r) { return r._Type == type; });
    return row ? row->_Id : 0;
}

// ---- lists ----

std::vector<std::string> StringListParameter::GetKeys() const {
    std::vector<std::string> keys;
    // Table order is kept and duplicates stay, so the position of a key here is the index that the
    // lookups by position take.
    for (const auto& row : _TableList) keys.push_back(row.Key);
    return keys;
}
std::optional<std::vector<std::string>> StringListParameter::GetValues(const std::string& key) const {
    if (key.empty()) return std::nullopt;
    auto* row = FishParamFirst(_TableList, [&](const auto& r) { return r.Key == key; });
    // None means that no row has the key; a row with an empty list gives an empty vector instead,
    // so callers can tell the two apart.
    if (!row) return std::nullopt;
    return row->stringList;
}
std::string StringListParameter::GetSpecificKeyByIndex(int32_t index) const {
    const ItemData* row = FishParamAt(_TableList, index);
    return row ? row->Key : std::string();
}
std::string StringListParameter::GetSpecificDataByIndex(int32_t index, int32_t subIndex) const {
    const ItemData* row = FishParamAt(_TableList, index);
    const std::string* text = row ? FishParamAt(row->stringList, subIndex) : nullptr;
    return text ? *text : std::string();
}

// ---- lock groups ----

const std::vector<LockTargetGroupData>* TargetTypeParameter::GetGroupData(int32_t listIndex) const {
    // Matches the list's own `index` field, while `GroupsAt` takes a position. For lists indexed
    // 10 and 20, 10 finds the first one here, whereas `GroupsAt` needs 0.
    auto* list = FishParamFirst(_lockTargetDataList, [&](const auto& r) { return r.index == listIndex; });
    return list ? &list->_lockTargetGroupDataList : nullptr;
}
const std::vector<LockTargetGroupData>* TargetTypeParameter::GroupsAt(int32_t listIndex) const {
    const LockTargetDataList* list = FishParamAt(_lockTargetDataList, listIndex);
    return list ? &list->_lockTargetGroupDataList : nullptr;
}
int32_t TargetTypeParameter::GroupOfType(const std::vector<LockTargetGroupData>& groups,
                                         const std::string& lockType) const {
    for (size_t i = 0; i < groups.size(); ++i)
        if (groups[i]._targetGroupType == lockType) return static_cast<int32_t>(i);
    // -1 cannot be a position, so callers must test it before they convert the result to an
    // unsigned index.
    return -1;
}
TargetTypeParameter::FishTypes TargetTypeParameter::GetFishType(int32_t listIndex, int32_t groupIndex) const {
    // -1 is the "no group" answer of `GetGroupId`, so that result can be passed on here without a
    // test.
    if (groupIndex == -1) return std::nullopt;
    const auto* groups = GroupsAt(listIndex);
    const LockTargetGroupData* group = groups ? FishParamAt(*groups, groupIndex) : nullptr;
    if (!group) return std::nullopt;
    return group->_lockFishType;
}
TargetTypeParameter::FishTypes TargetTypeParameter::GetFishType(int32_t listIndex, const std::string& lockType) const {
    const auto* groups = GroupsAt(listIndex);
    if (!groups) return std::nullopt;
    int32_t at = GroupOfType(*groups, lockType);
    if (at < 0) return std::nullopt;
    return (*groups)[static_cast<size_t>(at)]._lockFishType;
}
TargetTypeParameter::FishTypes TargetTypeParameter::GetNextGroup(int32_t listIndex, const std::string& lockType) const {
    const auto* groups = GroupsAt(listIndex);
    if (!groups || groups->empty()) return std::nullopt;
    int32_t at = GroupOfType(*groups, lockType);
    // A lock type that is not in the list starts the cycle at the first group. The empty list was
    // ruled out above because `front()` needs an element.
    if (at < 0) return groups->front()._lockFishType;
    // No wrap-around: with groups A, B, C, the type A gives B's fish and C gives none. A caller
    // that asks again with an unknown type gets A's.
    if (static_cast<size_t>(at) + 1 >= groups->size()) return std::nullopt;
    return (*groups)[static_cast<size_t>(at) + 1]._lockFishType;
}
TargetTypeParameter::FishTypes TargetTypeParameter::GetPreGroup(int32_t listIndex, const std::string& lockType) const {
    const auto* groups = GroupsAt(listIndex);
    if (!groups) return std::nullopt;
    int32_t at = GroupOfType(*groups, lockType);
    // Covers both the first group, which has none before it, and an unknown type (-1). Unlike the
    // step forward, an unknown type does not fall back to a group here.
    if (at <= 0) return std::nullopt;
    return (*groups)[static_cast<size_t>(at) - 1]._lockFishType;
}
int32_t TargetTypeParameter::GetGroupId(int32_t listIndex, const std::string& fishType) const {
    const auto* groups = GroupsAt(listIndex);
    if (!groups) return -1;
    for (size_t i = 0; i < groups->size(); ++i)
        for (const auto& type : (*groups)[i]._lockFishType)
            if (type == fishType) return static_cast<int32_t>(i);
    return -1;
}
void TargetTypeParameter::ResetLockOrder() {
    for (auto& list : _lockTargetDataList) {
        // Numbering restarts in each list: lists of 3 and 2 groups get 1, 2, 3 and 1, 2. Values
        // already in `_lockOrder` are overwritten, and the groups themselves do not move.
        int32_t order = 1;
        for (auto& group : list._lockTargetGroupDataList) group._lockOrder = order++;
    }
}
