// RewardScoreShowController: creates the score board of a kept win at the paying seat's anchor.
#pragma once

#include <memory>
#include <vector>

#include "fish/net/FishMachineRecords.h"
#include "platform/core/Component.h"

namespace platform {
class Transform;
}
class PlayersGroupControl;
class PrefabNameParameter;

class RewardScoreShowController : public platform::Component {
  public:
    std::shared_ptr<const PrefabNameParameter> _prefabNameParameter;
    platform::Ref<PlayersGroupControl> _groupControl;
    std::vector<platform::Ref<platform::Transform>> _playerScoreShow;  // one anchor per client seat

    void CreateScoreBoard(const ShotResultResponse& response);
};
