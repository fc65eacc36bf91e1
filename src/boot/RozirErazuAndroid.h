// RozirErazuAndroid: the class-wide bridge to the few phone services that the client calls directly:
// saving a picture to the gallery folder, the device locale's country and time zone, and the share sheet
// for a picture or plain text.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
class Picture;
}

class RozirErazuAndroid {
  public:
    // Writes the picture as PNG into the gallery folder ("/DCIM/GlixSlots"), making the folder first.
    static void SavePicture(const platform::Picture& image, const std::string& filename);
    // The country code of the device's default locale (may be empty).
    static std::string GetCountry();
    // The default time zone's raw offset from UTC in whole seconds (daylight saving not included).
    static int32_t GetUtcOffset();
    // Shares the picture through the share sheet; the other arguments are not used.
    static void ShareImage(std::string_view path, std::shared_ptr<const platform::Picture> image,
                           std::string_view subject, std::string_view text);
    // Opens the share sheet for plain text ("text/plain"), with the title as subject and the message as
    // text; what the player does with it is not reported.
    static void ShareMessage(std::string_view title, std::string_view message);
};
