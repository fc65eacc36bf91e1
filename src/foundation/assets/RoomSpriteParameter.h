// RoomSpriteParameter: a room's badge by room key; the first entry with the key (exact, case-sensitive)
// wins, an empty key gives no badge.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"
#include "platform/ui/Sprite.h"

struct RoomSpriteData {
    std::string key;
    std::shared_ptr<platform::Sprite> icon;
};

class RoomSpriteParameter {
  public:
    // ---- editor data ----
    std::vector<::RoomSpriteData> _roomSpriteData;

    const std::vector<::RoomSpriteData>& RoomSpriteData() const { return _roomSpriteData; }

    // ---- lookups ----
    std::shared_ptr<platform::Sprite> GetSpite(std::string_view key) const;

    // The asset from its JSON form: {"_roomSpriteData": [{"key": ..., "icon": ...}]}.
    static RoomSpriteParameter FromJson(const platform::Json& data);
};
