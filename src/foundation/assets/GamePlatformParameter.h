// GamePlatformParameter: the editor-made table of each game's platform pictures (the enter image, the
// loading icon, the heart-time image, the small icon and its atlas) with the game's main bundle.
// Lookups take the first entry whose id equals the one asked; an empty id is an id like any other.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/assets/GameNameParameter.h"
#include "platform/ui/Sprite.h"

struct GamePlatformParameterInformation {
    std::string GameId;
    std::string GameName;
    std::string MainGameBundleName;
    std::shared_ptr<platform::Sprite> GameEnterImage;
    std::shared_ptr<platform::Sprite> LoadingIcon;
    std::shared_ptr<platform::Sprite> HeartTimeImage;
    std::shared_ptr<platform::Sprite> SmallIcon;
    std::string AtlasObject;
    std::string AtlasSprite;
};

class GamePlatformParameter {
  public:
    // ---- editor data ----
    int32_t _BetLevelCount = 0;
    std::vector<::GamePlatformParameterInformation> _GamePlatformParameterInformation;
    std::vector<::JackpotInformation> _JackpotInformations;

    // ---- whole tables ----
    int32_t BetLevelCount() const { return _BetLevelCount; }
    const std::vector<::GamePlatformParameterInformation>& GamePlatformParameterInformation() const {
        return _GamePlatformParameterInformation;
    }
    const std::vector<::JackpotInformation>& JackpotInformations() const { return _JackpotInformations; }

    // ---- lookups (null when no entry has the id) ----
    std::shared_ptr<platform::Sprite> GetGameEnterImage(std::string_view gameId) const;
    std::shared_ptr<platform::Sprite> GetLoadingIcon(std::string_view gameId) const;
    // The first entry with the id; null when none has it.
    const ::GamePlatformParameterInformation* Find(std::string_view gameId) const;
};
