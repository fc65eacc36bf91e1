// GameRankSpriteParameter: a title badge by room and rank; the first entry with both equal wins.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/data/Json.h"
#include "platform/ui/Sprite.h"

struct GameRankSpriteData {
    int32_t room = 0;
    int32_t rank = 0;
    std::shared_ptr<platform::Sprite> icon;
};

class GameRankSpriteParameter {
  public:
    // ---- editor data ----
    std::vector<::GameRankSpriteData> _gameRankSpriteData;

    const std::vector<::GameRankSpriteData>& GameRankSpriteData() const { return _gameRankSpriteData; }

    // ---- lookups ----
    std::shared_ptr<platform::Sprite> GetSpite(int32_t room, int32_t rank) const;

    // The asset from its JSON form: {"_gameRankSpriteData": [{"room": 1, "rank": 2, "icon": ...}]}.
    static GameRankSpriteParameter FromJson(const platform::Json& data);
};
