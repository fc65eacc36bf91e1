// MedalSpriteParameter: a medal's picture by medal key, from groups of entries. Each lookup gathers the
// entries of every group (group after group, in table order) into a working list and takes the first
// entry with the key (exact, case-sensitive); a key that no entry has, or an entry without a picture,
// gives the picture of the first entry keyed "Default". The groups' own keys play no part.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"
#include "platform/ui/Sprite.h"

struct MedalSpriteData {
    std::string key;
    std::shared_ptr<platform::Sprite> icon;
};

struct MedalDataInfo {
    std::string key;
    std::vector<MedalSpriteData> data;
};

class MedalSpriteParameter {
  public:
    // ---- editor data ----
    std::vector<::MedalSpriteData> _medalSpriteData;  // the working list of the last lookup
    std::vector<::MedalDataInfo> _medalDataInfo;

    const std::vector<::MedalSpriteData>& MedalSpriteData() const { return _medalSpriteData; }
    const std::vector<::MedalDataInfo>& MedalDataInfo() const { return _medalDataInfo; }

    // ---- lookups ----
    // Rebuilds the working list, then searches it.
    std::shared_ptr<platform::Sprite> GetSpite(std::string_view key);

    // The asset from its JSON form: {"_medalDataInfo": [{"key": ..., "data": [{"key": ..., "icon": ...}]}]}.
    static MedalSpriteParameter FromJson(const platform::Json& data);
};
