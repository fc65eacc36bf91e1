/*
 * Reads grouped picture tables from JSON and answers lookups by key or by position. A lookup in a
 * grouped table first finds the first group of the wanted kind and then a pair inside it. The
 * position getters share one helper that checks both steps and logs which one failed; the key
 * lookups use another that returns null for an unknown key without logging. The flat sprite list
 * has no kinds and is scanned directly. Nothing is cached, so a changed table takes effect at the
 * next lookup.
 */
#include "foundation/assets/SpriteParameter.h"

#include "platform/assets/AssetKinds.h"

#include "foundation/assets/ParameterJson.h"
#include "foundation/core/Debug.h"

namespace {

constexpr std::string_view kSpriteParameterTitleKind = "Title";

// Works for both group types, since it touches only their kind. The result points into the
// caller's table, so it must not be kept across a change to that vector.
template <class Group>
const Group* SpriteParameterFindKind(const std::vector<Group>& table, std::string_view kind) {
    for (const auto& group : table) {
        if (group._kind == kind) return &group;
    }
    return nullptr;
}

// The pair at `index` of the "Title" group; null (with an error in the log) when there is none.
template <class Group>
const auto* SpriteParameterTitlePair(const std::vector<Group>& table, int32_t index, std::string_view tableName) {
    const Group* group = SpriteParameterFindKind(table, kSpriteParameterTitleKind);
    using Pair = typename decltype(group->_valuePair)::value_type;
    if (!group) {
        Debug::LogErrorFormat("SpriteParameter: {0} has no \"Title\" kind", tableName);
        // The null is cast to the pair type because the return type is deduced: every return must
        // give the same pointer type, and a bare nullptr would not compile.
        return static_cast<const Pair*>(nullptr);
    }
    // With three pairs, positions 0 to 2 pass and 3 is refused. The sign is tested before the
    // cast, which would turn -1 into a huge unsigned number.
    if (index < 0 || static_cast<size_t>(index) >= group->_valuePair.size()) {
        Debug::LogErrorFormat("SpriteParameter: {0} has no \"Title\" entry at {1} (it has {2})", tableName, index,
                              static_cast<int64_t>(group->_valuePair.size()));
        return static_cast<const Pair*>(nullptr);
    }
    return &group->_valuePair[static_cast<size_t>(index)];
}

std::shared_ptr<platform::Sprite> SpriteParameterPairSprite(const KeyKindPair* group, std::string_view key) {
    // Accepts a null group, so the result of a kind search can be passed straight in and an
    // unknown kind ends as a silent null.
    if (!group) return nullptr;
    for (const auto& pair : group->_valuePair) {
        if (pair._key == key) return pair._sprite;
    }
    return nullptr;
}

// Shared by the three sprite tables, which have the same JSON shape and differ only in member
// name.
std::vector<KeyKindPair> SpriteParameterReadKinds(const platform::Json& data, std::string_view member) {
    return ParameterJson::List<KeyKindPair>(data, member, [](const platform::Json& group) {
        return KeyKindPair{ParameterJson::Text(group, "_kind"),
                           ParameterJson::List<KeyValuesPair>(group, "_valuePair", &KeyValuesPair::FromJson)};
    });
}

}  // namespace

std::shared_ptr<platform::Sprite> SpriteParameter::GetSpriteFromSpriteList(std::string_view key) const {
    if (key.empty()) return nullptr;
    for (const auto& entry : _SpriteList) {
        if (entry._Key == key) return entry._Sprite;
    }
    return nullptr;
}

std::shared_ptr<platform::Sprite> SpriteParameter::GetSprite(std::string_view key1, std::string_view key2) const {
    if (key1.empty() || key2.empty()) return nullptr;
    return SpriteParameterPairSprite(SpriteParameterFindKind(_Table, key1), key2);
}

std::shared_ptr<platform::Sprite> SpriteParameter::GetSprite(std::string_view key) const {
    if (key.empty()) return nullptr;
    const KeyKindPair* group = SpriteParameterFindKind(_Table, kSpriteParameterTitleKind);
    // Unlike the two-key lookup, a missing group is logged here, because the kind is fixed and not
    // the caller's choice. A key missing within the group stays silent.
    if (!group) {
        Debug::LogError("SpriteParameter: _Table has no \"Title\" kind");
        return nullptr;
    }
    return SpriteParameterPairSprite(group, key);
}

std::shared_ptr<platform::Sprite> SpriteParameter::GetSprite(int32_t index) const {
    const auto* pair = SpriteParameterTitlePair(_Table, index, "_Table");
    return pair ? pair->_sprite : nullptr;
}

std::shared_ptr<platform::RuntimeAnimatorController> SpriteParameter::GetAnimatorController(int32_t index) const {
    const auto* pair = SpriteParameterTitlePair(_animatorControllerTable, index, "_animatorControllerTable");
    // Null can also mean that the pair exists but its controller has not been set, as is the case
    // right after FromJson; no error is logged then.
    return pair ? pair->controller : nullptr;
}

std::shared_ptr<platform::Sprite> SpriteParameter::GetGameBonusGameInfoSprite(int32_t index) const {
    const auto* pair = SpriteParameterTitlePair(_BonusGameLoadingInfoPic, index, "_BonusGameLoadingInfoPic");
    return pair ? pair->_sprite : nullptr;
}

std::shared_ptr<platform::Sprite> SpriteParameter::GetGameFreeGameInfoSprite(int32_t index) const {
    const auto* pair = SpriteParameterTitlePair(_FreeGameLoadingInfoPic, index, "_FreeGameLoadingInfoPic");
    return pair ? pair->_sprite : nullptr;
}

int32_t SpriteParameter::GetSpriteLengh() const {
    const KeyKindPair* group = SpriteParameterFindKind(_Table, kSpriteParameterTitleKind);
    if (!group) {
        Debug::LogError("SpriteParameter: _Table has no \"Title\" kind");
        return 0;
    }
    return static_cast<int32_t>(group->_valuePair.size());
}

SpriteParameter SpriteParameter::FromJson(const platform::Json& data) {
    SpriteParameter asset;
    asset._Table = SpriteParameterReadKinds(data, "_Table");
    asset._animatorControllerTable = ParameterJson::List<KeyAnimatorControllerPair>(
        data, "_animatorControllerTable", [](const platform::Json& group) {
            return KeyAnimatorControllerPair{
                ParameterJson::Text(group, "_kind"),
                ParameterJson::List<KeyAnimatorControllerValuePair>(
                    group, "_valuePair", [](const platform::Json& pair) {
                        // The pair is kept with its key and a null controller, so the positions
                        // match the JSON and a controller can be filled in later.
                        return KeyAnimatorControllerValuePair{ParameterJson::Text(pair, "_key"), nullptr};
                    })};
        });
    asset._BonusGameLoadingInfoPic = SpriteParameterReadKinds(data, "_BonusGameLoadingInfoPic");
    asset._FreeGameLoadingInfoPic = SpriteParameterReadKinds(data, "_FreeGameLoadingInfoPic");
    asset._SpriteList = ParameterJson::List<SpriteValuesPair>(data, "_SpriteList", [](const platform::Json& item) {
        return SpriteValuesPair{ParameterJson::Text(item, "_Key"), ParameterJson::Sprite(item, "_Sprite"),
                                ParameterJson::Text(item, "_memo")};
    });
    return asset;
}

void SpriteParameter::RegisterAssetKind() {
    platform::AssetKinds::Register<SpriteParameter>(
        "spriteparameter", [](const platform::AssetSource& src, std::string&) -> std::shared_ptr<SpriteParameter> {
            // An entry without "data" is read as an empty object, so the loader still returns an
            // asset. The unnamed string parameter is not written to.
            auto it = src.data.find("data");
            return std::make_shared<SpriteParameter>(FromJson(it == src.data.end() ? platform::Json::object() : *it));
        });
}
