// One texture of the stamp album: the stamps the player owns, as the profile answer lists them and the
// album screens show them.
#pragma once

#include <cstdint>
#include <string>

class StampAlbumTextureData {
  public:
    std::string id;
    std::string categoryId;
    std::string url;
    std::string bundleKey;
    std::string languagePack;
    std::string type;
    int32_t stars = 0;
    int32_t amount = 0;
    bool isNew = false;
    std::string title;
    int32_t isLimit = 0;
    int32_t isPremium = 0;
};
