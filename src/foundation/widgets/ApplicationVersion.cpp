/*
 * Builds the version text from the app's version and the build number when the scene starts, fills
 * whichever labels are set and raises the text for other listeners.
 */
#include "foundation/widgets/ApplicationVersion.h"

#include <charconv>

#include "foundation/widgets/BundleVersion.h"
#include "platform/app/Application.h"
#include "platform/ui/Text.h"

int32_t ApplicationVersion::GetBuildCode() const {
    const std::string& code = CurrentBundleVersion::code;
    int32_t value = 0;
    auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), value);
    // The whole string has to be a number: "12" gives 12, while "12a", an empty string or a value
    // beyond int32_t gives 0.
    if (error != std::errc{} || end != code.data() + code.size()) return 0;
    return value;
}

void ApplicationVersion::FeedBack() {
    platform::Application::OpenURL(_url);
}

void ApplicationVersion::Start() {
    std::string version = platform::Application::version();
    // Store builds carry a prefix ending in "_" before the version itself.
    if (size_t cut = version.find('_'); cut != std::string::npos) version.erase(0, cut + 1);
    const std::string shown = version + "." + std::to_string(GetBuildCode());
    if (VersionCode) VersionCode->setText("Version : " + shown);
    if (VersionCodeType) VersionCodeType->setText("Version : " + shown + ".apk");
    _OnVersion.Invoke(shown);
}
