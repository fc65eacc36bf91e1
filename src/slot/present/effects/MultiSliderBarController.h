// MultiSliderBarController: a segmented bar of sliders laid end to end, slider i covering the values
// from _targetValues[i - 1] (0 for the first) to _targetValues[i]. Each slider shows the one value
// within its own range; the head of the segment that holds the value shows, and the last head once the
// value has reached the end of the bar.
#pragma once

#include <cstdint>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"

namespace platform {
class SceneObject;
class Slider;
}  // namespace platform

class MultiSliderBarController : public platform::Component {
  public:
    std::vector<platform::Ref<platform::Slider>> _sliders;
    std::vector<platform::Ref<platform::SceneObject>> _headObjs;  // one per slider
    std::vector<int64_t> _targetValues;
    int64_t _currentValue = 0;
    LongEvent _OnCurrentValue;

    // Stores the segments' ends and gives each slider its range.
    void SetTargetValues(std::vector<int64_t> values);
    void SetCurrentValue(int64_t value);
};
