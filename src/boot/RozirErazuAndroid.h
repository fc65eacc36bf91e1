// RozirErazuAndroid: the class-wide bridge to the few phone services that the client calls directly:
// the device locale's country and the share sheet for plain text.
#pragma once

#include <string>
#include <string_view>
#include <vector>

class RozirErazuAndroid {
  public:
    // One text handed to the share sheet: its subject, its text and its content type.
    struct SharedText {
        std::string subject;
        std::string text;
        std::string type;
    };

    // The country code of the device's default locale (may be empty).
    static std::string GetCountry();
    // Opens the share sheet for plain text ("text/plain"), with the title as subject and the message as
    // text. The headless device has no share sheet of its own: the request is kept, in order, for the
    // running engine (SharedTexts), which is what the sheet would show.
    static void ShareMessage(std::string_view title, std::string_view message);
    static const std::vector<SharedText>& SharedTexts();
};
