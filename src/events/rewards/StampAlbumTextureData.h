// One stamp of the stamp album, built from server data by the album, the store's product items, the
// bingo reward, another player's profile, the achievement rewards and the player's own state. Created
// empty (every text "", every number 0: a stamp not owned, neither limited nor premium) and filled field
// by field.
#pragma once

#include <cstdint>
#include <string>

class StampAlbumTextureData {
  public:
    std::string id;          // stamp id, the sprite key
    std::string categoryId;  // the sprite group; empty: the sprite is looked up by id in all groups
    std::string url;         // picture address
    std::string bundleKey;   // asset key
    std::string languagePack;
    std::string type;  // "common" or "exclusive"; also matched against a cell's stamp-type table
    int32_t stars = 0;   // rarity: the number of lit stars
    int32_t amount = 0;  // copies owned; 0: not owned
    bool isNew = false;  // newly gained
    std::string title;
    int32_t isLimit = 0;    // 1: a limited-time stamp
    int32_t isPremium = 0;  // 1: a premium-member stamp
};
