#include "boot/RozirErazuAndroid.h"

#include "platform/app/Device.h"
#include "platform/services/ShareSheet.h"

std::string RozirErazuAndroid::GetCountry() {
    return platform::Device::localeCountry();
}

void RozirErazuAndroid::ShareMessage(std::string_view title, std::string_view message) {
    platform::services::ShareRequest request;
    request.subject = std::string(title);
    request.text = std::string(message);
    request.type = "text/plain";
    platform::services::ShareSheet::Current().Share(std::move(request), nullptr);
}
