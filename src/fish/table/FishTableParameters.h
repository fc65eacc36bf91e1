// The fish table's parameter assets: editor-made tables that map server values (seat, bet level, fish
// type, weapon id, reward type, status) to template names, pictures, timelines and texts, with their
// lookups. A lookup that finds no row gives the empty row's value (0, "" or none). Pictures, templates
// and timelines are named by their asset names; "" is none. Each asset reads from the JSON of its fields.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "fish/seat/PlayerStatusControl.h"
#include "platform/data/Record.h"

// ---- template tables ----

struct BasicPrefabData {
    // Compared as a key, so it need not equal the row's position; the first row wins if two share
    // it.
    int32_t _index = 0;
    std::string _name;
    std::string _prefabName;  // a pool template name
    std::string _prefab;      // the template
    // Pairs each member with its JSON key. The strings must go on matching the stored assets, so a
    // member can be renamed freely only while its string stays; a new member needs an entry here
    // to be part of the record.
    static constexpr auto Fields() {
        using D = BasicPrefabData;
        return std::tuple{platform::Field("_index", &D::_index), platform::Field("_name", &D::_name),
                          platform::Field("_prefabName", &D::_prefabName), platform::Field("_prefab", &D::_prefab)};
    }
};

// Finds a template by index or by name; either key leads to the template name or to the template
// itself.
class BasicPrefabParameter {
  public:
    // Order matters only between rows that share an index or a name.
    std::vector<BasicPrefabData> _BasicPrefabDataList;

    std::string GetPrefabNameByIndex(int32_t index) const;
    std::string GetPrefabNameByName(const std::string& name) const;
    // The role lookups return `_prefab`, the other two `_prefabName`; the choice of row is the
    // same.
    std::string GetRoleByIndex(int32_t index) const;
    std::string GetRoleByName(const std::string& name) const;
    // Names only the list; the columns are described by the row type's own `Fields()`.
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_BasicPrefabDataList", &BasicPrefabParameter::_BasicPrefabDataList)};
    }
};

// Same shape as the basic prefab row, but the template sits under the JSON key "_rolePrefab", so
// the two row types cannot read each other's assets in full.
struct FishMachineRoleData {
    int32_t _index = 0;
    std::string _name;
    std::string _prefabName;
    std::string _rolePrefab;
    static constexpr auto Fields() {
        using D = FishMachineRoleData;
        return std::tuple{platform::Field("_index", &D::_index), platform::Field("_name", &D::_name),
                          platform::Field("_prefabName", &D::_prefabName),
                          platform::Field("_rolePrefab", &D::_rolePrefab)};
    }
};

// Role counterpart of the basic prefab table: the same four lookups, with the same "" for no row,
// over its own list.
class FishMachineRoleParameter {
  public:
    std::vector<FishMachineRoleData> _FishMachineRoleDataList;

    std::string GetPrefabNameByIndex(int32_t index) const;
    std::string GetPrefabNameByName(const std::string& name) const;
    // Takes a row's `_index`, not its position in the list.
    std::string GetRoleByIndex(int32_t index) const;
    std::string GetRoleByName(const std::string& name) const;
    static constexpr auto Fields() {
        return std::tuple{
            platform::Field("_FishMachineRoleDataList", &FishMachineRoleParameter::_FishMachineRoleDataList)};
    }
};

// ---- bets ----

struct BetLevelDetail {
    // A label of the row; the bet lookups reach a level by its position, so reordering the list
    // changes what a level number means.
    int32_t _level = 0;
    std::vector<int64_t> _betValue;  // bets are 64-bit amounts
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_level", &BetLevelDetail::_level),
                          platform::Field("_betValue", &BetLevelDetail::_betValue)};
    }
};

// One bet type with its levels; a bet is addressed by type, then level, then place within the
// level.
struct BetMainLevel {
    // Not compared by the lookups: the first entry is type 0 for them whatever this field says.
    int32_t _type = 0;
    std::vector<BetLevelDetail> _betLevelDetail;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_type", &BetMainLevel::_type),
                          platform::Field("_betLevelDetail", &BetMainLevel::_betLevelDetail)};
    }
};

// Arguments are positions in the lists; a position outside them gives 0.
class BetParameter {
  public:
    std::vector<BetMainLevel> _betMainLevel;

    // Bets of one type summed over its levels.
    int32_t GetTotalBetCount(int32_t type) const;
    // The number of levels, which is also the first level position that is out of range.
    int32_t GetTotalTypeLevelCount(int32_t type) const;
    // Bets of a single level; valid `subIndex` values for `GetBetValue` run from 0 to this count
    // less one.
    int32_t GetTotalTypeBetCount(int32_t type, int32_t level) const;
    // The three positions count from 0. A result of 0 can mean a position outside the lists as
    // well as a stored 0, so compare with the counts first where that matters.
    int64_t GetBetValue(int32_t type, int32_t level, int32_t subIndex) const;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_betMainLevel", &BetParameter::_betMainLevel)};
    }
};

// ---- bullets and cannons ----

struct BulletType {
    // Colour and size form the key together; the sprite list should hold one row per pair, since a
    // second one is never reached.
    int32_t _color = 0;
    int32_t _size = 0;
    std::string _sprite;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_color", &BulletType::_color), platform::Field("_size", &BulletType::_size),
                          platform::Field("_sprite", &BulletType::_sprite)};
    }
};

// Keyed like the bullet sprite, by colour and size, but kept in a separate list, so a pair present
// in one may be absent from the other.
struct NetType {
    int32_t _color = 0;
    int32_t _size = 0;
    std::string _netName;  // an effect name
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_color", &NetType::_color), platform::Field("_size", &NetType::_size),
                          platform::Field("_netName", &NetType::_netName)};
    }
};

// A bullet passes its seat index as the colour and its bet level as the size.
class BulletsParameter {
  public:
    // Searched apart from `_bulletNet`; a new colour or size needs a row in both lists for both
    // lookups to answer.
    std::vector<BulletType> _bulletSprite;
    std::vector<NetType> _bulletNet;

    // Needs an exact match of both numbers and gives "" otherwise.
    std::string GetBulletSprite(int32_t color, int32_t size) const;
    std::string GetNetName(int32_t color, int32_t size) const;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_bulletSprite", &BulletsParameter::_bulletSprite),
                          platform::Field("_bulletNet", &BulletsParameter::_bulletNet)};
    }
};

// One cannon look. A row is picked by type, level and index together, and offers a template and an
// effect.
struct CannonType {
    std::string _type;
    // The number that the effect lookup compares.
    int32_t _level = 0;
    // The text that the template lookup compares, independent of `_level`: a row with `_level` 2
    // and an empty `_level2` is found for its effect at level 2 but not for its template at "2".
    std::string _level2;
    // -1 is the wildcard of the lookups, so a row that carries -1 itself cannot be asked for
    // specifically.
    int32_t _index = 0;
    std::string _PrefabName;
    std::string _PrefabEffectName;
    static constexpr auto Fields() {
        using D = CannonType;
        return std::tuple{platform::Field("_type", &D::_type),
                          platform::Field("_level", &D::_level),
                          platform::Field("_level2", &D::_level2),
                          platform::Field("_index", &D::_index),
                          platform::Field("_PrefabName", &D::_PrefabName),
                          platform::Field("_PrefabEffectName", &D::_PrefabEffectName)};
    }
};

// Maps a cannon's type, level and index to its template or its effect, first match first.
class CannonParameter {
  public:
    std::vector<CannonType> _CannonType;

    // `index` -1 matches every index.
    std::string GetPrefabName(const std::string& type, const std::string& level, int32_t index) const;
    // Takes the level as a number, unlike `GetPrefabName`; `index` -1 is a wildcard here too.
    std::string GetPrefabEffectName(const std::string& type, int32_t level, int32_t index) const;
    static constexpr auto Fields() { return std::tuple{platform::Field("_CannonType", &CannonParameter::_CannonType)}; }
};

struct CannonStatusType {
    // The default, None, marks a row that the lookup never returns.
    PlayerStatusControl::FortStatus _status = PlayerStatusControl::FortStatus::None;
    std::string _PrefabName;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_status", &CannonStatusType::_status),
                          platform::Field("_PrefabName", &CannonStatusType::_PrefabName)};
    }
};

// Maps a fort status to a template name; the status may come from `NormalCannonLevelParameter`,
// whose None gives "" here.
class CannonStatusParameter {
  public:
    std::vector<CannonStatusType> _CannonType;

    std::string GetPrefabName(PlayerStatusControl::FortStatus status) const;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_CannonType", &CannonStatusParameter::_CannonType)};
    }
};

// Ties a cannon type and level to the fort status it stands for.
struct CannonLevelType {
    std::string _type;
    int32_t _level = 0;
    std::string _level2;
    // Stays None in a row that sets no status, which a caller cannot tell from a missing row.
    PlayerStatusControl::FortStatus _EnumStatusName = PlayerStatusControl::FortStatus::None;
    static constexpr auto Fields() {
        using D = CannonLevelType;
        return std::tuple{platform::Field("_type", &D::_type), platform::Field("_level", &D::_level),
                          platform::Field("_level2", &D::_level2),
                          platform::Field("_EnumStatusName", &D::_EnumStatusName)};
    }
};

// Turns a cannon type and level into a fort status, the key that `CannonStatusParameter` takes to
// name the template.
class NormalCannonLevelParameter {
  public:
    std::vector<CannonLevelType> _CannonLevelType;

    // `level` is the row's level written as a decimal text.
    PlayerStatusControl::FortStatus GetEnumStatusName(const std::string& type, const std::string& level) const;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_CannonLevelType", &NormalCannonLevelParameter::_CannonLevelType)};
    }
};

// ---- paths and scenes ----

struct PlayableDataList {
    // Must not be empty: an empty key is refused before the rows are searched.
    std::string _key;
    std::string _playableAsset;  // the path timeline
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_key", &PlayableDataList::_key),
                          platform::Field("_playableAsset", &PlayableDataList::_playableAsset)};
    }
};

struct FishDataList {
    std::string _ID;
    std::string FishName;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_ID", &FishDataList::_ID),
                          platform::Field("FishName", &FishDataList::FishName)};
    }
};

// Finds a path's timeline by its key, so server data need not hold asset names.
class DirectorParameter {
  public:
    std::vector<PlayableDataList> _playableDataList;

    // Gives "" both for an empty key and for one without a row.
    std::string GetPlayableControl(const std::string& key) const;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_playableDataList", &DirectorParameter::_playableDataList)};
    }
};

// A scene and its picture; `_name` is the key.
struct SceneData {
    std::string _name;
    std::string _sceneSprite;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_name", &SceneData::_name),
                          platform::Field("_sceneSprite", &SceneData::_sceneSprite)};
    }
};

class FishMachineSceneDataParameter {
  public:
    std::vector<SceneData> SceneDataList;

    // The pointer leads into `SceneDataList`, which keeps ownership; null when no row has the
    // name. Do not hold it across a change of the list.
    const SceneData* GetSceneDataByName(const std::string& name) const;
    // Goes through `GetSceneDataByName`, so both agree on the row when names repeat.
    std::string GetSceneBGByName(const std::string& name) const;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("SceneDataList", &FishMachineSceneDataParameter::SceneDataList)};
    }
};

// ---- names, sizes, lists and lock groups ----

struct PrefabNamData {
    // Must stay below the number of rows to be found by id: in a table of 4 rows, only ids 0 to 3
    // can be looked up, in whatever order they stand.
    int32_t _Id = 0;
    // Separates rows that share an `_originalName`; only the two-argument `GetSpecialName2`
    // selects by it.
    std::string _type;
    // The key of the lookups by name. It may repeat with different types, and the first row then
    // answers wherever no type is given.
    std::string _originalName;
    std::string _specialName;
    std::string _specialName2;
    static constexpr auto Fields() {
        using D = PrefabNamData;
        return std::tuple{platform::Field("_Id", &D::_Id), platform::Field("_type", &D::_type),
                          platform::Field("_originalName", &D::_originalName),
                          platform::Field("_specialName", &D::_specialName),
                          platform::Field("_specialName2", &D::_specialName2)};
    }
};

// Special weapon, reward and score board template names; by id the rows' `_Id`, by name their
// `_originalName`.
class PrefabNameParameter {
  public:
    // Removing a row lowers the limit on ids, so the highest id can drop out of reach although its
    // row remains.
    std::vector<PrefabNamData> _PrefabNamDataList;

    std::string GetOriginalName(int32_t id) const;
    std::string GetOriginalName(const std::string& id) const;
    std::string GetSpecialName(int32_t id) const;
    std::string GetSpecialName(const std::string& id) const;
    std::string GetSpecialName2(int32_t id) const;
    // Prefers the row of that type and falls back to the first row with the name when the typed
    // text is missing or empty; an empty `type` goes straight to the fallback.
    std::string GetSpecialName2(const std::string& id, const std::string& type) const;
    // Gives the row's `_Id`, -1 for an empty key and 0 for an unknown one.
    int32_t GetPrefabIndex(const std::string& key) const;
    std::string GetType(const std::string& key) const;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_PrefabNamDataList", &PrefabNameParameter::_PrefabNamDataList)};
    }

  private:
    // Both private finders return a pointer into the list or null, and the public lookups share
    // them so that the id limit and the empty-name rule hold alike.
    const PrefabNamData* ById(int32_t id) const;
    const PrefabNamData* ByName(const std::string& name) const;
};

// Despite the size in the lookup's name, the number it returns is this `_Id`.
struct RewardSizeData {
    int32_t _Id = 0;
    std::string _Type;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_Id", &RewardSizeData::_Id),
                          platform::Field("_Type", &RewardSizeData::_Type)};
    }
};

class RewardSizeParameter {
  public:
    std::vector<RewardSizeData> _rewardSizeDataList;

    // -1 for an empty type, 0 for a type without a row; a row with `_Id` 0 looks the same as the
    // latter.
    int32_t GetRewardSize(const std::string& type) const;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_rewardSizeDataList", &RewardSizeParameter::_rewardSizeDataList)};
    }
};

struct ItemData {
    std::string Key;
    std::vector<std::string> stringList;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("Key", &ItemData::Key), platform::Field("stringList", &ItemData::stringList)};
    }
};

// Lists of texts under keys, reachable by key or by position.
class StringListParameter {
  public:
    std::vector<ItemData> _TableList;

    // A view of the live list, not a copy; the setter below changes what it shows and ends the
    // validity of references to its rows.
    const std::vector<ItemData>& Table() const { return _TableList; }
    // Replaces the whole table. The argument is taken by value and moved in, so a caller that
    // passes a temporary pays for no copy.
    void Table(std::vector<ItemData> value) { _TableList = std::move(value); }
    std::vector<std::string> GetKeys() const;
    // Returns a copy, so later changes to the table do not reach it; none for an empty or unknown
    // key.
    std::optional<std::vector<std::string>> GetValues(const std::string& key) const;
    // Positions outside the lists give "".
    std::string GetSpecificKeyByIndex(int32_t index) const;
    // `index` picks the row and `subIndex` the text in it, both from 0.
    std::string GetSpecificDataByIndex(int32_t index, int32_t subIndex) const;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_TableList", &StringListParameter::_TableList)};
    }
};

struct LockTargetGroupData {
    // The lock type by which the next and previous groups are found; it should be unique within a
    // list, as the search stops at the first.
    std::string _targetGroupType;
    std::string _sprite;
    std::vector<std::string> _lockFishType;  // fish types
    std::string _lockFishInfo;
    // Filled with 1, 2, 3 and so on by `ResetLockOrder`; the group lookups go by position in the
    // list and do not read it.
    int32_t _lockOrder = 0;
    static constexpr auto Fields() {
        using D = LockTargetGroupData;
        return std::tuple{platform::Field("_targetGroupType", &D::_targetGroupType),
                          platform::Field("_sprite", &D::_sprite), platform::Field("_lockFishType", &D::_lockFishType),
                          platform::Field("_lockFishInfo", &D::_lockFishInfo),
                          platform::Field("_lockOrder", &D::_lockOrder)};
    }
};

struct LockTargetDataList {
    // The key for `GetGroupData` only; the other lookups take the list's position.
    int32_t index = 0;
    std::vector<LockTargetGroupData> _lockTargetGroupDataList;
    static constexpr auto Fields() {
        return std::tuple{platform::Field("index", &LockTargetDataList::index),
                          platform::Field("_lockTargetGroupDataList", &LockTargetDataList::_lockTargetGroupDataList)};
    }
};

// The lock-target groups: for each list, the ordered fish groups that the lock cycles through. Lookups
// that give fish types give none (std::nullopt) where nothing matches; positions outside the lists too.
class TargetTypeParameter {
  public:
    using FishTypes = std::optional<std::vector<std::string>>;
    std::vector<LockTargetDataList> _lockTargetDataList;

    // Takes the list's `index` field, unlike the methods below. The pointer is owned by the table,
    // and null means no such list.
    const std::vector<LockTargetGroupData>* GetGroupData(int32_t listIndex) const;
    FishTypes GetFishType(int32_t listIndex, int32_t groupIndex) const;
    FishTypes GetFishType(int32_t listIndex, const std::string& lockType) const;
    // Gives the first group for an unknown lock type and none after the last, so the wrap-around
    // is left to the caller.
    FishTypes GetNextGroup(int32_t listIndex, const std::string& lockType) const;
    // None for the first group and for an unknown lock type alike.
    FishTypes GetPreGroup(int32_t listIndex, const std::string& lockType) const;
    // The position of the first group that holds the fish type, or -1; it can be passed to
    // `GetFishType` with the same list position.
    int32_t GetGroupId(int32_t listIndex, const std::string& fishType) const;
    // Call it again after groups are added or reordered, as the numbers do not follow by
    // themselves.
    void ResetLockOrder();
    static constexpr auto Fields() {
        return std::tuple{platform::Field("_lockTargetDataList", &TargetTypeParameter::_lockTargetDataList)};
    }

  private:
    // Finds the list by position and gives null outside the range; the lookups that return fish
    // types start here.
    const std::vector<LockTargetGroupData>* GroupsAt(int32_t listIndex) const;
    // The position of the first group of that type, or -1.
    int32_t GroupOfType(const std::vector<LockTargetGroupData>& groups, const std::string& lockType) const;
};
