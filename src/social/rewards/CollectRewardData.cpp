#include "social/rewards/CollectRewardData.h"

#include <algorithm>
#include <cstdint>

#include "foundation/core/SafeJsonRead.h"

using platform::Json;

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
    using SafeJsonRead::Number;
    using SafeJsonRead::Text;
    includes = dicRward.is_object() && !dicRward.empty();
    Gold = Number<double>(dicRward, "gold");
    Ticket = Number<double>(dicRward, "diamond");
    ePoint = Number<double>(dicRward, "ePoint");
    Gem = Number<double>(dicRward, "gem");
    PremiumDays = Number<int32_t>(dicRward, "premiumDays");
    PresentId = Text(dicRward, "presentId");
    PresentAmount = Number<int64_t>(dicRward, "presentAmount");
    TextureId = Text(dicRward, "textureId");
    TextureAmount = Number<int64_t>(dicRward, "textureAmount");
    SpecTextureAmount = Number<int64_t>(dicRward, "texture");
    TreasureType = Text(dicRward, "treasureType");
    TreasureLevel = Number<int32_t>(dicRward, "treasureLevel");
    PropId = Text(dicRward, "propId");
    PropAmount = Number<int64_t>(dicRward, "propAmount");
    LuxuryId = Text(dicRward, "luxuryId");
    LuxuryAmount = Number<int64_t>(dicRward, "luxuryAmount");
    Vip = Number<int32_t>(dicRward, "vipPoint");
    // A treasure chest given as one object overrides the two keys, each only where it says something;
    // a "treasure" that is no object says nothing.
    if (const Json* treasure = SafeJsonRead::Object(dicRward, "treasure")) {
        if (treasure->contains("typeId")) TreasureType = Text(*treasure, "typeId");
        if (treasure->contains("level")) TreasureLevel = Number<int32_t>(*treasure, "level");
    }
    MedalId = Text(dicRward, "medalId");
    MedalIconId = Text(dicRward, "medalIconId");
    GameId = Text(dicRward, "gameId");
    Room = Number<int32_t>(dicRward, "room");
}
