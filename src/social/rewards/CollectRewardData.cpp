#include "social/rewards/CollectRewardData.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include "foundation/core/AnswerValue.h"
#include "foundation/core/SafeJsonRead.h"

using platform::Json;

namespace {

// An amount the dictionary lacks, or one that does not read or fit T, is none of that kind.
template <class T>
T CollectRewardAmount(const Json& dic, const char* key) {
    return AnswerValue::Read<T>(dic, key).value_or(T(0));
}

}  // namespace

CollectRewardData::CollectRewardData(const Json& dicRward) {
    SetRewardData(dicRward);
}

CollectRewardData::CollectRewardData(const std::string& type, const std::string& id, int64_t value) {
    if (type == "gold") {
        Gold = static_cast<double>(value);
    } else if (type == "diamond") {
        Ticket = static_cast<double>(value);
    } else if (type == "ePoint") {
        ePoint = static_cast<double>(value);
    } else if (type == "gem") {
        Gem = static_cast<double>(value);
    } else if (type == "premium") {
        // Days of membership: a count far below the 32-bit range; larger values saturate.
        PremiumDays = static_cast<int32_t>(std::clamp<int64_t>(value, INT32_MIN, INT32_MAX));
    } else if (type == "present") {
        PresentId = id;
        PresentAmount = value;
    } else if (type == "texture") {
        TextureId = id;
        TextureAmount = value;
    } else if (type == "prop") {
        PropId = id;
        PropAmount = value;
    } else if (type == "luxury") {
        LuxuryId = id;
        LuxuryAmount = value;
    }
}

void CollectRewardData::SetRewardData(const Json& dicRward) {
    using SafeJsonRead::Text;
    includes = dicRward.is_object() && !dicRward.empty();
    Gold = CollectRewardAmount<double>(dicRward, "gold");
    Ticket = CollectRewardAmount<double>(dicRward, "diamond");
    ePoint = CollectRewardAmount<double>(dicRward, "ePoint");
    Gem = CollectRewardAmount<double>(dicRward, "gem");
    PremiumDays = CollectRewardAmount<int32_t>(dicRward, "premiumDays");
    PresentId = Text(dicRward, "presentId");
    PresentAmount = CollectRewardAmount<int64_t>(dicRward, "presentAmount");
    TextureId = Text(dicRward, "textureId");
    TextureAmount = CollectRewardAmount<int64_t>(dicRward, "textureAmount");
    SpecTextureAmount = CollectRewardAmount<int64_t>(dicRward, "texture");
    TreasureType = Text(dicRward, "treasureType");
    TreasureLevel = CollectRewardAmount<int32_t>(dicRward, "treasureLevel");
    PropId = Text(dicRward, "propId");
    PropAmount = CollectRewardAmount<int64_t>(dicRward, "propAmount");
    LuxuryId = Text(dicRward, "luxuryId");
    LuxuryAmount = CollectRewardAmount<int64_t>(dicRward, "luxuryAmount");
    Vip = CollectRewardAmount<int32_t>(dicRward, "vipPoint");
    // An item of an id is given only with an amount of it: one without is no item, so it is not shown.
    for (auto [id, count] : {std::pair{&PresentId, PresentAmount}, std::pair{&TextureId, TextureAmount},
                             std::pair{&PropId, PropAmount}, std::pair{&LuxuryId, LuxuryAmount}})
        if (count <= 0) id->clear();
    // A treasure chest given as one object overrides the two keys, each only where it says something;
    // a "treasure" that is no object says nothing.
    if (const Json* treasure = SafeJsonRead::Object(dicRward, "treasure")) {
        if (treasure->contains("typeId")) TreasureType = Text(*treasure, "typeId");
        if (treasure->contains("level")) TreasureLevel = CollectRewardAmount<int32_t>(*treasure, "level");
    }
    MedalId = Text(dicRward, "medalId");
    MedalIconId = Text(dicRward, "medalIconId");
    GameId = Text(dicRward, "gameId");
    Room = CollectRewardAmount<int32_t>(dicRward, "room");
}
