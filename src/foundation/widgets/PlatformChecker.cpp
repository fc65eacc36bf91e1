/*
 * Raises at most one event at start, picked by the platform the app is running on.
 */
#include "foundation/widgets/PlatformChecker.h"

#include "platform/app/Application.h"

void PlatformChecker::Start() {
    switch (platform::Application::platform()) {
        case platform::RuntimePlatform::Android:
            _OnAndroidPlatformEvent.Invoke();
            break;
        case platform::RuntimePlatform::IPhonePlayer:
            _OnIOSPlatformEvent.Invoke();
            break;
        case platform::RuntimePlatform::WindowsPlayer:
        // The editor on Windows counts as Windows too.
        case platform::RuntimePlatform::WindowsEditor:
            _OnWindowsPlatformEvent.Invoke();
            break;
        // Other platforms raise no event, so listeners cannot rely on getting one.
        default:
            break;
    }
}
