// The boot's device checks.
//
// CheckCountryCode asks the IP-geolocation service for the device's country and public address. The
// country goes with every request and the device registration, the address is matched against the gate's
// maintenance white list. A stored code other than "US" is never replaced by a later lookup; the backup
// code follows the latest successful lookup. A failed lookup is no error of the boot: it goes on with an
// empty country (backup "unknown" unless a non-"US" code was stored) and no address.
//
// The answer comes from outside and reaches every request and the white list, so a "country" counts only
// when it is two letters and an "ip" only when it is an IPv4 or IPv6 address; anything else is taken as
// absent.
//
// CheckIP stands for a what-is-my-IP lookup that the boot no longer makes; CheckSimulator tells whether
// the app runs in a known Android emulator.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "foundation/core/Events.h"
#include "platform/core/Component.h"
#include "platform/core/Routine.h"

class CheckCountryCode : public platform::Component {
  public:
    std::string countrycodeUrl;  // empty: the platform's geolocation service
    int32_t TimeOut = 0;         // seconds the lookup may take; 0: the request layer's time-out
    Event<> _OnCheckCountry;
    Event<> _OnCheckCountryError;  // kept for scene data; the lookup never fails the boot
    bool _forceFailed = false;

    bool forceFailed() const { return _forceFailed; }
    void forceFailed(bool value) { _forceFailed = value; }

    void GetUserCountryCode();
    platform::Routine GetCountryCode();

    static bool IsCountryCode(std::string_view text);
    static bool IsIpAddress(const std::string& text);
};

class CheckIP : public platform::Component {
  public:
    std::string countrycodeUrl;
    void GetUserIP() {}
};

class CheckSimulator : public platform::Component {
  public:
    static const std::vector<std::string> s_BlueStacksDirSigs;
    static bool IsRunningBlueStacks();
};
