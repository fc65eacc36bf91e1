// SpriteParameter: pictures (and animator controllers) grouped by kind, and a flat list of pictures by
// key. The kind-based lookups read the first group of kind "Title"; positions count from 0. A table
// without a "Title" group, or a position beyond its pairs, gives no picture and logs an error, since the
// caller asked for one of its own image slots.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/assets/BasicSpriteParameter.h"
#include "foundation/core/Event.h"
#include "platform/anim/AnimatorController.h"
#include "platform/data/Json.h"
#include "platform/ui/Sprite.h"

struct KeyKindPair {
    std::string _kind;
    std::vector<KeyValuesPair> _valuePair;
};

struct KeyAnimatorControllerValuePair {
    std::string _key;
    std::shared_ptr<platform::RuntimeAnimatorController> controller;
};

struct KeyAnimatorControllerPair {
    std::string _kind;
    std::vector<KeyAnimatorControllerValuePair> _valuePair;
};

struct SpriteValuesPair {
    std::string _Key;
    std::shared_ptr<platform::Sprite> _Sprite;
    std::string _memo;  // a note for the editor
};

class SpriteParameter {
  public:
    // ---- editor data ----
    std::vector<KeyKindPair> _Table;
    std::vector<KeyAnimatorControllerPair> _animatorControllerTable;
    std::vector<KeyKindPair> _BonusGameLoadingInfoPic;
    std::vector<KeyKindPair> _FreeGameLoadingInfoPic;
    std::vector<SpriteValuesPair> _SpriteList;

    const std::vector<KeyKindPair>& Table() const { return _Table; }
    void Table(std::vector<KeyKindPair> v) { _Table = std::move(v); }
    const std::vector<KeyAnimatorControllerPair>& AnimatorControllerTable() const { return _animatorControllerTable; }
    void AnimatorControllerTable(std::vector<KeyAnimatorControllerPair> v) { _animatorControllerTable = std::move(v); }
    const std::vector<KeyKindPair>& BonusGameLoadingInfoPic() const { return _BonusGameLoadingInfoPic; }
    void BonusGameLoadingInfoPic(std::vector<KeyKindPair> v) { _BonusGameLoadingInfoPic = std::move(v); }
    const std::vector<KeyKindPair>& FreeGameLoadingInfoPic() const { return _FreeGameLoadingInfoPic; }
    void FreeGameLoadingInfoPic(std::vector<KeyKindPair> v) { _FreeGameLoadingInfoPic = std::move(v); }
    const std::vector<SpriteValuesPair>& SpriteList() const { return _SpriteList; }
    void SpriteList(std::vector<SpriteValuesPair> v) { _SpriteList = std::move(v); }

    // ---- lookups by key ----
    std::shared_ptr<platform::Sprite> GetSpriteFromSpriteList(std::string_view key) const;
    // The pair `key2` of the first group of kind `key1`; none when either key is empty.
    std::shared_ptr<platform::Sprite> GetSprite(std::string_view key1, std::string_view key2) const;
    // The pair `key` of the "Title" group.
    std::shared_ptr<platform::Sprite> GetSprite(std::string_view key) const;

    // ---- lookups by position in the "Title" group ----
    std::shared_ptr<platform::Sprite> GetSprite(int32_t index) const;
    std::shared_ptr<platform::RuntimeAnimatorController> GetAnimatorController(int32_t index) const;
    std::shared_ptr<platform::Sprite> GetGameBonusGameInfoSprite(int32_t index) const;
    std::shared_ptr<platform::Sprite> GetGameFreeGameInfoSprite(int32_t index) const;
    // The number of pairs of the "Title" group (0 without one).
    int32_t GetSpriteLengh() const;

    // The asset from its JSON form: one member per table, a group as {"_kind": ..., "_valuePair": [...]},
    // a pair as {"_key": ..., "_sprite": ...}. Animator controllers are assets of their own and are set
    // by the scene that holds the asset, not read here.
    static SpriteParameter FromJson(const platform::Json& data);

    // Registers the bundle asset kind "spriteparameter" (an entry's "data" read by FromJson), so that the
    // per-language picture tables load by address and from bundles. Registering again changes nothing.
    static void RegisterAssetKind();
};

// Carries a sprite table; loaders of per-language tables raise it.
class SpriteParameterEvent : public Event<std::shared_ptr<SpriteParameter>> {};
