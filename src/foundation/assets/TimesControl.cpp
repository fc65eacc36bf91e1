#include "foundation/assets/TimesControl.h"

#include "platform/core/Time.h"

void TimesControl::Times(float value) {
    _times = value;
    platform::Time::setTimeScale(value);
}
