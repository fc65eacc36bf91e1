// InnerSlotByPic: rolls ZarezudOR's number slot by pictures. Its three places roll (each its rolling
// object shown) for _rollWait seconds, then take the pictures of the result's numbers, plain and lit, and
// stop one by one, _stopDelay apart; three equal numbers raise _OnThreeSame before _OnStop.
#pragma once

#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Image;
class SceneObject;
class Sprite;
}  // namespace platform

class InnerSlotByPic : public platform::Component {
  public:
    float _rollWait = 5;
    float _stopDelay = 0.5f;
    std::vector<int32_t> _results;
    std::vector<std::shared_ptr<platform::Sprite>> _numberSprites, _numberLightSprites;  // by number, 0 to 9
    std::vector<platform::Ref<platform::Image>> _slotImages, _slotLightImages;           // the three places
    std::vector<platform::Ref<platform::SceneObject>> _rollObjects;                      // one per place
    Event<> _OnRollStop, _OnThreeSame, _OnStart, _OnStop;

    void Play(const std::vector<int32_t>& results);
    // Puts the pictures of the numbers on the places at once; a number without a picture leaves its place
    // as it is.
    void ShowResult(const std::vector<int32_t>& result);
    bool IsRolling() const { return routine_.isRunning(); }

  private:
    platform::Routine Roll(std::vector<int32_t> results);
    platform::Coroutine routine_;
};
