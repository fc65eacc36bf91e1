/*
 * Forwards each call to the platform's gallery, locale, time-zone or share service and keeps no
 * state of its own.
 */
#include "boot/RozirErazuAndroid.h"

#include "platform/app/Device.h"
#include "platform/services/Gallery.h"
#include "platform/services/Picture.h"
#include "platform/services/ShareSheet.h"
#include "platform/time/TimeZoneInfo.h"

void RozirErazuAndroid::SavePicture(const platform::Picture& image, const std::string& filename) {
    platform::services::Gallery::Current().SavePicture(image, filename);
}

std::string RozirErazuAndroid::GetCountry() {
    return platform::Device::localeCountry();
}

int32_t RozirErazuAndroid::GetUtcOffset() {
    // Goes through whole milliseconds and then drops the rest of a second: UTC+8 gives 28800.0
    // seconds, 28800000 milliseconds and 28800 as the result.
    const int64_t milliseconds =
        static_cast<int64_t>(platform::TimeZoneInfo::Local().BaseUtcOffset().TotalSeconds() * 1000.0);
    return static_cast<int32_t>(milliseconds / 1000);
}

void RozirErazuAndroid::ShareImage(std::string_view, std::shared_ptr<const platform::Picture> image, std::string_view,
                                   std::string_view) {
    platform::services::ShareRequest request;
    // The pointer was taken by value, so its share of the ownership moves into the request.
    request.picture = std::move(image);
    request.type = "image/png";
    platform::services::ShareSheet::Current().Share(std::move(request), nullptr);
}

void RozirErazuAndroid::ShareMessage(std::string_view title, std::string_view message) {
    platform::services::ShareRequest request;
    // Copied into strings, because the views are only sure to be valid during this call.
    request.subject = std::string(title);
    request.text = std::string(message);
    request.type = "text/plain";
    platform::services::ShareSheet::Current().Share(std::move(request), nullptr);
}
