/*
 * Spreads one running value over several sliders and picks the head to show. The segment ends must
 * be set, in rising order, before the value: without them no slider or head changes and only the
 * event is raised.
 */
#include "slot/present/effects/MultiSliderBarController.h"

#include "platform/core/SceneObject.h"
#include "platform/ui/Slider.h"

void MultiSliderBarController::SetTargetValues(std::vector<int64_t> values) {
    _targetValues = std::move(values);
    for (size_t i = 0; i < _sliders.size() && i < _targetValues.size(); ++i) {
        if (!_sliders[i]) continue;
        _sliders[i]->setMinValue(static_cast<float>(i == 0 ? 0 : _targetValues[i - 1]));
        _sliders[i]->setMaxValue(static_cast<float>(_targetValues[i]));
    }
}

void MultiSliderBarController::SetCurrentValue(int64_t value) {
    _currentValue = value;
    const size_t n = std::min(_sliders.size(), _targetValues.size());
    for (size_t i = 0; i < n; ++i) {
        const int64_t low = i == 0 ? 0 : _targetValues[i - 1];
        const int64_t high = _targetValues[i];
        if (_sliders[i]) _sliders[i]->setValue(static_cast<float>(value));  // the slider keeps it in its range
        // The upper end belongs to the next segment: with ends 100 and 250, a value of 100 shows
        // head 1, not head 0.
        if (i < _headObjs.size() && _headObjs[i]) _headObjs[i]->SetActive(low <= value && value < high);
    }
    // the bar is complete: the last head marks its end
    if (n > 0 && _targetValues[n - 1] <= value && n - 1 < _headObjs.size() && _headObjs[n - 1])
        _headObjs[n - 1]->SetActive(true);
    _OnCurrentValue.Invoke(value);
}
