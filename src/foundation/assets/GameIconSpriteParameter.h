// GameIconSpriteParameter: a game's picture by game id. Several of these assets stand side by side (the
// small icon, the icon, the logo); each gives its own picture for the same id. The first entry whose id
// equals the one asked (exact, case-sensitive) wins; an empty id gives no picture.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/data/Json.h"
#include "platform/ui/Sprite.h"

struct GameIconSpriteData {
    std::string gameId;
    std::shared_ptr<platform::Sprite> icon;
};

class GameIconSpriteParameter {
  public:
    // ---- editor data ----
    std::vector<::GameIconSpriteData> _gameIconSpriteData;

    const std::vector<::GameIconSpriteData>& GameIconSpriteData() const { return _gameIconSpriteData; }

    // ---- lookups ----
    std::shared_ptr<platform::Sprite> GetSpite(std::string_view gameId) const;

    // The asset from its JSON form: {"_gameIconSpriteData": [{"gameId": ..., "icon": ...}]}.
    static GameIconSpriteParameter FromJson(const platform::Json& data);
};
