// BetFrame_ChangeUI: the room-bet frame, one button per room. Rooms open by the player's level in order:
// room 0 always, then each next room while the level reaches its unlock level; the first room above the
// level locks every later room too. A focus mark shows the current room; ShowLevelUp plays a room's
// unlock show.
//
//   unlock levels 0, 10, 5 and level 7: only room 0 is open (room 2 stays behind room 1)
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class Animator;
class Button;
class SceneObject;
class Transform;
}  // namespace platform

class BetFrame_ChangeUI : public platform::Component {
  public:
    platform::Ref<platform::Animator> MainGameControl;  // the slot screen's state machine
    std::vector<platform::Ref<platform::Button>> BetButton;
    std::vector<platform::Ref<platform::Transform>> BetRectTransform;
    std::string UnLockBetFrame;  // the pool name of the unlock show
    std::vector<int32_t> _BetsInfo;
    std::vector<platform::Ref<platform::SceneObject>> _BetFocus;

    void FucusBet(int32_t room);
    void SetBets(std::vector<int32_t> levels);
    void CheckBetLock();
    void ShowLevelUp(int32_t room);
    // The number of open rooms at `level`.
    static size_t OpenRooms(const std::vector<int32_t>& unlockLevels, int32_t level);

  protected:
    void Start() override;
};
