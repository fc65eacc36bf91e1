/*
 * Latches the clock on the first call; later calls return that stored value.
 */
#include "boot/AppStartTime.h"

#include "foundation/core/UTC.h"

int64_t AppStartTime::StartTime() {
    if (!isInitial_) {
        isInitial_ = true;
        startTime_ = UTC::GetLocalTimeStamp();
    }
    return startTime_;
}
