// GamePlatformManager: hands out a game's name, bundle name and pictures from the game table of the
// platform parameters, through events that the scene binds to its labels and images. A number id counts
// as its decimal text, so 0 and "0" give the same; an unknown id raises every event with an empty value.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "foundation/assets/GamePlatformParameter.h"
#include "foundation/core/Events.h"
#include "platform/core/Component.h"

class GamePlatformManager : public platform::Component {
  public:
    // ---- fields ----
    std::shared_ptr<const GamePlatformParameter> _gamePlatformParameter;  // editor data
    StringEvent _OnGetGameName;
    StringEvent _OnGetBundleName;
    SpriteEvent _OnGetGameEntranceImage;
    SpriteEvent _OnGetLoadingImage;
    SpriteEvent _OnGetHeartTimeImage;
    SpriteEvent _OnGetSmallIcon;

    // Raises, in order, the game's name, bundle name, loading image, entrance image, heart-time image and
    // small icon of the first entry with that id.
    void GetGameId(const std::string& gameId);
    void GetGameId(int32_t gameId);
};

// GameIDConverter: kept for the scenes that bind it; converting does nothing and _gettingGameName is
// never raised.
class GameIDConverter : public platform::Component {
  public:
    StringEvent _gettingGameName;

    void ConvertToGameName(const std::string& gameId) { (void)gameId; }
    void ConvertToGameName(int32_t gameId) { (void)gameId; }
};
