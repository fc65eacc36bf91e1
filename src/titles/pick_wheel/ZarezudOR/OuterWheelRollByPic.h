// OuterWheelRollByPic: turns ZarezudOR's outer wheel one position per frame, _roundTimes full turns and
// on to a position that shows the result, drawn among the result's positions. Each turn starts where the
// last one stopped. The reward picture is set to the result's and stays hidden until the scene shows it.
#pragma once

#include <memory>
#include <vector>

#include "foundation/core/Event.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Routine.h"

namespace platform {
class Image;
class Sprite;
}  // namespace platform

struct IndexesAndWheelRewardSprite {
    std::vector<int32_t> Indexes;  // the wheel positions that show this result
    std::shared_ptr<platform::Sprite> RewardSprite;
};

class OuterWheelRollByPic : public platform::Component {
  public:
    int32_t _result = 0;
    int32_t _lastIndex = 0;
    int32_t _roundTimes = 5;
    platform::Ref<platform::Image> _targetImage, _lightWheelImage, _darkWheelImage;
    std::vector<IndexesAndWheelRewardSprite> _indexesAndWheelRewardSprites;
    std::vector<std::shared_ptr<platform::Sprite>> _lightSprites, _darkSprites;
    Event<> _OnStart, _OnStop;

    void Play(int32_t result);

    // The positions a turn passes from `lastIndex` to `stop` on a wheel of `positions`.
    static int32_t Steps(int32_t stop, int32_t roundTimes, int32_t positions, int32_t lastIndex) {
        return stop + roundTimes * positions - lastIndex;
    }
    bool IsTurning() const { return routine_.isRunning(); }

  private:
    platform::Routine Turn(int32_t result, int32_t stop);
    platform::Coroutine routine_;
};
