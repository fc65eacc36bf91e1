#include "boot/RozirErazuAndroid.h"

#include "platform/app/Device.h"
#include "platform/core/Engine.h"

namespace {

struct ShareSheet {
    std::vector<RozirErazuAndroid::SharedText> shared;
};

ShareSheet& CurrentSheet() {
    if (platform::Engine* engine = platform::Engine::Current()) return engine->Extension<ShareSheet>();
    static ShareSheet process;
    return process;
}

}  // namespace

std::string RozirErazuAndroid::GetCountry() {
    return platform::Device::localeCountry();
}

void RozirErazuAndroid::ShareMessage(std::string_view title, std::string_view message) {
    CurrentSheet().shared.push_back({std::string(title), std::string(message), "text/plain"});
}

const std::vector<RozirErazuAndroid::SharedText>& RozirErazuAndroid::SharedTexts() {
    return CurrentSheet().shared;
}
