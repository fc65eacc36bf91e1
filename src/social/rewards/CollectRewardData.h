// CollectRewardData: the record of one reward item, read from a single-reward dictionary (one kind of
// reward: {"gold": 5000}, {"presentId": "p1", "presentAmount": 2}, ...) or built from a kind, an id and
// an amount. A number that the dictionary lacks (or holds as something that is no number, or one its field
// cannot hold) reads as 0, none of that kind, and an absent id as ""; an item of an id without an amount
// above 0 is none either (its id reads as ""), so every test on a record is "above 0" or "not empty".
//
// Balances and amounts are doubles and 64-bit: the servers send 64-bit amounts.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/core/Event.h"
#include "platform/data/Json.h"

class CollectRewardData {
  public:
    bool includes = false;  // the dictionary it was read from held at least one key
    double Gold = 0;
    double Ticket = 0;  // diamonds
    double ePoint = 0;
    double Gem = 0;
    int32_t PremiumDays = 0;
    std::string PresentId;
    int64_t PresentAmount = 0;
    std::string TextureId;  // a stamp of the stamp album
    int64_t TextureAmount = 0;
    int64_t SpecTextureAmount = 0;  // stamps given without an id
    std::string TreasureType;       // treasure chest type
    int32_t TreasureLevel = 0;
    int32_t display = 0;  // handed to the item's treasure-display event; set only by callers
    std::string PropId;
    int64_t PropAmount = 0;
    std::string LuxuryId;
    int64_t LuxuryAmount = 0;
    std::string MedalId;
    std::string MedalIconId;
    std::string GameId;  // game of the medal
    int32_t Room = 0;    // room (bet tier) of the medal
    int32_t Vip = 0;     // the reward's "vipPoint"

    // ---- creation ----
    CollectRewardData() = default;
    // The defaults, then SetRewardData(dicRward).
    explicit CollectRewardData(const platform::Json& dicRward);
    // The defaults, then one kind set by `type` ("gold", "diamond", "ePoint", "gem", "premium", "present",
    // "texture", "prop", "luxury"); any other type sets nothing. `includes` stays false.
    CollectRewardData(const std::string& type, const std::string& id, int64_t value);

    // Fills every field but `display` from a single-reward dictionary. A value that is not an object
    // reads as a dictionary without keys.
    void SetRewardData(const platform::Json& dicRward);
};

// Records are shared by whoever made them and the items that show them.
using CollectRewardDataRef = std::shared_ptr<CollectRewardData>;

class CollectRewardDataEvent : public Event<CollectRewardDataRef> {};
class StringCollectRewardDataEvent : public Event<std::string, CollectRewardDataRef> {};
