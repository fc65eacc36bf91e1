/*
 * Turns the run-time platform into the short codes for the servers. Both methods go through
 * Classify, so the grouping is decided in one place and the two code sets differ only for the
 * iPhone ("i", "ios") and for Other ("a", "android").
 */
#include "foundation/state/VexloPlatform.h"

#include "platform/app/Application.h"

namespace RozirErazu {

namespace {

enum class Family { Editor, IPhone, Desktop, Other };

Family Classify(platform::RuntimePlatform runtime) {
    switch (runtime) {
        case platform::RuntimePlatform::OSXEditor:
        case platform::RuntimePlatform::WindowsEditor:
        case platform::RuntimePlatform::LinuxEditor:
            return Family::Editor;
        case platform::RuntimePlatform::IPhonePlayer:
            return Family::IPhone;
        case platform::RuntimePlatform::WindowsPlayer:
        // The browser player shares the Windows family, so both codes are "pc" for it.
        case platform::RuntimePlatform::WebGLPlayer:
            return Family::Desktop;
        default:
            // Android, the macOS and Linux players and every other platform.
            return Family::Other;
    }
}

}  // namespace

std::string VexloPlatform::PlatformCode() {
    switch (Classify(platform::Application::platform())) {
        case Family::Editor:
            return "u";
        case Family::IPhone:
            return "i";
        case Family::Desktop:
            return "pc";
        // Breaks out to the return below, which gives the function a result on every path without
        // a default label in the switch.
        case Family::Other:
            break;
    }
    return "a";
}

std::string VexloPlatform::GatePlatformCode() {
    switch (Classify(platform::Application::platform())) {
        case Family::Editor:
            return "u";
        case Family::IPhone:
            return "ios";
        case Family::Desktop:
            return "pc";
        case Family::Other:
            break;
    }
    return "android";
}

}  // namespace RozirErazu
