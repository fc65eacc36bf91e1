// AppStartTime: when the app started, by the device clock: the local wall-clock reading in whole seconds
// since 1970-01-01 counted as if it were UTC, taken the first time it is asked for and kept for the run.
#pragma once

#include <cstdint>

class AppStartTime {
  public:
    static int64_t StartTime();
    // StartTime has been taken.
    static bool isInitial() { return isInitial_; }

  private:
    static inline int64_t startTime_ = 0;
    static inline bool isInitial_ = false;
};
