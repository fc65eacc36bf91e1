// OutsideServices: the addresses of the outside web services that the client asks directly (plain GET,
// JSON answers): the IP-geolocation service ({"country", "ip"}), the what-is-my-IP service ({"ip"}) and
// the world-time service's time-zone end point (followed by a zone id; {"raw_offset"} in seconds). Each is
// a setting of the current engine; unset, it is the stand-in of that service on the server at the gate
// address ("/outside/geolocation/", "/outside/myip/", "/outside/worldtime/api/timezone/").
#pragma once

#include <string>

namespace platform::services {

class OutsideServices {
  public:
    static std::string GeolocationUrl();
    static void SetGeolocationUrl(std::string url);
    static std::string WhatIsMyIpUrl();
    static void SetWhatIsMyIpUrl(std::string url);
    // Ends in "/api/timezone/".
    static std::string WorldTimeApiUrl();
    static void SetWorldTimeApiUrl(std::string url);
};

}  // namespace platform::services
