// SleepTimeOutProxy: switches the screen's sleep time-out of its scene between never sleeping (while the
// player watches a game) and the device's own setting.
#pragma once

#include "platform/core/Component.h"

class SleepTimeOutProxy : public platform::Component {
  public:
    void NeverSleep();
    void SystemSetting();
};
