// FreeSpinRewardInfoParameter: pictures and reward templates by key, read directly by the screens that
// show free-spin rewards; it has no lookups of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Prefab.h"
#include "platform/ui/Sprite.h"

class FreeSpinRewardInfoParameter {
  public:
    struct GameInfo {
        std::string Key;
        std::shared_ptr<platform::Sprite> _Icon;
    };
    struct RewardObjectInfo {
        std::string Key;
        std::shared_ptr<const platform::Prefab> _RewardPrefab;  // the template object of the reward
    };

    // ---- editor data ----
    std::vector<GameInfo> _GameInfo;
    std::vector<RewardObjectInfo> _RewardObject;
};
