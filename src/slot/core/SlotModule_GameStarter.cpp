/*
 * Applies the app-wide settings first and raises _Awake after them, so that its listeners already
 * run under these settings.
 */
#include "slot/core/SlotModule_GameStarter.h"

#include "platform/app/Application.h"
#include "platform/app/Screen.h"
#include "platform/input/Input.h"

namespace SlotModule {

void GameStarter::Awake() {
    platform::Application::setRunInBackground(true);
    platform::Application::setTargetFrameRate(kFrameRate);
    platform::Input::setMultiTouchEnabled(false);
    platform::Screen::setSleepTimeout(platform::SleepTimeout::NeverSleep);
    _Awake.Invoke();
}

}  // namespace SlotModule
