// RozirErazuAndroid: the class-wide bridge to the few phone services that the client calls directly:
// the device locale's country and the share sheet for plain text.
#pragma once

#include <string>
#include <string_view>

class RozirErazuAndroid {
  public:
    // The country code of the device's default locale (may be empty).
    static std::string GetCountry();
    // Opens the share sheet for plain text ("text/plain"), with the title as subject and the message as
    // text; what the player does with it is not reported.
    static void ShareMessage(std::string_view title, std::string_view message);
};
