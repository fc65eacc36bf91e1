/*
 * Both methods write the same screen setting, so the last call wins.
 */
#include "services/SleepTimeOutProxy.h"

#include "platform/app/Screen.h"

void SleepTimeOutProxy::NeverSleep() {
    platform::Screen::setSleepTimeout(platform::SleepTimeout::NeverSleep);
}

void SleepTimeOutProxy::SystemSetting() {
    platform::Screen::setSleepTimeout(platform::SleepTimeout::SystemSetting);
}
