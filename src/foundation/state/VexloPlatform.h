// VexloPlatform: the short codes that tell the servers which platform the client runs on: the request
// code sent as "os" with every API request and the token refresh, and the gate code that picks the
// platform's entry in the gate document. Both are computed from the run-time platform on every read.
#pragma once

#include <string>

namespace RozirErazu {

class VexloPlatform {
  public:
    // "u" in the editor, "i" on an iPhone, "pc" for the Windows and WebGL players, "a" for every
    // other platform.
    static std::string PlatformCode();
    // "u" in the editor, "ios" on an iPhone, "pc" for the Windows and WebGL players, "android" for
    // the rest.
    static std::string GatePlatformCode();
};

}  // namespace RozirErazu
